#pragma once

#include <gtest/gtest.h>

namespace lumora::test {

/// Fails the test that damaged a heap of the process: that wrote past the end of a block, or to
/// one after it was freed, or freed one twice. The heap guard sees those of the C runtime's heap,
/// and says where (heap_guard/heap_guard.h); Wine checks the record that each heap keeps of its
/// blocks, and says where it found one changed.
class THeapCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& test) override;

  bool FDamaged = false;
};

}  // namespace lumora::test
