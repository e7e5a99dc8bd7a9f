#include "host/ui/standard/bit_btn.h"

#include <algorithm>
#include <array>

#include "host/core/class_info.h"
#include "host/ui/standard/captions.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/styles/style_manager.h"
#include "host/ui/theme.h"

namespace lumora::host {
namespace {

/// Draws a tick or a cross, and its disabled twin.
void MakeStandardGlyph(TBitmap& glyph, TBitBtnKind kind) {
  constexpr int Side = 18;
  static constexpr std::array<TPoint, 6> Tick{{{2, 9}, {4, 7}, {7, 10}, {13, 4}, {15, 6}, {7, 14}}};
  static constexpr std::array<TPoint, 12> Cross{{{3, 5},
                                                 {5, 3},
                                                 {9, 7},
                                                 {13, 3},
                                                 {15, 5},
                                                 {11, 9},
                                                 {15, 13},
                                                 {13, 15},
                                                 {9, 11},
                                                 {5, 15},
                                                 {3, 13},
                                                 {7, 9}}};
  glyph.Assign(TBitmap(2 * Side, Side, pf24bit));
  TCanvas& canvas = glyph.GetCanvas();
  auto outline = kind == bkOK ? std::vector(Tick.begin(), Tick.end())
                              : std::vector(Cross.begin(), Cross.end());
  for (const TColor color : {kind == bkOK ? clGreen : clMaroon, clGray}) {
    canvas.GetPen().SetColor(color);
    canvas.GetBrush().SetColor(color);
    canvas.Polygon(outline);
    for (TPoint& corner : outline) corner.X += Side;
  }
}

int ThemeState(UINT state, bool hot, bool isDefault) {
  if ((state & ODS_DISABLED) != 0) return PBS_DISABLED;
  if ((state & ODS_SELECTED) != 0) return PBS_PRESSED;
  if (hot) return PBS_HOT;
  return isDefault ? PBS_DEFAULTED : PBS_NORMAL;
}

}  // namespace

const TClassInfo& TBitBtn::Class() {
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
  FNumGlyphs = std::clamp(count, 1, 4);
  Invalidate();
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  if (kind != FKind && kind != bkCustom) {
    const bool isOK = kind == bkOK;
    MakeStandardGlyph(FGlyph, kind);
    SetNumGlyphs(2);
    SetDefault(isOK || (IsLoading() && GetDefault()));
    SetCancel(!isOK || (IsLoading() && GetCancel()));
    // What a form file has said already stands.
    if (!IsLoading() || GetModalResult() == mrNone) SetModalResult(isOK ? mrOk : mrCancel);
    if (!IsLoading() || GetCaption().empty()) SetCaption(isOK ? L"OK" : L"Cancel");
  }
  FKind = kind;
}

void TBitBtn::GlyphChanged(TObject* /*sender*/) {
  FKind = bkCustom;
  Invalidate();
}

void TBitBtn::CreateParams(TCreateParams& params) {
  TButton::CreateParams(params);
  params.Style |= BS_OWNERDRAW;
}

void TBitBtn::WndProc(TMessage& message) {
  switch (message.Msg) {
    case Reflected(WM_DRAWITEM):
      DrawFace(message.GetData<DRAWITEMSTRUCT>());
      DrawContents(message.GetData<DRAWITEMSTRUCT>());
      message.Result = TRUE;
      return;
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
  if (DrawStyledElement(*this, seClient, item.hDC, details, FromSystem(face))) return;
  if (TTheme(VSCLASS_BUTTON).DrawBackground(item.hDC, BP_PUSHBUTTON, state, FromSystem(face)))
    return;
  if (TakesEnter()) {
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
  if (index >= FNumGlyphs) index = 0;
  const int width = FGlyph.GetWidth() / FNumGlyphs;
  const COLORREF key = ColorToRGB(FGlyph.GetTransparentColor());
  TransparentBlt(dc, place.Left, place.Top, place.Width(), place.Height(),
                 FGlyph.GetCanvas().GetHandle(), index * width, 0, width, FGlyph.GetHeight(), key);
}

}  // namespace lumora::host
