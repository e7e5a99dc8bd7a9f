#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "host/core/exceptions.h"
#include "host/core/object.h"

namespace lumora::host {

/// A list of pointers to objects that it does not own. An index outside it raises EListError.
template <class T>
class TList : public TObject {
 public:
  int GetCount() const { return static_cast<int>(FItems.size()); }
  T* Get(int index) const { return FItems[CheckedIndex(index, FItems.size())]; }
  T* operator[](int index) const { return Get(index); }
  void Put(int index, T* item) { FItems[CheckedIndex(index, FItems.size())] = item; }
  /// All the entries; take a Snapshot of them to walk while they may change.
  const std::vector<T*>& GetItems() const { return FItems; }
  auto begin() const { return FItems.begin(); }  // NOLINT(readability-identifier-naming)
  auto end() const { return FItems.end(); }      // NOLINT(readability-identifier-naming)

  /// The index of the first entry that is `item`, or -1.
  int IndexOf(const T* item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  /// Appends an entry and gives its index.
  int Add(T* item) {
    FItems.push_back(item);
    return GetCount() - 1;
  }
  void Insert(int index, T* item) {
    CheckedIndex(index, FItems.size() + 1);
    FItems.insert(begin() + index, item);
  }
  void Delete(int index) {
    CheckedIndex(index, FItems.size());
    FItems.erase(begin() + index);
  }
  /// Deletes the first entry that is `item`, and gives the index it had, or -1.
  int Remove(const T* item) {
    const int index = IndexOf(item);
    if (index >= 0) FItems.erase(begin() + index);
    return index;
  }
  void Exchange(int a, int b) {
    std::swap(FItems[CheckedIndex(a, FItems.size())], FItems[CheckedIndex(b, FItems.size())]);
  }
  /// Takes an entry to the place `newIndex`; those between shift by one.
  void Move(int curIndex, int newIndex) {
    CheckedIndex(newIndex, FItems.size());
    T* const item = Get(curIndex);
    Delete(curIndex);
    Insert(newIndex, item);
  }
  /// The destructor does not call it: a descendant that owns the objects does so in its own.
  virtual void Clear() { FItems.clear(); }

 private:
  std::vector<T*> FItems;
};

}  // namespace lumora::host
