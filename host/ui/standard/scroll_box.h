#pragma once

#include "host/ui/scrolling_win_control.h"

namespace lumora::host {

/// A container that scrolls when its children do not fit.
class LU_HOST_API TScrollBox : public TScrollingWinControl {
  LU_CLASS
 public:
  TScrollBox();

  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style);

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  TBorderStyle FBorderStyle = bsSingle;
};

}  // namespace lumora::host
