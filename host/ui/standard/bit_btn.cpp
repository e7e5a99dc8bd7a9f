/*
 * Draws a push button itself: face, picture and caption. CreateParams asks for owner drawing, so
 * paint requests come back to WndProc as a reflected WM_DRAWITEM and go to DrawFace and then
 * DrawContents. SetKind looks up a standard look and renders its picture from polygons and
 * ellipses into FGlyph. A change of FGlyph calls GlyphChanged, which turns the kind back to
 * bkCustom, so FKind has to be stored after the picture is drawn.
 */
#include "host/ui/standard/bit_btn.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/core/class_info.h"
#include "host/ui/form.h"
#include "host/ui/standard/captions.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/styles/style_manager.h"
#include "host/ui/theme.h"

namespace lumora::host {
namespace {

/// A part of a standard glyph, on a grid of 18 x 18. clNone cuts a transparent hole; white stays so
/// in the disabled twin, and every other colour turns grey.
struct TGlyphPiece {
  TColor Color = clNone;
  /// A polygon's corners, or the bounds of an ellipse.
  std::vector<TPoint> Outline;
  bool Round = false;
};

/// What a standard kind of button brings.
struct TKindLook {
  std::wstring_view Caption;
  TModalResult Result = mrNone;
  bool Default = false;
  bool Cancel = false;
  std::vector<TGlyphPiece> Glyph;
};

// The shift lets bkAll set two ticks beside each other: -2 spans 0 to 13, and 3 spans 5 to 18.
TGlyphPiece Tick(int shift = 0) {
  std::vector<TPoint> tick{{2, 9}, {4, 7}, {7, 10}, {13, 4}, {15, 6}, {7, 14}};
  for (TPoint& corner : tick) corner.X += shift;
  return {clGreen, tick};
}

TGlyphPiece Cross(TColor color, int inset = 0) {
  std::vector<TPoint> cross{{3, 5},   {5, 3},   {9, 7},  {13, 3}, {15, 5}, {11, 9},
                            {15, 13}, {13, 15}, {9, 11}, {5, 15}, {3, 13}, {7, 9}};
  for (TPoint& corner : cross) {
    // Corners move towards the centre at 9. With an inset of 2, 3 becomes 5, 15 becomes 13 and 9
    // stays.
    corner.X += corner.X < 9 ? inset : corner.X > 9 ? -inset : 0;
    corner.Y += corner.Y < 9 ? inset : corner.Y > 9 ? -inset : 0;
  }
  return {color, cross};
}

TGlyphPiece Disc(TColor color, int inset) {
  return {color, {{1 + inset, 1 + inset}, {17 - inset, 17 - inset}}, true};
}

const TKindLook& LookOf(TBitBtnKind kind) {
  // Indexed by the kind's value, so the entries must keep the order of TBitBtnKind, with an empty
  // one for bkCustom. Later pieces cover earlier ones: bkNo paints a disc from 1 to 17, cuts out 4
  // to 14 to leave a ring, and lays a bar over it.
  static const std::array<TKindLook, 11> looks{{
      {},
      {L"OK", mrOk, true, false, {Tick()}},
      {L"Cancel", mrCancel, false, true, {Cross(clMaroon)}},
      {L"&Help",
       mrNone,
       false,
       false,
       {{clNavy,
         {{5, 5},
          {5, 3},
          {7, 1},
          {11, 1},
          {13, 3},
          {13, 7},
          {10, 10},
          {10, 12},
          {8, 12},
          {8, 9},
          {11, 6},
          {11, 4},
          {10, 3},
          {8, 3},
          {7, 4},
          {7, 5}}},
        {clNavy, {{8, 14}, {10, 14}, {10, 16}, {8, 16}}}}},
      {L"&Yes", mrYes, true, false, {Tick()}},
      {L"&No",
       mrNo,
       false,
       true,
       {Disc(clRed, 0), Disc(clNone, 3), {clRed, {{5, 6}, {6, 5}, {13, 12}, {12, 13}}}}},
      {L"&Close",
       mrNone,
       false,
       false,
       {{clOlive, {{3, 1}, {14, 1}, {14, 17}, {3, 17}}},
        {clNone, {{5, 3}, {12, 3}, {12, 17}, {5, 17}}},
        {clTeal, {{5, 3}, {11, 5}, {11, 17}, {5, 15}}}}},
      {L"Abort", mrAbort, false, false, {Disc(clRed, 0), Cross(clWhite, 2)}},
      {L"&Retry",
       mrRetry,
       false,
       false,
       {Disc(clTeal, 1),
        Disc(clNone, 4),
        {clNone, {{9, 9}, {18, 0}, {18, 9}}},
        {clTeal, {{10, 1}, {16, 4}, {11, 8}}}}},
      {L"&Ignore",
       mrIgnore,
       false,
       false,
       {{clNavy, {{1, 7}, {10, 7}, {10, 3}, {17, 9}, {10, 15}, {10, 11}, {1, 11}}}}},
      {L"&All", mrAll, false, false, {Tick(-2), Tick(3)}},
  }};
  return looks.at(kind);
}

/// Draws the glyph of a standard kind, and its disabled twin beside it.
void MakeStandardGlyph(TBitmap& glyph, const std::vector<TGlyphPiece>& pieces) {
  constexpr int Side = 18;
  glyph.Assign(TBitmap(2 * Side, Side, pf24bit));
  // Cut-out pieces are painted in this colour, which DrawGlyph later skips, so they become holes.
  const TColor transparent = glyph.GetTransparentColor();
  TCanvas& canvas = glyph.GetCanvas();
  for (const int twin : {0, 1}) {
    for (const TGlyphPiece& piece : pieces) {
      TColor color = twin == 0 || piece.Color == clWhite ? piece.Color : clGray;
      // This must follow the choice above, which would turn a hole grey in the disabled twin.
      if (piece.Color == clNone) color = transparent;
      canvas.GetPen().SetColor(color);
      canvas.GetBrush().SetColor(color);
      auto outline = piece.Outline;
      for (TPoint& corner : outline) corner.X += twin * Side;
      if (piece.Round) {
        canvas.Ellipse(outline[0].X, outline[0].Y, outline[1].X, outline[1].Y);
      } else {
        canvas.Polygon(outline);
      }
    }
  }
}

int ThemeState(UINT state, bool hot, bool isDefault) {
  // The first match wins, so a disabled button never looks pressed or hot.
  if ((state & ODS_DISABLED) != 0) return PBS_DISABLED;
  if ((state & ODS_SELECTED) != 0) return PBS_PRESSED;
  if (hot) return PBS_HOT;
  return isDefault ? PBS_DEFAULTED : PBS_NORMAL;
}

}  // namespace

const TClassInfo& TBitBtn::Class() {
  // The glyph is stored only for bkCustom, as SetKind draws it again for the other kinds.
  static const auto info = DescribeClass<TBitBtn, TButton>(
      L"TBitBtn",
      {
          Property(L"Kind", &TBitBtn::GetKind, &TBitBtn::SetKind).Default(bkCustom),
          SubObject(L"Glyph", &TBitBtn::GetGlyph).StoredIf(&TBitBtn::IsCustom),
          Property(L"NumGlyphs", &TBitBtn::GetNumGlyphs, &TBitBtn::SetNumGlyphs).Default(1),
      });
  return info;
}

TBitBtn::TBitBtn() { FGlyph.OnChange = {this, &TBitBtn::GlyphChanged}; }

void TBitBtn::SetNumGlyphs(int count) {
  // At least 1, because drawing divides the bitmap's width by it.
  FNumGlyphs = std::clamp(count, 1, 4);
  Invalidate();
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  // Choosing bkCustom changes only FKind and keeps the present look.
  if (kind != FKind && kind != bkCustom) {
    const TKindLook& look = LookOf(kind);
    MakeStandardGlyph(FGlyph, look.Glyph);
    SetNumGlyphs(2);
    // What a form file has said already stands.
    SetDefault(look.Default || (IsLoading() && GetDefault()));
    SetCancel(look.Cancel || (IsLoading() && GetCancel()));
    // While loading, only gaps are filled: a bkOK button that already has the caption "Save" keeps
    // it, but gets mrOk if its result is still mrNone.
    if (!IsLoading() || GetModalResult() == mrNone) SetModalResult(look.Result);
    if (!IsLoading() || GetCaption().empty()) SetCaption(std::wstring(look.Caption));
  }
  FKind = kind;
}

void TBitBtn::Click() {
  const TWeak self(this);
  TButton::Click();
  // A click handler may destroy the button, so self is tested before FKind is read.
  TCustomForm* const form = self && FKind == bkClose ? GetParentForm(*this) : nullptr;
  if (form) form->Close();
}

void TBitBtn::GlyphChanged(TObject* /*sender*/) {
  FKind = bkCustom;
  Invalidate();
}

void TBitBtn::CreateParams(TCreateParams& params) {
  TButton::CreateParams(params);
  // BM_SETSTYLE would overwrite this button type, so the class overrides UpdateDefaultLook to
  // repaint and not send it.
  params.Style |= BS_OWNERDRAW;
}

void TBitBtn::WndProc(TMessage& message) {
  switch (message.Msg) {
    case Reflected(WM_DRAWITEM):
      DrawFace(message.GetData<DRAWITEMSTRUCT>());
      DrawContents(message.GetData<DRAWITEMSTRUCT>());
      message.Result = TRUE;
      return;
    // DrawFace fills the whole rectangle itself, so erasing first would only add flicker.
    case WM_ERASEBKGND: message.Result = TRUE; return;
    // The system would not count the second of two quick presses on a button that we draw.
    case WM_LBUTTONDBLCLK: message.Msg = WM_LBUTTONDOWN; break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE: FHot = message.Msg == CM_MOUSEENTER; [[fallthrough]];
    case CM_TEXTCHANGED: Invalidate(); break;
    default: break;
  }
  TButton::WndProc(message);
}

void TBitBtn::DrawFace(const DRAWITEMSTRUCT& item) {
  RECT face = item.rcItem;
  FillRect(item.hDC, &face, GetBrush().GetHandle());
  DrawThemeParentBackground(item.hwndItem, item.hDC, &face);
  const int state = ThemeState(item.itemState, FHot, TakesEnter());
  const TThemedElementDetails details{teButton, BP_PUSHBUTTON, state};
  // The control's style is tried first, then the system theme; the classic frame below is drawn
  // only if neither reports success.
  if (DrawStyledElement(*this, seClient, item.hDC, details, FromSystem(face))) return;
  if (TTheme(VSCLASS_BUTTON).DrawBackground(item.hDC, BP_PUSHBUTTON, state, FromSystem(face)))
    return;
  if (TakesEnter()) {
    // The classic look frames the button that takes Enter, then shrinks the face by a pixel so
    // that it does not cover the frame.
    FrameRect(item.hDC, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&face, -1, -1);
  }
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
}

void TBitBtn::DrawContents(const DRAWITEMSTRUCT& item) {
  const auto scaled = [this](int length) { return Scaled(length, GetCurrentPPI(), DefaultPPI); };
  TCanvas canvas(item.hDC);
  canvas.GetFont().Assign(GetFont());
  canvas.GetFont().SetColor(CaptionColor(*this));
  canvas.GetBrush().SetStyle(bsClear);

  const TRect face = FromSystem(item.rcItem);
  const TSize glyph{scaled(FGlyph.GetWidth() / FNumGlyphs), scaled(FGlyph.GetHeight())};
  const int gap = FGlyph.IsEmpty() || GetCaption().empty() ? 0 : scaled(4);
  TRect text;
  if (!GetCaption().empty()) canvas.DrawText(GetCaption(), text, DT_SINGLELINE | DT_CALCRECT);
  // Picture, gap and caption are centred as one block. With a face of 100, a glyph of 18, a gap of
  // 4 and a caption of 40, the block starts at 19 and the caption at 41. A block wider than the
  // face sticks out on both sides.
  const int left = (face.Width() - glyph.Width - gap - text.Width()) / 2;

  DrawGlyph(item.hDC, Bounds(left, (face.Height() - glyph.Height) / 2, glyph.Width, glyph.Height),
            item.itemState);
  text = Bounds(left + glyph.Width + gap, 0, text.Width(), face.Height());
  canvas.DrawText(GetCaption(), text,
                  DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DrawTextBiDiModeFlagsReadingOnly());
  if ((item.itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS) {
    canvas.DrawFocusRect(face.Inflated(-3, -3));
  }
}

void TBitBtn::DrawGlyph(HDC dc, const TRect& place, UINT state) {
  if (FGlyph.IsEmpty()) return;
  int index = (state & ODS_SELECTED) != 0 ? 2 : 0;
  if ((state & ODS_DISABLED) != 0) index = 1;
  // A picture that is not there falls back to the normal one: a standard kind has 2, so pressed
  // asks for index 2 and gets 0.
  if (index >= FNumGlyphs) index = 0;
  const int width = FGlyph.GetWidth() / FNumGlyphs;
  const COLORREF key = ColorToRGB(FGlyph.GetTransparentColor());
  // Stretches one picture to the scaled place, skipping the key colour. A disabled standard glyph,
  // 36 wide with 2 pictures, is copied from 18 onwards.
  TransparentBlt(dc, place.Left, place.Top, place.Width(), place.Height(),
                 FGlyph.GetCanvas().GetHandle(), index * width, 0, width, FGlyph.GetHeight(), key);
}

}  // namespace lumora::host
