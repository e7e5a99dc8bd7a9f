/*
 * Turns mouse messages into two flags, hovered and pressed, and shows the picture that CurPicture
 * picks from them. The handlers pass through ChangeState, which captures the look before and after
 * a flag changes and gives both to the animation slot. Outside a transition, Paint draws the
 * current picture itself. Handlers and animations may free the button, so code that goes on after
 * them holds a pin or asks IsFreeing.
 */
#include "controls/lu_controls/x_button.h"

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/host_properties.h"
#include "engine/lu_utils/parent_image.h"
#include "host/core/class_info.h"
#include "host/core/scope_guard.h"

namespace lumora {

const TClassInfo& TluXButton::Class() {
  using Self = TluXButton;
  static const auto info = DescribeClass<Self, TGraphicControl>(
      L"TluXButton",
      {
          Republish(L"Anchors"),
          Property(L"DoubleBuffered", &Self::GetDoubleBuffered, &Self::SetDoubleBuffered),
          Property(L"AutoSize", &Self::GetAutoSize, &Self::SetAutoSize),
          SubObject(L"ImageNormal", &Self::GetImageNormal),
          SubObject(L"ImageHot", &Self::GetImageHot),
          SubObject(L"ImagePressed", &Self::GetImagePressed),
          Property(L"Animation", &Self::FAnimation),
          Property(L"Transparent", &Self::GetTransparent, &Self::SetTransparent),
          StyleProperties,
          Republish(L"OnClick"),
          HoverEvents,
      });
  return info;
}

TluXButton::TluXButton() {
  FControlStyle.Include(csReplicatable);
  // Set directly, as there is no picture to fit yet; the button stays 70 by 70 until a size or a
  // normal picture is set.
  FAutoSize = true;
  SetSize(70, 70);
}

void TluXButton::SetImageNormal(const TPicture& picture) {
  // Assigning can run the picture's change handler, which might free the button; the pin holds it
  // until AdjustSize is done.
  const TPin pin(*this);
  FImageNormal.Assign(picture);
  AdjustSize();
}

void TluXButton::SetAutoSize(bool autoSize) {
  FAutoSize = autoSize;
  AdjustSize();
}

void TluXButton::SetDoubleBuffered(bool buffered) {
  if (std::exchange(FDoubleBuffered, buffered) != buffered) FControlStyle.Set(csOpaque, buffered);
}

void TluXButton::SetTransparent(bool transparent) {
  if (std::exchange(FTransparent, transparent) != transparent) Invalidate();
}

void TluXButton::AdjustSize() {
  if (FAutoSize && FImageNormal.GetGraphic()) {
    SetSize(FImageNormal.GetWidth(), FImageNormal.GetHeight());
  }
}

// Only the setters size the button: it keeps the bounds that were stored or scaled.
void TluXButton::LoadingEnded() {
  // The pin is declared first so that it is released last: keepBounds writes FAutoSize back on
  // leaving, and the button must still exist then.
  const TPin pin(*this);
  const TScopedValue keepBounds(FAutoSize, false);
  TGraphicControl::LoadingEnded();
}

void TluXButton::ChangeScale(int m, int d, bool isDpiChange) {
  // AdjustSize would undo the scaling while this runs: a 64 pixel button scaled by 144/96 becomes
  // 96, but its picture would pull it back to 64.
  const TScopedValue keepBounds(FAutoSize, false);
  TGraphicControl::ChangeScale(m, d, isDpiChange);
}

const TPicture& TluXButton::CurPicture() const {
  // A press shows only under the mouse: dragging off the button brings back the normal picture,
  // though FPressed stays set.
  if (FMouseInControl && FPressed && !FImagePressed.IsEmpty()) return FImagePressed;
  return FMouseInControl && !FImageHot.IsEmpty() ? FImageHot : FImageNormal;
}

TRect TluXButton::NormalPictureRect() const {
  const int width = FImageNormal.GetWidth();
  const int height = FImageNormal.GetHeight();
  // A picture larger than the button gets a negative corner and is cut evenly: 90 pixels in 70
  // start at -10.
  return Bounds((GetWidth() - width) / 2, (GetHeight() - height) / 2, width, height);
}

TRect TluXButton::CalcDestRect() const {
  return FImageNormal.IsEmpty() ? GetClientRect() : NormalPictureRect();
}

void TluXButton::DrawPicture(TCanvas& canvas, const TPicture& picture, const TRect& rect) const {
  // The flag goes onto the graphic at each drawing, so newly assigned pictures need no setup and
  // SetTransparent has only to repaint.
  if (!picture.IsEmpty()) picture.GetGraphic()->SetTransparent(FTransparent);
  // The picture's OnChange may have emptied it.
  if (!picture.IsEmpty()) canvas.StretchDraw(rect, *picture.GetGraphic());
}

void TluXButton::Paint() {
  PaintOverParent(*this, GetCanvas(), FDoubleBuffered, [this](TCanvas& canvas) {
    if (IsDesigning() && FImageNormal.IsEmpty()) DrawDesignFrame(*this, canvas);
    const TPicture& picture = CurPicture();
    // Every picture starts at the normal picture's corner and keeps its own size. With a normal
    // picture of 50 in a button of 70, a hot one of 60 covers 10 to 70.
    const TPoint corner = NormalPictureRect().TopLeft();
    DrawPicture(canvas, picture,
                Bounds(corner.X, corner.Y, picture.GetWidth(), picture.GetHeight()));
  });
}

// Even without Transparent the parent shows around the picture and through its alpha. And the
// picture goes through the canvas, since TluBitmap::DrawGraphic would tint its soft edges.
TluAnimationSlot::TRenderLook TluXButton::CurLook() {
  // The picture is chosen now, not when the look is drawn, so a look taken before a flag changes
  // still shows the old state.
  return [this, &picture = CurPicture()](TluBitmap& image) {
    GetParentImage(this, image.GetCanvas());
    DrawPicture(image.GetCanvas(), picture, CalcDestRect());
  };
}

bool TluXButton::ChangeState(bool& flag, bool value) {
  if (IsFreeing()) return false;
  if (!GetEnabled()) {
    // A hover or a press still ends, or it would be there when the button is enabled again.
    if (!value && std::exchange(flag, false)) Invalidate();
    return false;
  }
  const auto oldLook = CurLook();
  flag = value;
  // Playing may run other code, so the button is tested again before the caller fires an event.
  FSlot.Play(*this, FAnimation, oldLook, CurLook());
  return !IsFreeing();
}

void TluXButton::ButtonClick() {
  if (!IsDesigning() && !IsLoading()) OnClick(this);
}

void TluXButton::CMMouseEnter(TMessage& message) {
  if (ChangeState(FMouseInControl, true)) TGraphicControl::CMMouseEnter(message);
}

void TluXButton::CMMouseLeave(TMessage& message) {
  if (ChangeState(FMouseInControl, false)) TGraphicControl::CMMouseLeave(message);
}

void TluXButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  ChangeState(FPressed, true);
}

void TluXButton::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (FPressed && !IsFreeing()) TrackPressedPointer(*this, FMouseInControl, x, y);
}

void TluXButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  // The flag is cleared before the click, so an OnClick handler finds the button released.
  // Releasing away from the button ends the press without a click.
  if (ChangeState(FPressed, false) && FMouseInControl) ButtonClick();
}

}  // namespace lumora
