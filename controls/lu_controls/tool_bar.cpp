// The tool bar's properties, life cycle and selection.

#include "controls/lu_controls/tool_bar.h"

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/image_copies.h"
#include "host/core/class_info.h"

namespace lumora {
namespace {

/// Room for two glows side by side, so that neighbours' transitions do not overlap.
constexpr int AnimatedGlowSpacing = 20;

int IndexOf(const TluToolBarExItem* item) { return item ? item->GetIndex() : -1; }

}  // namespace

const TClassInfo& TluToolBarEx::Class() {
  using Self = TluToolBarEx;
  // Built once, at the first call. Entries that name a field, such as HintColor, are written
  // without a setter, so a new value repaints nothing.
  static const auto info = DescribeClass<Self, TluPanel>(L"TluToolBarEx", {
    Property(L"ArrowImages", &Self::GetArrowImages, &Self::SetArrowImages),
#if LUMORA_EDITION_12
        Property(L"VirtualImages", &Self::GetVirtualImages, &Self::SetVirtualImages),
        Property(L"ArrowVirtualImages", &Self::GetArrowVirtualImages, &Self::SetArrowVirtualImages),
#endif
        SubObject(L"HintFont", &Self::GetHintFont), Property(L"HintColor", &Self::FHintColor),
        Property(L"ShowItemHints", &Self::GetShowItemHints, &Self::SetShowItemHints),
        Property(L"ItemAnimation", &Self::GetItemAnimation, &Self::SetItemAnimation),
        Property(L"ShowReflecton", &Self::GetShowReflection, &Self::SetShowReflection),
        Property(L"ScrollArrowColor", &Self::FScrollArrowColor),
        Property(L"ScrollArrowActiveColor", &Self::FScrollArrowActiveColor),
        Property(L"ShowGlow", &Self::GetShowGlow, &Self::SetShowGlow),
        Property(L"HoldSelectedItem", &Self::GetHoldSelectedItem, &Self::SetHoldSelectedItem),
        Property(L"ItemIndex", &Self::GetItemIndex, &Self::SetItemIndex),
        Property(L"AutoSize", &Self::GetAutoSize, &Self::SetAutoSize),
        Property(L"ShowHandPointCursor", &Self::FShowHandPointCursor),
        Property(L"ItemSpacing", &Self::GetItemSpacing, &Self::SetItemSpacing),
        Property(L"Images", &Self::GetImages, &Self::SetImages),
        SubObject<Self, TluToolBarExItems>(L"Items", &Self::GetItems),
        Property(L"OnMouseEnterItem", &Self::OnMouseEnterItem),
        Property(L"OnMouseLeaveItem", &Self::OnMouseLeaveItem),
        Property(L"OnChange", &Self::OnChange),
  });
  return info;
}

TluToolBarEx::TluToolBarEx() {
  FHintFont.SetColor(clInfoText);
  SetSize(300, 50);
}

void TluToolBarEx::AfterConstruction() {
  TluPanel::AfterConstruction();
  HW = Create<TluToolBarHintWindow>(this);
}

void TluToolBarEx::BeforeDestruction() {
  StopAllAnimations();
  TluPanel::BeforeDestruction();
}

void TluToolBarEx::LoadingEnded() {
  const TPin pin(*this);
  TluPanel::LoadingEnded();
  // Has to follow the base call: BindSelection does nothing while IsLoading holds, so an index
  // from the form file gets its item here.
  BindSelection();
  InitReflections();
  UpdateLayout();
}

void TluToolBarEx::ChangeScale(int m, int d, bool isDpiChange) {
  FGlowSize = UsableGlowRadius(Scaled(FGlowSize, m, d));
  // Written past SetItemSpacing, which would rearrange the items before all sizes are scaled; the
  // layout waits for UpdateLayout below.
  FItemSpacing = std::max(0, Scaled(FItemSpacing, m, d));
  FHintFont.SetHeight(Scaled(FHintFont.GetHeight(), m, d));
  TluPanel::ChangeScale(m, d, isDpiChange);
  UpdateLayout();
  AdjustBounds();
}

TluToolBarExItem* TluToolBarEx::FindItem(int index) const {
  return index >= 0 && index < FItems.GetCount() ? &FItems[index] : nullptr;
}

// Once bound, the selection follows its item: with item 2 selected, inserting one before it makes
// this 3. After that item is deleted, FSelected still holds a reference, now null, so this returns
// -1 and not the old FItemIndex.
int TluToolBarEx::GetItemIndex() const { return FSelected ? IndexOf(*FSelected) : FItemIndex; }

// An index without an item is kept: with three items, 5 selects nothing, fires nothing and is
// still returned by GetItemIndex, until a sixth item arrives and BindSelection takes it.
void TluToolBarEx::SetItemIndex(int index) {
  const TPin pin(*this);
  const bool changed = index != GetItemIndex();
  const TWeak previous(FindItem(GetItemIndex()));
  FItemIndex = index;
  FSelected.reset();
  BindSelection();
  if (changed) ShowSelection(previous);

  const TluToolBarExItem* const item = FindItem(index);
  if (!item || IsLoading() || IsDesigning() || IsFreeing()) return;
  item->OnClick(this);
  // OnClick may have freed the bar or moved the selection, so the index is read again; a handler
  // that selects the previous item back suppresses this OnChange.
  if (changed && !IsFreeing() && FindItem(GetItemIndex()) != previous) OnChange(this);
}

// A form file sets the index before it replaces the items.
void TluToolBarEx::BindSelection() {
  // Only SetItemIndex clears FSelected, so when the selected item is deleted, the one that takes
  // over its index does not become selected.
  if (FSelected || IsLoading()) return;
  if (TluToolBarExItem* const item = FindItem(FItemIndex)) FSelected = item;
}

void TluToolBarEx::ShowSelection(TluToolBarExItem* previous) {
  if (!FItemAnimation || IsLoading()) return Repaint();
  if (!FHoldSelectedItem) return;
  for (const TWeak<TluToolBarExItem>& item : {TWeak(previous), TWeak(FindItem(GetItemIndex()))}) {
    // The item under the mouse looks active either way.
    if (item && !item->Active) StartAnimation(*item);
  }
}

bool TluToolBarEx::IsHeld(const TluToolBarExItem& item) const {
  return FHoldSelectedItem && &item == FindItem(GetItemIndex());
}

void TluToolBarEx::ItemsChanged(TluToolBarExItem* item) {
  // An item is passed when it alone has changed: its place still holds, so no new layout is
  // needed. Null stands for a change to the list itself.
  if (item) {
    StopAnimation(*item);
    return Repaint();
  }
  BindSelection();
  // FHotItem is null while the old index remains when the hovered item has been deleted;
  // SetHotItem then hides its hint, and OnMouseLeaveItem is not fired.
  if (OldMouseInItem != -1 && IndexOf(FHotItem) == -1) SetHotItem(nullptr);
  MouseInItem = OldMouseInItem = IndexOf(FHotItem);
  Rearrange();
}

void TluToolBarEx::ImageListChange(TObject* sender) {
  InitReflections();
  ArrowImageListChange(sender);
}

void TluToolBarEx::ArrowImageListChange(TObject* /*sender*/) {
  const TPin pin(*this);
  // The height goes first, since CalcItemRects, run by Rearrange, ends the scroll buttons at
  // GetHeight.
  AdjustBounds();
  Rearrange();
}

void TluToolBarEx::InitReflections() {
  for (int i = 0; i < FItems.GetCount(); ++i) FItems[i].InitReflectionBitmaps(FShowReflection);
}

void TluToolBarEx::SetHoldSelectedItem(bool hold) {
  if (std::exchange(FHoldSelectedItem, hold) != hold) Invalidate();
}

void TluToolBarEx::SetArrowImages(TluPngImageList* images) {
  ChangeAndRepaint(*this, FArrowImages.PngImageList, images);
}

void TluToolBarEx::SetItemAnimation(TluAnimation* animation) {
  FItemAnimation = animation;
  // Puts the present spacing through the minimum again: with the glow on, 10 becomes 20. Removing
  // the animation does not bring the 10 back.
  SetItemSpacing(FItemSpacing);
}

void TluToolBarEx::SetItemSpacing(int spacing) {
  if (spacing < 0) return;
  if (FShowGlow && FItemAnimation) spacing = std::max(spacing, AnimatedGlowSpacing);
  if (std::exchange(FItemSpacing, spacing) != spacing) Rearrange();
}

void TluToolBarEx::SetShowGlow(bool show) {
  if (std::exchange(FShowGlow, show) == show) return;
  Invalidate();
  SetItemSpacing(FItemSpacing);
}

void TluToolBarEx::SetShowReflection(bool show) {
  FShowReflection = show;
  // The height under AutoSize depends on this flag too: with a plain list of images 40 high and a
  // glow size of 10, AdjustBounds leaves 22 below the image with reflections and 25 without.
  ImageListChange(this);
}

void TluToolBarEx::SetAutoSize(bool autoSize) {
  FAutoSize = autoSize;
  AdjustBounds();
}

void TluToolBarEx::SetShowItemHints(bool show) {
  if (!show) HideHint();
  FShowItemHints = show;
}

}  // namespace lumora
