// Times the package as it ships. ./run bench passes in what native/yardsticks.cpp has measured.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bench/bitmap.h"
#include "bench/effects.h"
#include "bench/report.h"
#include "packages/package.h"

int main(int argc, char** argv) {
  using namespace lumora::bench;
  if (argc < 4) {
    std::fputs("Usage: bench OVER_MS MASKED_COMPOSITE_MS TABLE_FILE [EFFECT...]\n", stderr);
    return 2;
  }
  const TYardsticks pixman{std::atof(argv[1]), std::atof(argv[2])};
  const lumora::TPackageScope package;

  std::puts("One frame of 1920 x 1080 on one thread, best of many runs");
  PrintTable("pixman, native",
             {{"OVER", pixman.Over}, {"Masked composite", pixman.MaskedComposite}});
  const std::vector<std::string> effects(argv + 4, argv + argc);
  try {
    if (effects.empty()) PrintTable("TluBitmap", MeasureBitmap(pixman));
    ReportEffects(effects, pixman, argv[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
