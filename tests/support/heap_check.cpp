#include "tests/support/heap_check.h"

#include <algorithm>
#include <array>

#include "host/core/win32.h"

namespace lumora::test {
namespace {

bool HeapsAreWhole() {
  std::array<HANDLE, 64> heaps{};
  const DWORD count = std::min<DWORD>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size());
  return std::all_of(heaps.begin(), heaps.begin() + count,
                     [](HANDLE heap) { return HeapValidate(heap, 0, nullptr) != FALSE; });
}

}  // namespace

void THeapCheck::OnTestEnd(const testing::TestInfo& test) {
  if (FDamaged || HeapsAreWhole()) return;
  FDamaged = true;  // It stays so, and the tests after this one are not to blame.
  ADD_FAILURE_AT(test.file(), test.line())
      << "The test damaged the heap: it wrote to a block that was freed, or past the end of one";
}

}  // namespace lumora::test
