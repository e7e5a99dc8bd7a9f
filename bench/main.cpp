// Times the package as it ships. ./run bench passes in what native/yardsticks.cpp has measured.

#include <cstdio>
#include <cstdlib>

#include "bench/bitmap.h"
#include "bench/report.h"
#include "packages/package.h"

int main(int argc, char** argv) {
  using namespace lumora::bench;
  if (argc != 3) {
    std::fputs("Usage: bench OVER_MS MASKED_COMPOSITE_MS\n", stderr);
    return 2;
  }
  const TYardsticks pixman{std::atof(argv[1]), std::atof(argv[2])};
  const lumora::TPackageScope package;

  std::puts("One frame of 1920 x 1080 on one thread, best of many runs");
  PrintTable("pixman, native",
             {{"OVER", pixman.Over}, {"Masked composite", pixman.MaskedComposite}});
  PrintTable("TluBitmap", MeasureBitmap(pixman));
}
