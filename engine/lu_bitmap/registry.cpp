/*
 * Keeps a list of bitmaps by address, without owning them, and searches it by device context. A
 * bitmap must be removed before it dies, or the next search would read a dangling pointer.
 */
#include "engine/lu_bitmap/registry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/lu_bitmap/bitmap.h"

namespace lumora {
namespace {

// Without a destructor, because a static bitmap may outlive this file's statics.
std::vector<TluBitmap*>* BitmapList = nullptr;

}  // namespace

void AddBitmapToList(TluBitmap& bitmap) {
  if (!BitmapList) BitmapList = new std::vector<TluBitmap*>;
  BitmapList->push_back(&bitmap);
}

void RemoveBitmapFromList(const TluBitmap& bitmap) noexcept {
  if (BitmapList) std::erase(*BitmapList, &bitmap);
}

TluBitmap* FindBitmapByDC(HDC dc) {
  if (!BitmapList) return nullptr;
  const auto found = std::ranges::find(*BitmapList, dc, &TluBitmap::GetDC);
  return found == BitmapList->end() ? nullptr : *found;
}

// The pointer is cleared as well, so a later removal or search finds no list and does nothing.
void FreeBitmapList() noexcept { delete std::exchange(BitmapList, nullptr); }

}  // namespace lumora
