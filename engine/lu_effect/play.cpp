// What a transition allocates at its start, so that no frame has to.

#include <algorithm>
#include <new>
#include <utility>

#include "engine/lu_effect/frames.h"
#include "engine/pixels/cells.h"
#include "engine/pixels/fade.h"

namespace lumora {
namespace {

/// Takes the blue of `bitmap`, stretched to the matrix. An empty one counts as white.
void LoadMask(TluPlay& play, const TBitmap& bitmap) {
  int width = play.MatrixWidth;
  int height = play.MatrixHeight;
  // For a quarter turn the mask is stretched with its sides swapped, to 3 by 5 for a matrix of 5
  // by 3; the 15 values still fill MatrixFade, and RotateMask is given the matrix's own size.
  if (pixels::IsQuarterTurn(play.Rotation)) std::swap(width, height);
  TBitmap stretched(width, height);
  stretched.GetCanvas().StretchDraw({0, 0, width, height}, bitmap);
  TluBitmap mask;
  mask.Assign(stretched);
  std::ranges::transform(mask.GetPixels(), play.MatrixFade.begin(), BlueOf);
  pixels::RotateMask(play.MatrixFade.data(), play.CopyMatrixFade.data(), play.MatrixWidth,
                     play.MatrixHeight, play.Rotation);
}

void AllocateMatrices(TluPlay& play) {
  const auto width = static_cast<std::size_t>(play.MatrixWidth);
  const std::size_t cells = width * play.MatrixHeight;
  // No Proc means a mask transition, which uses the fade buffers too. Manual effects get no
  // matrix.
  if (!play.Proc || std::holds_alternative<TluProcFade>(*play.Proc)) {
    play.MatrixFade.resize(cells);
    if (!play.Proc || play.Rotation != vrNone) play.CopyMatrixFade.resize(cells);
    // LoadMask turns a mask once at the start, so composing the frames must not turn it again.
    const pixels::TTiledMatrix shape{nullptr,           play.MatrixWidth,
                                     play.MatrixHeight, play.Resolution,
                                     play.TileCount,    play.Proc ? play.Rotation : vrNone};
    play.AlphaLine.resize(pixels::ComposeSpace(shape));
  } else if (std::holds_alternative<TluProcSlide>(*play.Proc)) {
    play.MatrixSlide.resize(cells);
  }
}

}  // namespace

std::shared_ptr<TluPlay> MakePlay(const TluBitmap& source, const TluAnimationRec& animation,
                                  std::optional<TluProc> proc) {
  auto play = std::make_shared<TluPlay>();
  play->Proc = proc;
  play->Rotation = animation.GetRotation();
  play->Resolution = animation.GetResolution();
  play->TileCount = animation.GetTileCount();
  // The divisions round down and one cell is added to cover the rest at the edge: 640 pixels at
  // resolution 3 with 2 tiles give 640 / 3 / 2 + 1 = 107 columns. Neither divisor may be 0.
  play->MatrixWidth = source.GetWidth() / play->Resolution / play->TileCount + 1;
  play->MatrixHeight = source.GetHeight() / play->Resolution / play->TileCount + 1;

  play->ResultImage.SetSize(source.GetWidth(), source.GetHeight());
  play->ResultImage.Clear(0);  // The first touch of fresh memory would make the first frame late.
  try {
    AllocateMatrices(*play);
  } catch (const std::bad_alloc&) {
    throw EOutOfResources(L"Not enough memory for the transition");
  }
  // Has to follow AllocateMatrices, since it writes into the matrices without sizing them.
  if (!proc) LoadMask(*play, animation.GetBitmap());
  return play;
}

}  // namespace lumora
