/*
 * Checks the stored table, and then a small one whose rows each fail for a different reason.
 */
#include "tests/frames/frame_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/test_data.h"

namespace lumora::test {
namespace {

using testing::HasSubstr;

TTableReport Check(const std::string& text) {
  std::istringstream table(text);
  return CheckFrameTable(table);
}

TEST(FrameTable, EveryFrameHasItsDigest) {
  const TTableReport report = Check(ReadData("frames.tsv"));
  // An empty table has no faults either, so the count shows that rows were really read.
  EXPECT_GT(report.RowCount, 400);
  for (const std::string& fault : report.Faults) ADD_FAILURE() << fault;
}

TEST(FrameTable, ReportsEveryRowThatItCannotConfirm) {
  // In turn: a wrong digest, an unknown effect, a resolution that is not accepted and a missing
  // digest.
  const TTableReport report = Check(
      "Fade\t4\t4\t50\t0\t1\t1\t0123456789abcdef\n"
      "Nothing\t4\t4\t50\t0\t1\t1\t0123456789abcdef\n"
      "Fade\t4\t4\t50\t0\t11\t1\t0123456789abcdef\n"
      "Fade\t4\t4\t50\t0\t1\t1\n");
  EXPECT_THAT(report.Faults,
              testing::ElementsAre(HasSubstr("the frame is"), HasSubstr("no such effect"),
                                   HasSubstr("no such resolution"), HasSubstr("malformed")));
}

}  // namespace
}  // namespace lumora::test
