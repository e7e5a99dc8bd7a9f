#pragma once

// The stream in which the system's ImageList_Write stores an image list, and ImageList_Read reads
// it back: what the IDE writes as an image list's Bitmap.

#include <cstdint>
#include <span>
#include <vector>

#include "host/core/filer.h"
#include "host/core/handle.h"
#include "host/core/win32.h"
#include "host/graphics/argb_image.h"

// These need <windows.h> first, and the system's streams before the image lists.
#include <objbase.h>
// clang-format off
#include <commctrl.h>
// clang-format on

namespace lumora::host {

struct TImageListDeleter {
  void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
};
/// Owns an image list of the system's.
using TImageListHandle = TUniqueHandle<HIMAGELIST, TImageListDeleter>;

/// Whether `data` start as such a stream does, with "IL".
LU_HOST_API bool IsSystemListStream(std::span<const std::uint8_t> data);

/// The images that the stream holds, and their size. Raises EInvalidGraphic when it is not laid out
/// as it must be (system_list_layout.h), or the system cannot read it.
LU_HOST_API std::vector<TArgbImage> ReadSystemListStream(std::span<const std::uint8_t> data,
                                                         TSize& size);

/// What ImageList_Write writes of `list`.
LU_HOST_API TBytes WriteSystemListStream(HIMAGELIST list);

}  // namespace lumora::host
