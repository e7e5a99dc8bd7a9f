#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "controls/lu_controls/animation_slot.h"
#include "host/core/collection.h"

namespace lumora {

class TluToolBarEx;

/// A button of a TluToolBarEx.
class LU_API TluToolBarExItem : public TCollectionItem {
  LU_CLASS
 public:
  /// Fired, with the bar as the sender, whenever the item is selected.
  TNotifyEvent OnClick;

  /// Where the item lies in the bar, or lay when it was last visible. The bar keeps these three.
  TRect ItemRect;
  /// Whether the item is scrolled into view.
  bool IsVisible = true;
  /// Whether the mouse is over the item.
  bool Active = false;

  /// The reflections of the two images; empty without an image or with reflections off.
  std::unique_ptr<TluBitmap> FReflectionBitmap = std::make_unique<TluBitmap>();
  std::unique_ptr<TluBitmap> FReflectionActiveBitmap = std::make_unique<TluBitmap>();
  /// The item's own slot and the two images of its transition.
  TluAnimationSlot FSlot;

  /// The image in the bar's list; -1 for none.
  int GetImageIndex() const { return FImageIndex; }
  virtual void SetImageIndex(int index);
  /// The image of the active look; with -1 the normal one serves.
  int GetActiveImageIndex() const { return FActiveImageIndex; }
  virtual void SetActiveImageIndex(int index);
  /// A disabled item is drawn faded, and the mouse passes it by.
  bool GetEnabled() const { return FEnabled; }
  virtual void SetEnabled(bool enabled);
  /// A system colour is not resolved.
  TColor GetGlowColor() const { return FGlowColor; }
  void SetGlowColor(TColor color) { FGlowColor = color; }
  const std::wstring& GetHint() const { return FHint; }
  void SetHint(std::wstring_view hint) { FHint = hint; }

  /// Empties both reflections and, if `build`, makes them anew from the bar's images.
  void InitReflectionBitmaps(bool build);
  /// Copies the properties but OnClick. It neither repaints nor renews the reflections.
  void Assign(const TPersistent& source) override;

 private:
  void LookChanged();

  std::wstring FHint;
  int FImageIndex = -1;
  int FActiveImageIndex = -1;
  bool FEnabled = true;
  TColor FGlowColor = clAqua;
};

using TluToolBarExItemOnMouseEvent = TEvent<TluToolBarExItem*>;

/// The items of a TluToolBarEx, which is repainted whenever they change.
class LU_API TluToolBarExItems : public TCollectionOf<TluToolBarExItem> {
  LU_CLASS
 public:
  explicit TluToolBarExItems(TluToolBarEx* toolBar);

  /// Assigns `value` to the item at `index`.
  void SetItem(int index, const TluToolBarExItem& value);

  const TWeak<TluToolBarEx> ToolBarEx;

 protected:
  void Update(TCollectionItem* item) override;
};

}  // namespace lumora
