#pragma once

#include <cstdint>

#include "engine/api.h"
#include "engine/pixels/matrix.h"

namespace lumora {

/// "Stream": each column runs down from the top, after a delay close to its neighbours'.
LU_API void FadeStream(TluMatrixFade matrix, int width, int height, std::uint8_t percent);

}  // namespace lumora
