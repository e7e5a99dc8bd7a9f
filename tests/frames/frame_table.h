#pragma once

// Checks the package's frames against a table of digests. The head of tests/data/frames.tsv says
// how such a table is made.

#include <istream>
#include <string>
#include <vector>

namespace lumora::test {

struct TTableReport {
  int RowCount = 0;
  /// A line for each row that differs, is malformed or names no effect.
  std::vector<std::string> Faults;
};

TTableReport CheckFrameTable(std::istream& table);

}  // namespace lumora::test
