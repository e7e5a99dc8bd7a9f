#pragma once

#include "bench/report.h"

namespace lumora::bench {

/// Times reading the images of image lists, as a form file's `Bitmap` stores them.
TResults MeasureImageLists();

}  // namespace lumora::bench
