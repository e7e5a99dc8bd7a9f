#pragma once

#include <string>
#include <vector>

#include "host/core/list.h"
#include "host/core/managed.h"

namespace lumora::host {

class TCollection;

/// An element of a collection, which makes it with its public default constructor.
///
/// AfterConstruction runs when the item has its collection and index. BeforeDestruction runs while
/// it still has them, unless it goes because the collection itself is being destroyed.
class LU_HOST_API TCollectionItem : public TManaged {
  LU_CLASS
 public:
  TCollection* GetCollection() const { return FCollection; }
  TPersistent* GetOwner() const override;
  /// The owner of the item's collection, if it is there and a T; otherwise null.
  template <class T>
  T* GetCollectionOwner() const {
    const TPersistent* const collection = GetOwner();
    return collection ? dynamic_cast<T*>(collection->GetOwner()) : nullptr;
  }

  /// The place in the collection; -1 outside of one.
  int GetIndex() const;
  void SetIndex(int index);
  /// What editors call the item: its class name, unless overridden.
  virtual std::wstring GetDisplayName() const;

 protected:
  ~TCollectionItem() override = default;

  /// Tells the collection that this item has changed, or that all may have.
  void Changed(bool allItems);
  void Detach() noexcept override;

 private:
  friend class TCollection;

  TWeak<TCollection> FCollection;
};

/// Owns a sequence of items of one class. An index outside it raises EListError.
///
/// An owner whose items need it in their BeforeDestruction calls Clear in its own.
class LU_HOST_API TCollection : public TPersistent {
  LU_CLASS
 public:
  explicit TCollection(const TClassInfo& itemClass, TPersistent* owner = nullptr);
  /// Frees the items, without any Update.
  ~TCollection() override;

  /// Null once the owner has been freed.
  TPersistent* GetOwner() const override { return FOwner; }
  int GetCount() const { return FItems.GetCount(); }
  TCollectionItem& GetItem(int index) const { return *FItems[index]; }
  /// Assigns `value` to the item at `index`.
  void SetItem(int index, const TCollectionItem& value);

  /// Both make an item. The result is null if what they set off has freed it again.
  TCollectionItem* Add() { return Insert(GetCount()); }
  TCollectionItem* Insert(int index);
  void Delete(int index);
  /// Frees the items from the last to the first.
  void Clear();
  /// Replaces the items by copies of those of a collection of the same kind.
  void Assign(const TPersistent& source) override;

  /// Brackets a run of changes, which then cause one Update. The brackets may nest.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

 protected:
  const std::vector<TCollectionItem*>& GetItemList() const { return FItems.GetItems(); }
  /// Calls Update, unless a run of changes is under way.
  void Changed(TCollectionItem* item = nullptr);
  /// Hears that `item` has changed or, with null, that any may have come, gone or changed.
  /// It never meets a half-made item, and may free items or the owner.
  virtual void Update(TCollectionItem* item);

 private:
  friend class TCollectionItem;

  void FreeLast() noexcept;

  const TClassInfo& FItemClass;
  TWeak<TPersistent> FOwner;
  TList<TCollectionItem> FItems;
  int FUpdateCount = 0;
};

/// A collection that hands out its items with their own type.
template <class Item>
class TCollectionOf : public TCollection {
 public:
  explicit TCollectionOf(TPersistent* owner = nullptr) : TCollection(Item::Class(), owner) {}

  Item& GetItem(int index) const { return static_cast<Item&>(TCollection::GetItem(index)); }
  Item& operator[](int index) const { return GetItem(index); }
  Item* Add() { return static_cast<Item*>(TCollection::Add()); }
  Item* Insert(int index) { return static_cast<Item*>(TCollection::Insert(index)); }

  /// The items, to walk while they may be freed: skip the entries that are null.
  std::vector<TWeak<Item>> GetItems() const {
    std::vector<TWeak<Item>> items;
    for (TCollectionItem* const item : GetItemList()) items.emplace_back(static_cast<Item*>(item));
    return items;
  }
};

}  // namespace lumora::host
