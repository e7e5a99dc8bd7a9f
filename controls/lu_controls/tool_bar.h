#pragma once

#include <array>
#include <optional>

#include "controls/lu_controls/image_sources.h"
#include "controls/lu_controls/panel.h"
#include "controls/lu_controls/tool_bar_hint.h"
#include "controls/lu_controls/tool_bar_items.h"

namespace lumora {

/// A scroll button of a TluToolBarEx.
struct TluControlButton {
  TRect R;
  bool MouseIn = false;
};

/// A centred row of images with reflections, of which the one under the mouse glows. Items that do
/// not fit are reached through two scroll buttons.
///
/// The selection and the hover stay with their items when others come, go or move, and end without
/// an event when their own item goes. Any handler may delete items or free the bar.
class LU_API TluToolBarEx : public TluPanel {
  LU_CLASS
 public:
  TluToolBarExItemOnMouseEvent OnMouseEnterItem;
  TluToolBarExItemOnMouseEvent OnMouseLeaveItem;
  /// Fired after the item's OnClick, when another item has been selected.
  TNotifyEvent OnChange;

  /// The item under the mouse, and the one that was there at the previous test; -1 for none.
  int MouseInItem = -1;
  int OldMouseInItem = -1;

  TluToolBarEx();

  // Items and selection.

  TluToolBarExItems& GetItems() { return FItems; }
  const TluToolBarExItems& GetItems() const { return FItems; }
  /// Copies the items.
  void SetItems(const TluToolBarExItems& items) { FItems.Assign(items); }
  /// The selected item; -1 for none. Setting it fires the item's OnClick, even for the same index.
  int GetItemIndex() const;
  void SetItemIndex(int index);
  /// Whether the selected item keeps the active look. It is then selected by the press of the
  /// button, and otherwise by its release.
  bool GetHoldSelectedItem() const { return FHoldSelectedItem; }
  void SetHoldSelectedItem(bool hold);

  // Images.

  /// Setting it neither repaints nor renews the reflections: set it before the items' indexes.
  TluPngImageList* GetImages() const { return FImages.PngImageList; }
  void SetImages(TluPngImageList* images) { FImages.PngImageList = images; }
  /// The scroll buttons: left and right, and optionally the same two under the mouse.
  TluPngImageList* GetArrowImages() const { return FArrowImages.PngImageList; }
  void SetArrowImages(TluPngImageList* images);
#if LUMORA_EDITION_12
  /// These go before Images and ArrowImages.
  TVirtualImageList* GetVirtualImages() const { return FImages.GetVirtualImageList(); }
  void SetVirtualImages(TVirtualImageList* images) { FImages.SetVirtualImageList(images); }
  TVirtualImageList* GetArrowVirtualImages() const { return FArrowImages.GetVirtualImageList(); }
  void SetArrowVirtualImages(TVirtualImageList* images) {
    FArrowImages.SetVirtualImageList(images);
  }
#endif

  // Look.

  /// Plays each change between an item's plain and active looks, without waiting for it.
  TluAnimation* GetItemAnimation() const { return FItemAnimation; }
  void SetItemAnimation(TluAnimation* animation);
  /// The gap between items: at least 20 with ShowGlow and an ItemAnimation. Negatives are ignored.
  int GetItemSpacing() const { return FItemSpacing; }
  void SetItemSpacing(int spacing);
  bool GetShowGlow() const { return FShowGlow; }
  void SetShowGlow(bool show);
  /// Form files spell it ShowReflecton.
  bool GetShowReflection() const { return FShowReflection; }
  void SetShowReflection(bool show);
  /// Fits the height to the images.
  void SetAutoSize(bool autoSize) override;
  bool GetShowHandPointCursor() const { return FShowHandPointCursor; }
  void SetShowHandPointCursor(bool show) { FShowHandPointCursor = show; }
  /// The colours of the arrows that are drawn for want of arrow images.
  TColor GetScrollArrowColor() const { return FScrollArrowColor; }
  void SetScrollArrowColor(TColor color) { FScrollArrowColor = color; }
  TColor GetScrollArrowActiveColor() const { return FScrollArrowActiveColor; }
  void SetScrollArrowActiveColor(TColor color) { FScrollArrowActiveColor = color; }

  // Hints.

  bool GetShowItemHints() const { return FShowItemHints; }
  void SetShowItemHints(bool show);
  TFont& GetHintFont() { return FHintFont; }
  void SetHintFont(const TFont& font) { FHintFont.Assign(font); }
  TColor GetHintColor() const { return FHintColor; }
  void SetHintColor(TColor color) { FHintColor = color; }

  // Actions.

  /// The enabled and visible item at a point; -1 for none.
  int ItemAtPos(int x, int y) const;
  /// Both scroll by one item, as far as there is any.
  void IncScroll() { ScrollBy(1); }
  void DecScroll() { ScrollBy(-1); }
  /// Ends the hover as if the mouse had left.
  void UpdatedSelected() { TestActive(-1, -1); }

  void Paint() override;

 protected:
  /// Binds the selection to its item, makes the reflections and lays out the items.
  void LoadingEnded() override;
  /// The number of visible items, but at least 1.
  int GetVisibleCount() const;
  /// Places the visible items and the scroll buttons.
  void CalcItemRects();
  /// Works out how far the bar can scroll, and which items are visible.
  void CheckScroll();
  /// Fits the height if AutoSize is on.
  void AdjustBounds();

  void DrawButtons(TCanvas& canvas);
  /// Draws an item where and as it is now.
  void DrawItem(TCanvas& canvas, int index);
  /// Draws an item at `rect` in either look.
  void PrepareItemImage(TCanvas& canvas, const TluToolBarExItem& item, const TRect& rect,
                        bool active);
#if LUMORA_EDITION_12
  /// The two above serve both kinds of list.
  void DrawVirtualItem(TCanvas& canvas, int index) { DrawItem(canvas, index); }
  void PrepareVirtualItemImage(TCanvas& canvas, const TluToolBarExItem& item, const TRect& rect,
                               bool active) {
    PrepareItemImage(canvas, item, rect, active);
  }
#endif

  /// Brings the item's present look to the screen: from its other look, or else by repainting.
  void StartAnimation(TluToolBarExItem& item);
  static void StopAnimation(TluToolBarExItem& item) { item.FSlot.Stop(); }
  void StopAllAnimations();

  /// Moves the hover to the item at a point.
  void TestActive(int x, int y);
  void ShowHint(const TluToolBarExItem& item);
  void HideHint();

  void AfterConstruction() override;
  void BeforeDestruction() override;
  void ChangeScale(int m, int d, bool isDpiChange) override;
  void WMSize(TMessage& message) override;
  void CMMouseLeave(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  friend class TluToolBarExItem;
  friend class TluToolBarExItems;

  TluToolBarExItem* FindItem(int index) const;
  bool IsHeld(const TluToolBarExItem& item) const;
  void BindSelection();
  void ShowSelection(TluToolBarExItem* previous);
  void ItemsChanged(TluToolBarExItem* item);
  void ImageListChange(TObject* sender);
  void ArrowImageListChange(TObject* sender);
  void InitReflections();

  bool HasImage(int index) const;
  void UpdateLayout();
  void Rearrange();
  void ScrollBy(int step);
  int GetButtonWidth() const;
  void DrawGlow(TCanvas& canvas, const TRect& rect, int imageIndex, TColor color);

  void SetHotItem(TluToolBarExItem* item);
  void TestButtons(TPoint point);

  TluToolBarExItems FItems{this};
  TluImageSources FImages{{this, &TluToolBarEx::ImageListChange}};
  TluImageSources FArrowImages{{this, &TluToolBarEx::ArrowImageListChange}};
  TWeak<TluAnimation> FItemAnimation;
  TWeak<TluToolBarHintWindow> HW;
  TFont FHintFont;
  /// The background and the scroll buttons as last painted, over which the transitions play.
  TluBitmap FBGBuffer;
  std::array<TluControlButton, 2> Buttons;

  /// The index last set. It counts only until it names an item, which FSelected then follows.
  int FItemIndex = -1;
  std::optional<TWeak<TluToolBarExItem>> FSelected;
  TWeak<TluToolBarExItem> FHotItem;
  /// Counts the runs of TestActive, for one to notice that a handler has caused another.
  unsigned FHoverTests = 0;

  int FGlowSize = 10;
  int FItemSpacing = 10;
  int FScrollIndex = 0;
  /// The number of items that do not fit.
  int FScrollMax = 0;
  TColor FHintColor = clInfoBk;
  TColor FScrollArrowColor = clBlack;
  TColor FScrollArrowActiveColor = clWhite;
  bool FShowItemHints = false;
  bool FShowReflection = true;
  bool FShowGlow = true;
  bool FHoldSelectedItem = false;
  bool FShowHandPointCursor = false;
};

}  // namespace lumora
