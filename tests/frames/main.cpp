// The program behind ./run frames. It reads the table from its standard input.

#include <iostream>

#include "packages/package.h"
#include "tests/frames/frame_table.h"

int main() {
  const lumora::TPackageScope package;
  const auto [rowCount, faults] = lumora::test::CheckFrameTable(std::cin);
  for (const std::string& fault : faults) std::cout << fault << '\n';
  std::cout << faults.size() << " of " << rowCount << " rows differ\n";
  return rowCount > 0 && faults.empty() ? 0 : 1;
}
