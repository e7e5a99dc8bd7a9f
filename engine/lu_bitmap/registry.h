#pragma once

// The list of the bitmaps that have a device context. It lets a draw onto a bare context find out
// that it may work on a bitmap's pixels.

#include "engine/api.h"
#include "host/core/win32.h"

namespace lumora {

class TluBitmap;

void AddBitmapToList(TluBitmap& bitmap);
void RemoveBitmapFromList(const TluBitmap& bitmap) noexcept;
/// The bitmap whose own context `dc` is; null when there is none.
LU_API TluBitmap* FindBitmapByDC(HDC dc);
/// Forgets the bitmaps, which stay their owners'.
void FreeBitmapList() noexcept;

}  // namespace lumora
