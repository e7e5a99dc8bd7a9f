#pragma once

#include <gtest/gtest.h>

namespace lumora::test {

/// Fails the test that damaged a heap of the process: that wrote to a block after it was freed, or
/// past the end of one. Wine fills each block as it is freed, and says where it found one changed.
class THeapCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& test) override;

  bool FDamaged = false;
};

}  // namespace lumora::test
