#pragma once

#include "host/core/win32.h"

namespace lumora::host {

/// Copies `from` to `to`, repeating or dropping pixels; the system's default would merge them.
inline void StretchPixels(HDC dest, const TRect& to, HDC source, const TRect& from) {
  const int mode = SetStretchBltMode(dest, COLORONCOLOR);
  StretchBlt(dest, to.Left, to.Top, to.Width(), to.Height(), source, from.Left, from.Top,
             from.Width(), from.Height(), SRCCOPY);
  SetStretchBltMode(dest, mode);
}

}  // namespace lumora::host
