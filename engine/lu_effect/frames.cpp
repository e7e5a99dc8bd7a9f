// The choice among the frame routines, and the two of them that blend through a matrix.

#include "engine/lu_effect/frames.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/lu_bitmap/kernels.h"
#include "engine/pixels/cells.h"
#include "engine/pixels/fade.h"
#include "engine/pixels/kernel_set.h"
#include "engine/pixels/rounding.h"

namespace lumora {
namespace {

/// Fills the cells of FrameMatrix with the opacities of one frame.
using TFillMatrix = void (*)(TluPlay& play, std::uint8_t percent);

/// Whether the frames of `play` are filled in the effect's own orientation.
bool FillsTurned(const TluPlay& play) { return play.Proc && play.Rotation != vrNone; }

/// The opacities of the frame: a fade effect's are turned only as the pixels need them.
pixels::TTiledMatrix FrameMatrix(const TluPlay& play) {
  const bool turned = FillsTurned(play);
  return {(turned ? play.CopyMatrixFade : play.MatrixFade).data(),
          play.MatrixWidth,
          play.MatrixHeight,
          play.Resolution,
          play.TileCount,
          turned ? play.Rotation : vrNone};
}

void FillByProc(TluPlay& play, std::uint8_t percent) {
  std::vector<std::uint8_t>& cells = FillsTurned(play) ? play.CopyMatrixFade : play.MatrixFade;
  int width = play.MatrixWidth;
  int height = play.MatrixHeight;
  if (pixels::IsQuarterTurn(play.Rotation)) std::swap(width, height);
  std::fill(cells.begin(), cells.end(), std::uint8_t{0});
  std::get<TluProcFade>(play.Proc.value())({cells.data(), &play.Memo}, width, height, percent);
}

void FillByMask(TluPlay& play, std::uint8_t percent) {
  const int offset = std::min(pixels::MulDiv(510, percent, 100) - 255, 255);
  pixels::FastestKernels().OffsetCells(play.CopyMatrixFade.data(), play.MatrixFade.data(),
                                       static_cast<int>(play.CopyMatrixFade.size()), offset);
}

/// Whether the one pass of ComposeFade stands for the kernels that are installed.
bool HasUsualKernels() {
  const pixels::TKernelSet& usual = pixels::FastestKernels();
  return LineAlphaBlendFunc == usual.MmxLineAlphaBlend && ClearAlphaFunc == usual.ClearAlpha;
}

/// Whether drawing `image` makes `result` a copy of it.
bool Replaces(const TluBitmap& image, const TluBitmap& result) {
  return !image.GetAlphaBlend() && !image.GetTransparent() && image.GetRect() == result.GetRect();
}

/// The matrix turned whole, into MatrixFade, for the routines that take it as it stands.
pixels::TTiledMatrix Settled(TluPlay& play, pixels::TTiledMatrix matrix) {
  if (matrix.Turn == vrNone) return matrix;
  pixels::RotateCells(matrix.Cells, play.MatrixFade.data(), matrix.Width, matrix.Height,
                      matrix.Turn);
  matrix.Cells = play.MatrixFade.data();
  matrix.Turn = vrNone;
  return matrix;
}

/// Blends `dest` into the result image through FrameMatrix; draws `source` there first, if given.
void BlendThroughMatrix(TluPlay& play, const TluBitmap* source, TluBitmap& dest) {
  TluBitmap& result = play.ResultImage;
  const pixels::TTiledMatrix matrix = FrameMatrix(play);
  const bool onePass = HasUsualKernels() && dest.GetRect() == result.GetRect();
  const bool readsSource = onePass && source && Replaces(*source, result);
  if (source && !readsSource) source->Draw(result, 0, 0);

  dest.SetAlphaBlend(true);
  if (onePass) {
    const TluBitmap& under = readsSource ? *source : result;
    pixels::ComposeFade(dest.GetView(), under.GetView(), result.GetView(), matrix, play.AlphaLine);
  } else {
    pixels::TileAlpha(dest.GetView(), Settled(play, matrix));
    ClearAlphaFunc(dest.GetBits(), dest.GetWidth() * dest.GetHeight(), luTransparent);
    dest.Draw(result, 0, 0);
  }
}

/// Whether the play has the matrices that `fill` works on: a mask, or a fade effect's.
bool Fits(const TluPlay& play, TFillMatrix fill) {
  if (fill == FillByMask) return !play.Proc;
  return play.Proc && std::holds_alternative<TluProcFade>(*play.Proc);
}

/// Holds on to what it needs of the slot: an effect may stop that, or free the images.
void Compose(const TluMultiAniRec& multiRec, TFillMatrix fill, std::uint8_t percent,
             bool drawSource) {
  const std::shared_ptr<TluPlay> play = multiRec.Play;
  if (!play || !Fits(*play, fill)) return;
  const TWeak<TluBitmap> source = drawSource ? multiRec.SourceImage.Get() : nullptr;
  const TWeak<TluBitmap> dest = multiRec.DestImage;
  fill(*play, percent);
  if (dest) BlendThroughMatrix(*play, source, *dest);
}

/// Empty if a side is not positive, or the far corner has no coordinates.
TRect RectOfSize(int x, int y, int width, int height) {
  constexpr int Limit = std::numeric_limits<int>::max();
  if (width <= 0 || height <= 0 || x > Limit - width || y > Limit - height) return {};
  return {x, y, x + width, y + height};
}

}  // namespace

void CalcFrame(const TluMultiAniRec& multiRec, std::uint8_t percent) {
  if (!multiRec.Play || !multiRec.SourceImage) return;
  const std::optional<TluProc> proc = multiRec.Play->Proc;
  if (!proc || std::holds_alternative<TluProcFade>(*proc)) {
    Compose(multiRec, proc ? FillByProc : FillByMask, percent, /*drawSource=*/true);
    return;
  }
  multiRec.SourceImage->Draw(multiRec.Play->ResultImage, 0, 0);
  if (std::holds_alternative<TluProcSlide>(*proc)) {
    CalcFrameSlide(multiRec, percent);
  } else {
    CalcFrameManual(multiRec, percent);
  }
}

void CalcFrameFade(const TluMultiAniRec& multiRec, std::uint8_t percent) {
  Compose(multiRec, FillByProc, percent, /*drawSource=*/false);
}

void CalcFrameBitmap(const TluMultiAniRec& multiRec, std::uint8_t percent) {
  Compose(multiRec, FillByMask, percent, /*drawSource=*/false);
}

void StretchAlphaRect(void* bits, int width, int height, int xDst, int yDst, int wDst, int hDst,
                      int xSrc, int ySrc, int wSrc, int hSrc, const std::uint8_t* matrix) {
  pixels::StretchAlpha({static_cast<TluColor*>(bits), width, height},
                       RectOfSize(xDst, yDst, wDst, hDst), RectOfSize(xSrc, ySrc, wSrc, hSrc),
                       matrix);
}

}  // namespace lumora
