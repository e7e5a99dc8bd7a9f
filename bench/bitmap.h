#pragma once

#include "bench/report.h"

namespace lumora::bench {

/// Times drawing, filling and blurring a whole frame.
TResults MeasureBitmap(const TYardsticks& pixman);

}  // namespace lumora::bench
