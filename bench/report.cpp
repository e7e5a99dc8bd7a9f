/*
 * Shows results as aligned columns on the console and writes them as tab-separated rows to a
 * stream.
 */
#include "bench/report.h"

#include <cstdio>
#include <iomanip>

namespace lumora::bench {

void PrintTable(const std::string& title, const TResults& results) {
  std::printf("\n%-36s %8s %8s\n", title.c_str(), "ms", "limit");
  for (const auto& [name, milliseconds, limit] : results) {
    std::printf("  %-34s %8.2f", name.c_str(), milliseconds);
    // A time equal to its limit still passes, and a result without a limit gets no verdict.
    if (limit) std::printf(" %8.2f  %s", *limit, milliseconds <= *limit ? "ok" : "TOO SLOW");
    std::printf("\n");
  }
}

void WriteRow(std::ostream& table, const char* kind, const std::string& name, double mean,
              double worst) {
  table << kind << '\t' << name << '\t' << std::fixed << std::setprecision(3) << mean << '\t'
        << worst << '\n';
}

}  // namespace lumora::bench
