// The guide's effect of one's own.

#include "examples/guide/guide.h"

namespace guide {

// Each cell of the matrix is the opacity of the new picture there, from 0 to 255. The matrix
// comes full of zeros; `percent` goes from 0 to 100.
void FadeBlinds(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  constexpr int Slat = 8;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t opacity = y % Slat < Slat * percent / 100 ? 255 : 0;
    std::fill_n(&matrix[static_cast<std::size_t>(y) * width], width, opacity);
  }
}

void RegisterBlinds() {
  // It is listed as "[ FADE ] - Blinds", and an animation may name it either way.
  RegisterProc(L"Blinds", pkFade, FadeBlinds);
}

}  // namespace guide
