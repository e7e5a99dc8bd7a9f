/*
 * Draws a flat entry whose look follows two flags, selected and hot. SetSelected and the mouse
 * handlers only change a flag and invalidate, and Paint reads both flags when the repaint comes.
 */
#include "examples/gallery/navigation_button.h"

namespace gallery {

TNavigationButton::TNavigationButton() {
  // With csDoubleClicks excluded, a quick second press counts as another plain click.
  FControlStyle.Exclude(csDoubleClicks);
  SetCursor(crHandPoint);
  SetHeight(42);
}

void TNavigationButton::SetSelected(bool selected) {
  FSelected = selected;
  Invalidate();
}

void TNavigationButton::Paint() {
  // Lengths are written for DefaultPPI; at one and a half times that density scaled(28) gives 42.
  const auto scaled = [this](int length) { return MulDiv(length, GetCurrentPPI(), DefaultPPI); };
  TCanvas& canvas = GetCanvas();
  TRect rect = GetClientRect();
  canvas.GetBrush().SetColor(FSelected || FHot ? SlateColor : GetColor());
  canvas.FillRect(rect);
  if (FSelected) {
    canvas.GetBrush().SetColor(AmberColor);
    canvas.FillRect({0, 0, scaled(4), rect.Bottom});
  }
  canvas.GetBrush().SetStyle(bsClear);
  // Assign replaces the whole font, colour included, so the white of a selected entry has to be
  // set after it.
  canvas.GetFont().Assign(GetFont());
  if (FSelected) canvas.GetFont().SetColor(clWhite);
  rect.Left = scaled(28);
  canvas.DrawText(GetCaption(), rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void TNavigationButton::CMMouseEnter(TMessage& message) {
  FHot = true;
  Invalidate();
  TGraphicControl::CMMouseEnter(message);
}

void TNavigationButton::CMMouseLeave(TMessage& message) {
  FHot = false;
  Invalidate();
  TGraphicControl::CMMouseLeave(message);
}

}  // namespace gallery
