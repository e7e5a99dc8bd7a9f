#pragma once

#include "host/ui/standard/list_control.h"

namespace lumora::host {

/// The system's list box. OnClick fires when the user selects an item, by mouse or by key.
class LU_HOST_API TCustomListBox : public TCustomListControl {
  LU_CLASS
 public:
  TCustomListBox();

  using TSystemControl::GetBorderStyle;
  using TSystemControl::SetBorderStyle;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Command(WORD code) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
};

/// A list of strings to pick one from.
class LU_HOST_API TListBox : public TCustomListBox {
  LU_CLASS
};

}  // namespace lumora::host
