#pragma once

#include "host/ui/graphic_control.h"
#include "host/ui/win_control.h"

namespace lumora::host {

/// A text on its parent, whose accelerator can focus another control.
class LU_HOST_API TLabel : public TGraphicControl {
  LU_CLASS
 public:
  /// A new label is transparent and takes the size of its text, but for an extent that its
  /// anchors stretch between two edges of the parent.
  TLabel();

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  /// Where the text lies in a label that is higher than it.
  TTextLayout GetLayout() const { return FLayout; }
  void SetLayout(TTextLayout layout);
  /// A label that wraps keeps its width; AutoSize then sets only the height.
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool wordWrap);
  /// Whether the parent shows behind the text, in place of the label's Color.
  bool GetTransparent() const { return !FControlStyle.Contains(csOpaque); }
  void SetTransparent(bool transparent);
  /// Whether an ampersand marks the accelerator, or is drawn as it is.
  bool GetShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool show);
  /// The control that the accelerator focuses.
  TWinControl* GetFocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* control) { FFocusControl = control; }

 protected:
  void Paint() override;
  void AdjustSize() override;
  void Resize() override;
  void CMDialogChar(TMessage& message) override;
  void CMFontChanged(TMessage& message) override;
  void CMTextChanged(TMessage& message) override;

 private:
  UINT GetTextFlags() const;
  void TextChanged();

  TWeak<TWinControl> FFocusControl;
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
};

}  // namespace lumora::host
