#pragma once

#include <string>
#include <string_view>

#include "controls/lu_controls/animation_slot.h"
#include "engine/unit.h"
#include "host/ui/graphic_control.h"
#include "host/ui/win_control.h"

namespace lumora {

/// What TluXLabel and TluReflectLabel share: a transparent label that takes the size of its text,
/// draws it with an effect, and can animate a change of it.
class LU_API TluCustomEffectLabel : public TGraphicControl {
  LU_CLASS
 public:
  /// Sets the caption, with a transition if there is an Animation. In that case AutoSize is
  /// switched off and DoubleBuffered on, and they stay so.
  void ChangeText(std::wstring_view newText);

  TluAnimation* GetAnimation() const { return FAnimation; }
  void SetAnimation(TluAnimation* animation) { FAnimation = animation; }
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  /// Only stored: the text always starts at the top.
  TTextLayout GetLayout() const { return FLayout; }
  void SetLayout(TTextLayout layout);
  /// The control that the accelerator focuses.
  TWinControl* GetFocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* control) { FFocusControl = control; }
  /// Whether an ampersand marks the accelerator, or is drawn as it is.
  bool GetShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool show);
  /// Whether the label and what lies behind it reach the screen in one step.
  bool GetDoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool doubleBuffered);

 protected:
  TluCustomEffectLabel();

  /// The text to paint and measure; the caption unless overridden.
  virtual std::wstring GetLabelText() const { return GetCaption(); }
  /// Takes the size of the text and its effect, if AutoSize is on.
  virtual void AdjustBounds();
  /// Draws the label's text plainly, or with DT_CALCRECT measures it.
  virtual void DoDrawText(TCanvas& canvas, TRect& rect, UINT flags);
  /// Renders the label with `text`, over what lies behind it, into a bitmap of its size.
  void DrawLabelToBitMap(TluBitmap& bitmap, std::wstring_view text);

  /// Draws the text with its effect; the canvas has the font already.
  virtual void DrawEffect(TCanvas& canvas, std::wstring_view text, UINT flags) = 0;
  /// The size that a text of `textSize` needs with its effect.
  virtual TSize SizeWithEffect(TSize textSize) const = 0;
  virtual bool WrapsText() const { return false; }
  /// The red, green and blue that an effect's colour has in the label's style.
  TColor ShownEffectColor(TColor color) const;
  /// Adjusts the size and repaints.
  void TextChanged();

  void Paint() override;
  void AdjustSize() override { AdjustBounds(); }
  void WMMove(TMessage& message) override;
  void CMDialogChar(TMessage& message) override;
  void CMFontChanged(TMessage& message) override;
  void CMTextChanged(TMessage& message) override;
  void CMMouseEnter(TMessage& message) override;
  void CMMouseLeave(TMessage& message) override;

 private:
  void DrawLabel(TCanvas& canvas, std::wstring_view text);

  TRequiresPackage FRequiresPackage;
  TluAnimationSlot FSlot;
  TWeak<TluAnimation> FAnimation;
  TWeak<TWinControl> FFocusControl;
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FShowAccelChar = true;
  bool FDoubleBuffered = false;
  bool FStopRePaint = false;
};

}  // namespace lumora
