#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "bench/report.h"

namespace lumora::bench {

/// Plays the effects with these registered names, or all for none; "Bitmap" is the mask effect.
/// Prints their times and the verdicts, and writes the times to `table`. Raises for an unknown
/// name.
void ReportEffects(std::vector<std::string> names, const TYardsticks& pixman, std::ostream& table);

}  // namespace lumora::bench
