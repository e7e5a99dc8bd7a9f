#pragma once

// What an image list may hold, in whatever stream a form file stores it. Plain code, so that the
// readers of the streams build natively too.

#include <cstdint>
#include <string_view>

#include "host/core/api.h"

namespace lumora::host {

/// The longest side of a list's images.
inline constexpr int MaxListSide = 8192;
/// The most images of a list, as many as the system's stream can count.
inline constexpr std::uint32_t MaxListImages = 0xFFFF;
/// The most pixels of all a list's images together: 256 MB at four bytes each, which leaves room
/// for the copies that reading makes, even in a 32-bit process.
inline constexpr std::uint64_t MaxListPixels = std::uint64_t{1} << 26;

/// Raises EInvalidGraphic, "Invalid image list: " and the fault, unless `condition` holds.
LU_HOST_API void RequireListData(bool condition, std::wstring_view fault);

/// Raises EInvalidGraphic unless `count` images of `width` x `height`, sides from 1, lie within
/// the limits. Works in 64 bits, so that nothing that a stream claims can wrap around.
LU_HOST_API void CheckListSize(std::uint64_t count, std::uint64_t width, std::uint64_t height);

}  // namespace lumora::host
