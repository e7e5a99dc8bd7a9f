#include "engine/lu_utils/styles.h"

#include "engine/lu_utils/windows_version.h"
#include "host/graphics/canvas.h"

namespace lumora {
namespace {

constexpr bool HasControlStyles = LUMORA_EDITION_12 != 0;

void DrawTwoOutlines(HDC dc, const TRect& rect, TColor outer) {
  TCanvas canvas(dc);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.GetPen().SetColor(outer);
  canvas.Rectangle(rect);
  canvas.GetPen().SetColor(clWindow);
  canvas.Rectangle(rect.Inflated(-1, -1));
}

}  // namespace

const TCustomStyleServices& StyleOf(const TControl* control) {
  return StyleServices(HasControlStyles ? control : nullptr);
}

bool IsStyled(const TControl* control) {
  if (!HasControlStyles || !control) return TStyleManager::IsCustomStyleActive();
  return !control->IsDesigning() && control->IsCustomStyleActive();
}

TColor StyledColor(const TControl* control, TColor color) {
  return IsStyled(control) ? StyleOf(control).GetSystemColor(color) : color;
}

TColor StyledColor(const TControl& control, TColor color, TStyleElement element) {
  return control.GetStyleElements().Contains(element) ? StyledColor(&control, color) : color;
}

bool CanDrawStyledBorder(const TControl* control) {
  return IsStyled(control) || (StyleOf(control).GetEnabled() && IsWindows8Plus());
}

void DrawStyledBorder(HDC dc, const TRect& rect, bool focused, const TControl* control) {
  const TThemedEdit border = focused ? teEditBorderNoScrollFocused : teEditBorderNoScrollNormal;
  StyleOf(control).DrawElement(dc, TCustomStyleServices::GetElementDetails(border), rect);
}

int StylePPI(const TControl& control) {
  return HasControlStyles ? control.GetCurrentPPI() : DefaultPPI;
}

void DrawThemeBorderW11(HDC dc, const TRect& rect) { DrawTwoOutlines(dc, rect, cW11BorderColor); }

void DrawThemeBorderBackgroundW11(HDC dc, const TRect& rect) {
  DrawTwoOutlines(dc, rect, clBtnFace);
}

void DrawThemeMemoBorderW11(HDC dc, const TRect& rect, bool focused) {
  DrawThemeBorderBackgroundW11(dc, rect);
  DrawStyledBorder(dc, rect, focused, nullptr);
}

}  // namespace lumora
