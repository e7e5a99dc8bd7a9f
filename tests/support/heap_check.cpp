#include "tests/support/heap_check.h"

#include "tests/support/heap_guard/heap_guard.h"

namespace lumora::test {

void THeapCheck::OnTestEnd(const testing::TestInfo& test) {
  const bool guarded = CheckGuardedHeap() == 0;  // Also gives back what the test freed.
  if (FDamaged || (guarded && HeapsAreWhole())) return;
  FDamaged = true;  // It stays so, and the tests after this one are not to blame.
  ADD_FAILURE_AT(test.file(), test.line())
      << "The test damaged the heap: it wrote past the end of a block or to a freed one, or freed "
         "one twice (the lines above say which)";
}

}  // namespace lumora::test
