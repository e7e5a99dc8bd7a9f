/*
 * Keeps a collection and its items linked in both directions and tells the descendant of changes
 * through Update. Insert sets an item's FCollection together with its place in FItems, and Detach
 * clears both. Notices can run code that frees the item, the collection or its owner, which is why
 * the methods hold pins and weak references across them.
 */
#include "host/core/collection.h"

#include <optional>

#include "host/core/batch_update.h"
#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"

namespace lumora::host {

const TClassInfo& TCollectionItem::Class() {
  static const auto info = DescribeClass<TCollectionItem, TPersistent>(L"TCollectionItem");
  return info;
}

TPersistent* TCollectionItem::GetOwner() const { return GetCollection(); }

int TCollectionItem::GetIndex() const {
  return FCollection ? FCollection->FItems.IndexOf(this) : -1;
}

void TCollectionItem::SetIndex(int index) {
  const int current = GetIndex();
  // An item without a collection has index -1 and stops here, so FCollection is set below.
  if (current < 0 || current == index) return;
  FCollection->FItems.Move(current, index);
  Changed(true);
}

std::wstring TCollectionItem::GetDisplayName() const { return std::wstring(ClassName()); }

void TCollectionItem::Changed(bool allItems) {
  if (!FCollection) return;
  const TPin pin(*this);
  // Null tells Update that the change is not confined to one item.
  FCollection->Changed(allItems ? nullptr : this);
}

void TCollectionItem::Detach() noexcept {
  // The link is cleared first, so anything that runs during the notice already finds the item
  // without a collection.
  TCollection* const collection = std::exchange(FCollection, {});
  if (!collection) return;
  collection->FItems.Remove(this);
  ReportExceptions([&] { collection->Changed(); });
}

const TClassInfo& TCollection::Class() {
  static const auto info = DescribeClass<TCollection, TPersistent>(L"TCollection");
  return info;
}

TCollection::TCollection(const TClassInfo& itemClass, TPersistent* owner)
    : FItemClass(itemClass), FOwner(owner) {
  if (!itemClass.InheritsFrom(TCollectionItem::Class())) {
    throw EInvalidCast(std::wstring(itemClass.GetName()) + L" is not a collection item class");
  }
}

TCollection::~TCollection() {
  // The descendant's part of the collection is gone, so the items must not reach it any more.
  EndLifetime();
  while (GetCount() > 0) FreeLast();
}

void TCollection::SetItem(int index, const TCollectionItem& value) {
  TCollectionItem& item = GetItem(index);
  const TPin pin(item);
  item.Assign(value);
}

TCollectionItem* TCollection::Insert(int index) {
  // The count itself is a valid index: with 3 items, 0 to 3 are allowed, and 3 appends.
  CheckedIndex(index, GetCount() + 1);
  // Weak, because the notice at the end of the batch may free the new item; the caller then gets
  // null.
  TWeak<TCollectionItem> made;
  BatchUpdate(*this, [&] {
    auto& item = static_cast<TCollectionItem&>(FItemClass.Construct());
    made = &item;
    TCollectionItem::Complete(item, [&] {
      FItems.Insert(index, &item);
      item.FCollection = this;
    });
  });
  return made;
}

void TCollection::Delete(int index) { GetItem(index).Free(); }

void TCollection::Clear() {
  if (GetCount() == 0) return;
  // Freeing an item may free the collection too, and the loop must then stop before it touches
  // GetCount.
  const TWeak self(this);
  BatchUpdate(*this, [&] {
    while (self && GetCount() > 0) FreeLast();
  });
}

void TCollection::Assign(const TPersistent& source) {
  const TWeak other(dynamic_cast<const TCollection*>(&source));
  // The source's items must be of this collection's item class or a descendant; anything else is
  // left to the base class.
  if (!other || !other->FItemClass.InheritsFrom(FItemClass)) return TPersistent::Assign(source);
  // Must come before Clear, which would otherwise empty the very source to be copied.
  if (other == this) return;
  const TWeak self(this);
  BatchUpdate(*this, [&] {
    Clear();
    // Both collections and the count are checked anew each round, since Add and the item's Assign
    // may run code that changes them.
    for (int i = 0; self && other && i < other->GetCount(); ++i) {
      const TWeak original(&other->GetItem(i));
      TCollectionItem* const copy = Add();
      if (!copy || !original) continue;
      const TPin pin(*copy);
      copy->Assign(*original);
    }
  });
}

void TCollection::EndUpdate() {
  // Only the outermost call sends the notice: from a count of 2, the first call is silent and the
  // second calls Changed. At 0 a further call does nothing.
  if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TCollection::Changed(TCollectionItem* item) {
  // Notices within a batch are dropped, not queued; EndUpdate sends a single one for all items.
  if (FUpdateCount > 0) return;
  // The collection is a part of its owner, and must outlast an Update that frees that.
  std::optional<TPin> pin;
  if (auto* const owner = dynamic_cast<TManaged*>(FOwner.Get())) pin.emplace(*owner);
  Update(item);
}

void TCollection::Update(TCollectionItem* /*item*/) {}

// The callers loop until the collection is empty, so each call must take one item out, even one
// already being freed. The list must not be empty here.
void TCollection::FreeLast() noexcept {
  TCollectionItem* const last = FItems.GetItems().back();
  // An item that cannot leave by itself: its Free is under way further up the stack, or it no
  // longer knows its collection.
  if (last->IsFreeing() || !last->FCollection) {
    FItems.Delete(GetCount() - 1);
    last->FCollection = nullptr;
  }
  last->Free();
}

}  // namespace lumora::host
