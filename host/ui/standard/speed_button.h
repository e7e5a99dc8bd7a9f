#pragma once

#include "host/ui/graphic_control.h"

namespace lumora::host {

/// A push button without a window, for tool bars: it never takes the focus.
class LU_HOST_API TSpeedButton : public TGraphicControl {
  LU_CLASS
 public:
  TSpeedButton();

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void Click() override;
  void CMDialogChar(TMessage& message) override;
  void CMEnabledChanged(TMessage& message) override;
  void CMMouseLeave(TMessage& message) override;
  void CMTextChanged(TMessage& message) override;

 private:
  enum class TLook { Normal, Hot, Pressed };

  void SetLook(TLook look);
  void FollowMouse(TPoint point);
  int GetThemeState() const;

  TLook FLook = TLook::Normal;
};

}  // namespace lumora::host
