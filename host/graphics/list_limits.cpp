/*
 * Tests the sizes that a stored image list claims and reports each failed test as one kind of
 * exception.
 */
#include "host/graphics/list_limits.h"

#include <string>

#include "host/core/exceptions.h"

namespace lumora::host {

void RequireListData(bool condition, std::wstring_view fault) {
  if (!condition) throw EInvalidGraphic(L"Invalid image list: " + std::wstring(fault));
}

void CheckListSize(std::uint64_t count, std::uint64_t width, std::uint64_t height) {
  constexpr auto side = static_cast<std::uint64_t>(MaxListSide);
  // At the limit, 256 images of 512 x 512 make exactly 2^26 pixels and pass; a 257th is refused.
  const bool sides = width >= 1 && width <= side && height >= 1 && height <= side;
  // Each factor is below 2^16 here, so the product cannot wrap.
  RequireListData(sides && count <= MaxListImages && count * width * height <= MaxListPixels,
                  L"the sizes are out of range");
}

}  // namespace lumora::host
