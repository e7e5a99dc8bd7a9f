// Times the package as it ships. ./run bench passes in what native/yardsticks.cpp has measured.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>

#include "bench/bitmap.h"
#include "bench/effects.h"
#include "bench/image_list.h"
#include "bench/report.h"
#include "packages/package.h"

// Exits with 2 for too few arguments, and with 1 when a measurement or the table ends in an
// exception, whose text goes to stderr.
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
    std::ofstream table(argv[3], std::ios::binary);
    WriteRow(table, "pixman", "OVER", pixman.Over, pixman.Over);
    WriteRow(table, "pixman", "copy, then OVER through a mask", pixman.MaskedComposite,
             pixman.MaskedComposite);
    // Naming effects narrows the run to them and leaves out the bitmap and image list timings.
    if (effects.empty()) {
      const TResults bitmap = MeasureBitmap(pixman);
      PrintTable("TluBitmap", bitmap);
      // A bitmap operation has a single time, so it fills both the mean and the worst column.
      for (const TResult& result : bitmap)
        WriteRow(table, "bitmap", result.Name, result.Milliseconds, result.Milliseconds);
      PrintTable("TImageList, the system's stream", MeasureImageLists());
    }
    ReportEffects(effects, pixman, table);
    // A failed open or write leaves the stream in an error state, and the flush brings out what is
    // still buffered, so one check at the end covers them all.
    if (!table.flush()) throw std::runtime_error(std::string("Cannot write ") + argv[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
