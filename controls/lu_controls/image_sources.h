#pragma once

#include <optional>

#include "controls/lu_pngimagelist.h"
#include "engine/lu_bitmap/bitmap.h"
#include "host/graphics/virtual_image_list.h"

namespace lumora {

/// The components that a control may take its images from, none of them owned.
///
/// An index is served by the first that has an image for it: the collection, the virtual list, the
/// storage, the PNG list. The first two exist in the edition 12 only. The collection's images have
/// no size, so only DrawOver considers them.
class LU_API TluImageSources {
 public:
  /// `onChange` runs when the virtual list is replaced or its images change.
  explicit TluImageSources(TNotifyEvent onChange);

#if LUMORA_EDITION_12
  TWeak<TCustomImageCollection> ImageCollection;
  TVirtualImageList* GetVirtualImageList() const { return FVirtualImageList; }
  void SetVirtualImageList(TVirtualImageList* list);
#endif
  TWeak<TluPngImageStorage> PngImageStorage;
  TWeak<TluPngImageList> PngImageList;

  /// For a control that takes all its images from one list: the virtual one, or else the PNG list.
  TCustomImageList* GetList() const;
  bool IsVirtual() const { return FVirtualImageList != nullptr; }

  /// The component that serves the index; null when none does.
  TComponent* Find(int index) const;
  /// The size of the image; 0 x 0 when the index is not served.
  TSize GetSize(int index) const;
  /// The size for a control that fits itself to its image. A list has one whatever the index, but
  /// a virtual list is passed over while it is loading.
  std::optional<TSize> GetAutoSize(int index) const;
  /// The image of the storage or else of the PNG list; null when neither has one.
  TluPngImage* FindPng(int index) const;

  /// Draws the image, if there is one, with its top-left corner at `at`.
  void Draw(TCanvas& canvas, TPoint at, int index, bool enabled) const;
  /// Draws the collection's image over `rect`, or else as Draw does at its top-left corner.
  void DrawOver(TCanvas& canvas, const TRect& rect, int index, bool enabled,
                bool proportional) const;
  /// Copies the image with its alpha, at its own size. Answers whether there was one.
  bool CopyTo(TluBitmap& bitmap, int index) const;

 private:
  TluPngImage* FindStoredPng(int index) const;

  TWeak<TVirtualImageList> FVirtualImageList;
  TChangeLink FImageChangeLink;
};

}  // namespace lumora
