/*
 * Keeps the bar in step with its items. A setter that affects an item's look stores the value,
 * remakes both reflections from the bar's images and reports the change, which reaches the bar's
 * ItemsChanged through Update. Assign only copies fields and leaves the reporting to its caller.
 * Without a bar the reflections stay empty and nobody is told.
 */
#include "controls/lu_controls/tool_bar_items.h"

#include "controls/lu_controls/tool_bar.h"
#include "host/core/class_info.h"

namespace lumora {

const TClassInfo& TluToolBarExItem::Class() {
  using Self = TluToolBarExItem;
  static const auto info = DescribeClass<Self, TCollectionItem>(
      L"TluToolBarExItem",
      {
          Property(L"GlowColor", &Self::FGlowColor),
          Property(L"Enabled", &Self::GetEnabled, &Self::SetEnabled),
          Property(L"Hint", &Self::FHint),
          Property(L"ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex).Default(-1),
          Property(L"ActiveImageIndex", &Self::GetActiveImageIndex, &Self::SetActiveImageIndex)
              .Default(-1),
          Property(L"OnClick", &Self::OnClick),
      });
  return info;
}

void TluToolBarExItem::SetImageIndex(int index) {
  FImageIndex = index;
  LookChanged();
}

void TluToolBarExItem::SetActiveImageIndex(int index) {
  FActiveImageIndex = index;
  LookChanged();
}

void TluToolBarExItem::SetEnabled(bool enabled) {
  FEnabled = enabled;
  LookChanged();
}

void TluToolBarExItem::LookChanged() {
  const auto* const bar = GetCollectionOwner<TluToolBarEx>();
  // Comes before Changed, whose repaint draws the new reflections.
  InitReflectionBitmaps(bar && bar->GetShowReflection());
  Changed(false);
}

void TluToolBarExItem::InitReflectionBitmaps(bool build) {
  const auto* const bar = GetCollectionOwner<TluToolBarEx>();
  // Each is a new bitmap, since one that has a size cannot be emptied.
  const auto reflect = [&](int index, bool faint) {
    auto reflection = std::make_unique<TluBitmap>();
    if (!build || !bar || !bar->HasImage(index)) return reflection;
    bar->FImages.CopyTo(*reflection, index);
    faint ? reflection->Reflection2() : reflection->Reflection();
    reflection->SetAlphaBlend(true);
    return reflection;
  };
  // Only the normal image's reflection turns faint for a disabled item, which is why SetEnabled
  // has to rebuild as well.
  FReflectionBitmap = reflect(FImageIndex, !FEnabled);
  FReflectionActiveBitmap = reflect(FActiveImageIndex, false);
}

void TluToolBarExItem::Assign(const TPersistent& source) {
  const auto* const item = dynamic_cast<const TluToolBarExItem*>(&source);
  if (!item) return TCollectionItem::Assign(source);
  FImageIndex = item->FImageIndex;
  FActiveImageIndex = item->FActiveImageIndex;
  FEnabled = item->FEnabled;
  FHint = item->FHint;
  FGlowColor = item->FGlowColor;
}

const TClassInfo& TluToolBarExItems::Class() {
  static const auto info = DescribeClass<TluToolBarExItems, TCollection>(L"TluToolBarExItems");
  return info;
}

TluToolBarExItems::TluToolBarExItems(TluToolBarEx* toolBar)
    : TCollectionOf(toolBar), ToolBarEx(toolBar) {}

void TluToolBarExItems::SetItem(int index, const TluToolBarExItem& value) {
  TCollection::SetItem(index, value);
  // Assign writes the fields without LookChanged, so the item is reported here; ItemsChanged then
  // stops its transition and repaints.
  Changed(&GetItem(index));
}

void TluToolBarExItems::Update(TCollectionItem* item) {
  // Null passes through the cast unchanged and tells ItemsChanged that the list itself has
  // changed.
  if (ToolBarEx) ToolBarEx->ItemsChanged(static_cast<TluToolBarExItem*>(item));
}

}  // namespace lumora
