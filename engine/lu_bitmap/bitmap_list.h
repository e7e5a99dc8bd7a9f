#pragma once

#include <memory>
#include <string_view>

#include "engine/lu_bitmap/bitmap_link.h"
#include "host/core/list.h"

namespace lumora {

/// A list that owns the bitmaps added to it. Delete and Remove give one up without freeing it.
class LU_API TluBitmapList : public TList<TluBitmap> {
  LU_CLASS
 public:
  ~TluBitmapList() override;

  /// Frees the bitmaps.
  void Clear() override;

  /// Null for an index outside the list.
  TluBitmap* GetImage(int index) const;
  TluBitmap* GetBitmaps(int index) const { return GetImage(index); }
  /// The first bitmap of that name, whatever the case of its ASCII letters; or null.
  TluBitmap* GetBitmapByName(std::wstring_view name) const;

  /// A link to a piece of one of the bitmaps; null when the list has no such bitmap.
  std::unique_ptr<TluBitmapLink> GetBitmapLink(TluBitmap* image, const TRect& rect) const;
  std::unique_ptr<TluBitmapLink> GetBitmapLink(std::wstring_view name, const TRect& rect) const;
  std::unique_ptr<TluBitmapLink> GetBitmapLink(std::wstring_view name,
                                               std::wstring_view rect) const;
};

}  // namespace lumora
