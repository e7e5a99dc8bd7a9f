#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lumora::bench {

/// What pixman takes for a frame on this machine, in milliseconds.
struct TYardsticks {
  double Over = 0;
  /// A copy of one image, and then another OVER it through a mask.
  double MaskedComposite = 0;
};

struct TResult {
  std::string Name;
  double Milliseconds = 0;
  /// The most that it should take.
  std::optional<double> Limit = {};
};

using TResults = std::vector<TResult>;

void PrintTable(const std::string& title, const TResults& results);

/// Writes a row of build/bench.tsv: what was timed (`bitmap`, `effect` or `pixman`), its name,
/// and its mean and worst frame in milliseconds. tools/speed-table makes the README's table of it.
void WriteRow(std::ostream& table, const char* kind, const std::string& name, double mean,
              double worst);

}  // namespace lumora::bench
