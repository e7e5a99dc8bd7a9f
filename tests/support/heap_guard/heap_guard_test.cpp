/*
 * Commits heap faults on purpose and asks CheckGuardedHeap how many it saw. The parameterized test
 * runs one entry of Faults after a check that must give 0 and before two that must give 1 and then
 * 0. The other tests cover a block that is still live when it is checked, and correct use, which
 * must give what the runtime promises and count no fault.
 */
#include "tests/support/heap_guard/heap_guard.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace lumora::test {
namespace {

// Each fault below is told of on the standard output, as in a test that failed; here it must be
// found, and once.

struct TFault {
  const char* Name;
  void (*Commit)();
};

char* Block() { return static_cast<char*>(std::malloc(20)); }

const TFault Faults[] = {
    {"OneBytePastTheEnd",
     [] {
       // The pointer is volatile so that the compiler cannot tie the stray write to the allocation
       // and drop it as dead.
       auto* volatile block = Block();
       block[20] = 1;
       std::free(block);
     }},
    {"SixteenBytesPastTheEndOfANewArray",
     [] {
       auto* volatile block = new char[20];
       // This is the sixteenth byte past the end, still within the tail, which has at least
       // MinTail (32) bytes.
       block[35] = 1;
       delete[] block;
     }},
    {"PastTheEndOfABlockThatShrank",
     [] {
       // Byte 10 was inside the 20 bytes first asked for, but the guard moves a block that
       // shrinks, and in the new one that byte starts the tail.
       auto* volatile block = static_cast<char*>(std::realloc(Block(), 10));
       block[10] = 1;
       std::free(block);
     }},
    {"WrittenAfterItWasFreed",
     [] {
       auto* volatile block = Block();
       std::free(block);
       block[19] = 1;
     }},
    {"WrittenAfterItMoved",
     [] {
       auto* volatile block = Block();
       auto* volatile moved = static_cast<char*>(std::realloc(block, 4000));
       block[0] = 1;
       std::free(moved);
     }},
    {"ReallocatedAfterItWasFreed",
     [] {
       auto* volatile block = Block();
       std::free(block);
       EXPECT_EQ(std::realloc(block, 40), nullptr);
     }},
    {"FreedTwice",
     [] {
       auto* volatile block = Block();
       std::free(block);
       std::free(block);
     }},
};

class HeapGuard : public testing::TestWithParam<TFault> {};

TEST_P(HeapGuard, FindsTheFaultOnce) {
  ASSERT_EQ(CheckGuardedHeap(), 0u);
  GetParam().Commit();
  EXPECT_EQ(CheckGuardedHeap(), 1u);
  EXPECT_EQ(CheckGuardedHeap(), 0u);
}

INSTANTIATE_TEST_SUITE_P(, HeapGuard, testing::ValuesIn(Faults),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(HeapGuardOfALiveBlock, FindsAWritePastItsEndOnceAsTheHeapIsChecked) {
  char* const block = Block();
  block[20] = 1;
  EXPECT_EQ(CheckGuardedHeap(), 1u);
  EXPECT_EQ(CheckGuardedHeap(), 0u);
  // The check has mended the tail, so the free finds nothing more to report.
  std::free(block);
  EXPECT_EQ(CheckGuardedHeap(), 0u);
}

TEST(HeapGuardOfALiveBlock, KeepsWhatTheRuntimePromises) {
  auto* const zeroed = static_cast<unsigned char*>(std::calloc(5, 7));
  // The size asked for, 5 * 7, and not the 80 bytes that BytesInHeap makes of it.
  EXPECT_EQ(_msize(zeroed), 35u);
  EXPECT_EQ(std::count(zeroed, zeroed + 35, 0), 35);

  char* block = Block();
  std::memcpy(block, "nineteen letters...", 20);
  block = static_cast<char*>(std::realloc(block, 100'000));
  EXPECT_EQ(_msize(block), 100'000u);
  EXPECT_STREQ(block, "nineteen letters...");
  block = static_cast<char*>(std::realloc(block, 9));
  EXPECT_EQ(std::string(block, 9), "nineteen ");
  // It cannot grow in place, which the runtime allows.
  EXPECT_EQ(_expand(block, 10), nullptr);
  EXPECT_EQ(_msize(block), 9u);

  std::free(block);
  std::free(zeroed);
  EXPECT_EQ(CheckGuardedHeap(), 0u);
}

}  // namespace
}  // namespace lumora::test
