#pragma once

#include "controls/lu_controls/animation_slot.h"
#include "controls/lu_controls/glyph_and_text.h"
#include "controls/lu_controls/image_sources.h"
#include "engine/unit.h"
#include "host/ui/graphic_control.h"

namespace lumora {

/// A push button made of a normal, a hot and a pressed image, with a glyph and a caption on top.
/// Each change of state plays a transition, and any mouse button clicks it. See TluImageSources for
/// where the images come from.
class LU_API TluPngXButton : public TGraphicControl {
  LU_CLASS
 public:
  TluPngXButton();

#if LUMORA_EDITION_12
  /// Its images are fitted into the button, and do not size it.
  TCustomImageCollection* GetImageCollection() const { return FSources.ImageCollection; }
  void SetImageCollection(TCustomImageCollection* collection);
  TVirtualImageList* GetVirtualImageList() const { return FSources.GetVirtualImageList(); }
  void SetVirtualImageList(TVirtualImageList* list) { FSources.SetVirtualImageList(list); }
#endif
  /// Setting either of these two neither sizes nor repaints the button: see AdjustBounds.
  TluPngImageList* GetPngImageList() const { return FSources.PngImageList; }
  void SetPngImageList(TluPngImageList* list) { FSources.PngImageList = list; }
  TluPngImageStorage* GetPngImageStorage() const { return FSources.PngImageStorage; }
  void SetPngImageStorage(TluPngImageStorage* storage) { FSources.PngImageStorage = storage; }
  TluAnimation* GetAnimation() const { return FAnimation; }
  void SetAnimation(TluAnimation* animation) { FAnimation = animation; }

  /// The image that shows now.
  int GetImageIndex() const { return FImageIndex; }
  /// Setting it shows that image, whatever the state.
  int GetImageNormalIndex() const { return FImageNormalIndex; }
  void SetImageNormalIndex(int index);
  /// -1 for the normal image.
  int GetImageHotIndex() const { return FImageHotIndex; }
  void SetImageHotIndex(int index) { FImageHotIndex = index; }
  /// The pressed image; -1 for the hot one. Form files know it by this spelling.
  int GetImageDonwIndex() const { return FImageDownIndex; }
  void SetImageDonwIndex(int index) { FImageDownIndex = index; }

  TCustomImageList* GetGlyphList() const { return FGlyphList; }
  void SetGlyphList(TCustomImageList* list) { FGlyphList = list; }
  int GetGlyphIndex() const { return FGlyphIndex; }
  void SetGlyphIndex(int index);
  TluButtonLayout GetLayout() const { return FLayout; }
  void SetLayout(TluButtonLayout layout);
  /// From the edge to the glyph; -1 centres glyph and caption, and less than that is ignored.
  int GetMargin() const { return FMargin; }
  void SetMargin(int margin);
  /// From the glyph to the caption.
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int spacing);
  /// The caption's colour under the pointer.
  TColor GetActiveFontColor() const { return FActiveFontColor; }
  void SetActiveFontColor(TColor color) { FActiveFontColor = color; }
  /// The caption's colour while the button is also pressed.
  TColor GetDownFontColor() const { return FDownFontColor; }
  void SetDownFontColor(TColor color) { FDownFontColor = color; }

  /// Fires OnClick, unless the button is being designed or loaded.
  virtual void ButtonClick();
  /// Takes the size of the images, as it does by itself after loading and scaling.
  void AdjustBounds();
  /// Whether the PNG that shows has alpha 0 there; true outside it, and without one.
  bool IsTransparentPixel(int x, int y) const;
  /// Renders the button with that image and in that state into a bitmap of the button's size.
  void PrepareImage(int index, TluBitmap& bitmap, bool active, bool down);
  /// Draws the glyph and the caption over the image, in the caption's colour for that state.
  void DrawButtonGlyphAndText(TCanvas& canvas, bool active, bool down);

 protected:
  void Paint() override;
  void AdjustSize() override { AdjustBounds(); }
  void ChangeScale(int m, int d, bool isDpiChange) override;
  /// ButtonClick fires the event in its place.
  void Click() override {}
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void CMMouseEnter(TMessage& message) override;
  void CMMouseLeave(TMessage& message) override;
  void CMTextChanged(TMessage& message) override;

 private:
  /// What decides the colour of the caption.
  struct TState {
    bool Active = false;
    bool Down = false;
  };

  static constexpr int DefaultSpacing = 4;

  /// The button always sizes itself.
  void SetAutoSize(bool /*autoSize*/) override {}
  int GetHotImage() const { return FImageHotIndex == -1 ? FImageNormalIndex : FImageHotIndex; }
  int GetPressedImage() const { return FImageDownIndex == -1 ? GetHotImage() : FImageDownIndex; }
  void SetImageIndex(int index, TState from, TState to);
  void DrawLook(TCanvas& canvas, int index, TState state);
  void ImageListChange(TObject* sender);

  TRequiresPackage FRequiresPackage;
  TluAnimationSlot FSlot;
  TluImageSources FSources{{this, &TluPngXButton::ImageListChange}};
  TWeak<TluAnimation> FAnimation;
  TWeak<TCustomImageList> FGlyphList;
  int FImageIndex = -1;
  int FImageNormalIndex = -1;
  int FImageHotIndex = -1;
  int FImageDownIndex = -1;
  int FGlyphIndex = -1;
  int FMargin = -1;
  int FSpacing = DefaultSpacing;
  TluButtonLayout FLayout = lublGlyphLeft;
  TColor FActiveFontColor = clBtnText;
  TColor FDownFontColor = clBtnText;
  bool FMouseIn = false;
  bool FDown = false;
};

}  // namespace lumora
