#pragma once

#include "host/ui/custom_control.h"

namespace lumora::host {

/// bvSpace takes the room of a bevel and shows none.
LU_ENUM(TPanelBevel, bvNone, bvLowered, bvRaised, bvSpace);

/// A plain container, with a bevel round it and its caption in the middle.
class LU_HOST_API TPanel : public TCustomControl {
  LU_CLASS
 public:
  TPanel();

  TPanelBevel GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel bevel);
  /// The space between the bevel and the aligned children; never negative.
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int width);

 protected:
  void Paint() override;
  TRect GetAlignArea() override;
  void ChangeScale(int m, int d, bool isDpiChange) override;
  void CMTextChanged(TMessage& message) override;

 private:
  void PaintBevel();
  int FBorderWidth = 0;
  TPanelBevel FBevelOuter = bvRaised;
};

}  // namespace lumora::host
