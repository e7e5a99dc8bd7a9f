#pragma once

#include <cstdint>

#include "engine/api.h"
#include "engine/pixels/matrix.h"

namespace lumora {

/// "Plasma": a fixed interference pattern, revealed from its darkest cells to its brightest.
LU_API void FadePlasma(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

}  // namespace lumora
