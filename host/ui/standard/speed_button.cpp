#include "host/ui/standard/speed_button.h"

#include <vsstyle.h>

#include "host/core/class_info.h"
#include "host/ui/standard/captions.h"
#include "host/ui/standard/usual_properties.h"
#include "host/ui/styles/style_manager.h"
#include "host/ui/theme.h"

namespace lumora::host {

const TClassInfo& TSpeedButton::Class() {
  static const auto info = DescribeClass<TSpeedButton, TGraphicControl>(
      L"TSpeedButton",
      {Republish(L"Caption"), UsualProperties, UsualTextProperties, UsualMouseEvents});
  return info;
}

TSpeedButton::TSpeedButton() {
  FControlStyle = {csCaptureMouse, csClickEvents};  // Two quick clicks are two clicks.
  SetSize(23, 22);
}

int TSpeedButton::GetThemeState() const {
  if (!GetEnabled()) return PBS_DISABLED;
  if (FLook == TLook::Pressed) return PBS_PRESSED;
  return FLook == TLook::Hot ? PBS_HOT : PBS_NORMAL;
}

void TSpeedButton::Paint() {
  const HDC dc = GetCanvas().GetHandle();
  TRect rect = GetClientRect();
  if (!DrawStyledElement(*this, seClient, dc, {teButton, BP_PUSHBUTTON, GetThemeState()}, rect) &&
      !TTheme(VSCLASS_BUTTON).DrawBackground(dc, BP_PUSHBUTTON, GetThemeState(), rect)) {
    const bool pressed = FLook == TLook::Pressed;
    RECT frame = ToSystem(rect);
    DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    if (pressed) rect = rect.Moved({1, 1});
  }
  DrawCaption(*this, GetCanvas(), rect,
              DrawTextBiDiModeFlags(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
}

void TSpeedButton::SetLook(TLook look) {
  if (std::exchange(FLook, look) != look) Invalidate();
}

void TSpeedButton::FollowMouse(TPoint point) {
  if (!GetClientRect().Contains(point)) return SetLook(TLook::Normal);
  SetLook(FControlState.Contains(csClicked) ? TLook::Pressed : TLook::Hot);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  FollowMouse({x, y});
  TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  FollowMouse({x, y});
  TGraphicControl::MouseMove(shift, x, y);
}

void TSpeedButton::Click() {
  // The handler may open a dialog, during which the button should not stay down.
  if (FLook == TLook::Pressed) SetLook(TLook::Hot);
  TGraphicControl::Click();
}

void TSpeedButton::CMDialogChar(TMessage& message) {
  if (!IsAccelOf(*this, message)) return;
  message.Result = TRUE;
  Click();
}

void TSpeedButton::CMEnabledChanged(TMessage& message) {
  FLook = TLook::Normal;
  TGraphicControl::CMEnabledChanged(message);
}

void TSpeedButton::CMMouseLeave(TMessage& message) {
  SetLook(TLook::Normal);
  TGraphicControl::CMMouseLeave(message);
}

void TSpeedButton::CMTextChanged(TMessage& /*message*/) { Invalidate(); }

}  // namespace lumora::host
