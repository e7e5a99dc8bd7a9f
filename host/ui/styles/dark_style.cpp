/*
 * Replaces the system colours with a fixed palette and draws themed elements as flat boxes, bars
 * and triangles. DrawElement chooses a helper by the element, and the part and state then choose
 * the shape and colours. The helpers set the canvas's brush and leave it changed, so each sets its
 * colour before it draws.
 */
#include "host/ui/styles/dark_style.h"

#include <vsstyle.h>

#include <algorithm>
#include <array>

#include "host/graphics/canvas.h"

namespace lumora::host {
namespace {

// The greys run from the darkest, Field, to the lightest, Text. States differ by steps along this
// scale, so a changed shade has to keep its place in it: a hot button is filled with Line, a
// pressed one with Field.
constexpr TColor Field = RGBToColor(0x1E, 0x21, 0x27);
constexpr TColor Track = RGBToColor(0x25, 0x29, 0x30);
constexpr TColor Face = RGBToColor(0x2C, 0x31, 0x3A);
constexpr TColor Raised = RGBToColor(0x3A, 0x41, 0x4D);
constexpr TColor Line = RGBToColor(0x4F, 0x58, 0x68);
constexpr TColor Muted = RGBToColor(0x80, 0x89, 0x98);
constexpr TColor Text = RGBToColor(0xE2, 0xE6, 0xEC);
constexpr TColor Accent = RGBToColor(0x3D, 0x84, 0xE0);

void Fill(TCanvas& canvas, const TRect& rect, TColor color) {
  if (rect.IsEmpty()) return;
  canvas.GetBrush().SetColor(color);
  canvas.FillRect(rect);
}

void DrawBox(TCanvas& canvas, const TRect& rect, TColor outline, TColor inside) {
  // The frame is one pixel wide, so the inside is inset by one. In a box at most two pixels wide
  // or high nothing is left of it, and Fill skips it.
  Fill(canvas, rect.Inflated(-1, -1), inside);
  canvas.GetBrush().SetColor(outline);
  canvas.FrameRect(rect);
}

/// Draws a triangle in the middle of `rect`, line by line from its tip, which points `towards`.
void DrawArrow(TCanvas& canvas, const TRect& rect, TPoint towards, TColor color, int ppi) {
  const int length = std::min({Scaled(4, ppi, DefaultPPI), rect.Width() / 2, rect.Height() / 2});
  const TPoint middle{rect.Left + rect.Width() / 2, rect.Top + rect.Height() / 2};
  for (int line = 0; line < length; ++line) {
    // Centres the arrow on the middle. With a length of 4, pointing down from a middle at Y 8, the
    // tip is one pixel at 10, and the lines at 9, 8 and 7 are 3, 5 and 7 pixels wide.
    const int ahead = length / 2 - line;
    const TRect dot = Bounds(middle.X + towards.X * ahead, middle.Y + towards.Y * ahead, 1, 1);
    Fill(canvas, towards.X == 0 ? dot.Inflated(line, 0) : dot.Inflated(0, line), color);
  }
}

void DrawScrollBarPart(TCanvas& canvas, int part, int state, const TRect& rect, int ppi) {
  Fill(canvas, rect, Track);
  // The thumb is inset across its direction only, so the track shows on both sides: at the default
  // PPI a bar 17 pixels high gets a thumb of 9.
  if (part == SBP_THUMBBTNHORZ) Fill(canvas, rect.Inflated(0, -Scaled(4, ppi, DefaultPPI)), Line);
  if (part == SBP_THUMBBTNVERT) Fill(canvas, rect.Inflated(-Scaled(4, ppi, DefaultPPI), 0), Line);
  if (part != SBP_ARROWBTN) return;
  // Each direction has four states, the last of which is the disabled one.
  constexpr std::array<TPoint, 4> Directions{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
  // States count from ABS_UPNORMAL. ABS_DOWNDISABLED, for one, gives 7: 7 / 4 is 1, the downward
  // direction, and 7 % 4 is 3, the disabled colour.
  const auto index = static_cast<std::size_t>(state - ABS_UPNORMAL);
  DrawArrow(canvas, rect, Directions[index / 4 % 4], index % 4 == 3 ? Raised : Muted, ppi);
}

void DrawButtonPart(TCanvas& canvas, int part, int state, const TRect& rect) {
  // Handled before the switch because a group box numbers its states differently: GBS_DISABLED has
  // the same value as PBS_HOT. Only the outline is drawn, so what lies inside stays.
  if (part == BP_GROUPBOX) {
    canvas.GetBrush().SetColor(Line);
    return canvas.FrameRect(rect);
  }
  switch (state) {
    case PBS_HOT: return DrawBox(canvas, rect, Accent, Line);
    case PBS_PRESSED: return DrawBox(canvas, rect, Accent, Field);
    case PBS_DISABLED: return DrawBox(canvas, rect, Raised, Face);
    case PBS_DEFAULTED: return DrawBox(canvas, rect, Accent, Raised);
    default: return DrawBox(canvas, rect, Line, Raised);
  }
}

void DrawHeaderItem(TCanvas& canvas, int state, const TRect& rect) {
  Fill(canvas, rect, Line);
  // Stops one pixel short at the right and the bottom, where the fill above remains as the divider
  // and the lower edge.
  Fill(canvas, {rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1},
       state == HIS_PRESSED ? Track : Raised);
}

}  // namespace

TColor TDarkStyle::GetSystemColor(TColor color) const {
  switch (color) {
    case clWindow:
    case clAppWorkSpace:
    case clBackground:
    case cl3DDkShadow: return Field;
    case clScrollBar:
    case clBtnShadow: return Track;
    case clBtnFace:
    case clMenu:
    case clInactiveCaption: return Face;
    case cl3DLight:
    case clInfoBk:
    case clActiveCaption: return Raised;
    case clBtnHighlight:
    case clWindowFrame:
    case clActiveBorder:
    case clInactiveBorder: return Line;
    case clGrayText:
    case clInactiveCaptionText: return Muted;
    case clWindowText:
    case clBtnText:
    case clMenuText:
    case clInfoText:
    case clCaptionText: return Text;
    case clHighlight:
    case clHotLight: return Accent;
    case clHighlightText: return clWhite;
    // Any colour without a case, such as a plain RGB value, passes through unchanged.
    default: return color;
  }
}

bool TDarkStyle::DrawElement(HDC dc, const TThemedElementDetails& details, const TRect& rect,
                             int ppi) const {
  const auto [element, part, state] = details;
  TCanvas canvas(dc);
  switch (element) {
    case teButton: DrawButtonPart(canvas, part, state, rect); break;
    case teComboBox:
      // Draws no background, so the caller must have painted it, as
      // TComboBoxStyleHook::PaintBorder does.
      DrawArrow(canvas, rect, {0, 1}, state == CBXS_DISABLED ? Line : Text, ppi);
      break;
    case teEdit: DrawBox(canvas, rect, state == EPSN_FOCUSED ? Accent : Line, Field); break;
    case teHeader: DrawHeaderItem(canvas, state, rect); break;
    case teScrollBar: DrawScrollBarPart(canvas, part, state, rect, ppi); break;
  }
  return true;
}

}  // namespace lumora::host
