#pragma once

#include "host/ui/custom_control.h"

namespace lumora::host {

/// A container with a frame and a caption, whose accelerator focuses the first control inside.
class LU_HOST_API TGroupBox : public TCustomControl {
  LU_CLASS
 public:
  TGroupBox();

 protected:
  void Paint() override;
  TRect GetAlignArea() override;
  void CMDialogChar(TMessage& message) override;
  void CMFontChanged(TMessage& message) override;
  void CMTextChanged(TMessage& message) override;

 private:
  TRect GetCaptionRect() const;
  void PaintFrame(const TRect& caption);
};

}  // namespace lumora::host
