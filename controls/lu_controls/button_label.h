#pragma once

#include "controls/lu_controls/animation_slot.h"
#include "engine/lu_utils/glyphs.h"
#include "engine/unit.h"
#include "host/graphics/image_list.h"
#include "host/ui/graphic_control.h"

namespace lumora {

/// A caption with an optional glyph that serves as a link, a flat button or a check button. It is
/// *active* while the mouse is over it, and animates that change and the change of Checked.
///
/// Of its own properties only Checked, ImageIndex, Layout, Margin and Spacing repaint it when set.
class LU_API TluButtonLabel : public TGraphicControl {
  LU_CLASS
 public:
  /// Fires whenever Checked is set in check mode, even to the value that it had.
  TNotifyEvent OnCheckChanged;

  TluButtonLabel();

  /// Null for no transitions.
  TluAnimation* GetAnimation() const { return FAnimation; }
  void SetAnimation(TluAnimation* animation) { FAnimation = animation; }
  bool GetDoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool buffered);

  /// Whether a click toggles Checked, which then chooses the glyph in place of the mouse.
  bool GetCheckedMode() const { return FCheckedMode; }
  void SetCheckedMode(bool checkedMode) { FCheckedMode = checkedMode; }
  /// Outside check mode it is only stored.
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool checked);

  /// Whether a halo surrounds glyph and caption while active.
  bool GetGlowEffect() const { return FGlowEffect; }
  void SetGlowEffect(bool glow) { FGlowEffect = glow; }
  TColor GetGlowColor() const { return FGlowColor; }
  void SetGlowColor(TColor color) { FGlowColor = color; }
  /// The halo's radius in pixels.
  int GetGlowSize() const { return FGlowSize; }
  void SetGlowSize(int size) { FGlowSize = size; }
  TColor GetActiveFontColor() const { return FActiveFontColor; }
  void SetActiveFontColor(TColor color) { FActiveFontColor = color; }

  /// A link has no pressed look. In a designer, setting this also sets the cursor.
  bool GetWebStyle() const { return FWebStyle; }
  void SetWebStyle(bool webStyle);
  /// Whether a link's caption is underlined while active, and only then.
  bool GetShowCaptionUnderLine() const { return FShowCaptionUnderLine; }
  void SetShowCaptionUnderLine(bool underline) { FShowCaptionUnderLine = underline; }

  TCustomImageList* GetImageList() const { return FImageList; }
  void SetImageList(TCustomImageList* list) { FImageList = list; }
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int index);
  /// The glyph while active, or in check mode while checked. ImageIndex stands in for one that the
  /// list does not have.
  int GetActiveImageIndex() const { return FActiveImageIndex; }
  void SetActiveImageIndex(int index) { FActiveImageIndex = index; }

  TluButtonLayout GetLayout() const { return FLayout; }
  void SetLayout(TluButtonLayout layout);
  /// The glyph's distance from the edge; -1 centres glyph and caption. Less than that is ignored.
  int GetMargin() const { return FMargin; }
  void SetMargin(int margin);
  /// The gap between glyph and caption.
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int spacing);

  void Paint() override;

 protected:
  /// Draws glyph and caption as they look in the given state.
  void CreateButtonImage(TCanvas& canvas, bool active, bool checked);

  void ChangeScale(int m, int d, bool isDpiChange) override;
  void CMMouseEnter(TMessage& message) override;
  void CMMouseLeave(TMessage& message) override;
  void CMTextChanged(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  static constexpr int DefaultSpacing = 4;

  void PrepareFont(TFont& font, bool active) const;
  int GlyphIndex(bool highlighted) const;
  TluAnimationSlot::TRenderLook Look(bool active, bool checked);
  /// Answers whether the control is there to fire the event.
  bool ChangeActive(bool active);

  TRequiresPackage FRequiresPackage;
  TluAnimationSlot FSlot;
  TWeak<TluAnimation> FAnimation;
  TWeak<TCustomImageList> FImageList;
  int FImageIndex = -1;
  int FActiveImageIndex = -1;
  int FGlowSize = 7;
  int FMargin = -1;
  int FSpacing = DefaultSpacing;
  TColor FGlowColor = clAqua;
  TColor FActiveFontColor = clBlue;
  TluButtonLayout FLayout = lublGlyphLeft;
  bool FChecked = false;
  bool FCheckedMode = false;
  bool FShowCaptionUnderLine = true;
  bool FGlowEffect = false;
  bool FDoubleBuffered = false;
  bool FWebStyle = false;
  bool FMouseIn = false;
  bool FDown = false;
};

}  // namespace lumora
