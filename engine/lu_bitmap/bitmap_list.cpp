/*
 * Owns a set of bitmaps, finds them by index or by name, and hands out links to pieces of them.
 * The link functions first settle which bitmap is meant and then leave the work to
 * TluBitmap::GetBitmapLink. The caller owns the link but not the bitmap, which clearing or
 * destroying the list frees.
 */
#include "engine/lu_bitmap/bitmap_list.h"

#include "host/core/class_info.h"
#include "host/core/text.h"

namespace lumora {

const TClassInfo& TluBitmapList::Class() {
  static const auto info = DescribeClass<TluBitmapList, TObject>(L"TluBitmapList");
  return info;
}

// The base class's destructor can no longer reach this class's Clear, so the bitmaps must be freed
// here.
TluBitmapList::~TluBitmapList() { TluBitmapList::Clear(); }

void TluBitmapList::Clear() {
  // The bitmaps are freed while the list still holds their pointers; the base class then drops the
  // entries. A null entry does no harm to delete.
  for (const TluBitmap* bitmap : *this) delete bitmap;
  TList::Clear();
}

TluBitmap* TluBitmapList::GetImage(int index) const {
  return index >= 0 && index < GetCount() ? Get(index) : nullptr;
}

TluBitmap* TluBitmapList::GetBitmapByName(std::wstring_view name) const {
  for (TluBitmap* bitmap : *this) {
    if (bitmap && SameText(bitmap->GetName(), name)) return bitmap;
  }
  return nullptr;
}

std::unique_ptr<TluBitmapLink> TluBitmapList::GetBitmapLink(TluBitmap* image,
                                                            const TRect& rect) const {
  // Membership is checked before the pointer is followed, so a bitmap of another list gives null.
  return image && IndexOf(image) >= 0 ? image->GetBitmapLink(rect) : nullptr;
}

std::unique_ptr<TluBitmapLink> TluBitmapList::GetBitmapLink(std::wstring_view name,
                                                            const TRect& rect) const {
  // An unknown name becomes a null image, which the overload above answers with null.
  return GetBitmapLink(GetBitmapByName(name), rect);
}

std::unique_ptr<TluBitmapLink> TluBitmapList::GetBitmapLink(std::wstring_view name,
                                                            std::wstring_view rect) const {
  TluBitmap* image = GetBitmapByName(name);
  return image ? image->GetBitmapLink(rect) : nullptr;
}

}  // namespace lumora
