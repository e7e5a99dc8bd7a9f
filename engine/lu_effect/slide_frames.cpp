// The frames of the effects that move the pictures: slide effects and manual ones.

#include <algorithm>
#include <cstddef>
#include <span>

#include "engine/lu_bitmap/kernels.h"
#include "engine/lu_effect/frames.h"
#include "engine/lu_utils/processor.h"
#include "engine/pixels/kernel_set.h"
#include "engine/pixels/rects.h"
#include "engine/pixels/slide_frame.h"
#include "engine/pixels/slide_runs.h"
#include "engine/pixels/stretch.h"
#include "host/core/scope_guard.h"

namespace lumora {
namespace {

/// Null unless the play's effect is of that kind.
template <class Proc>
Proc ProcOf(const TluPlay* play) {
  const Proc* const proc = play && play->Proc ? std::get_if<Proc>(&*play->Proc) : nullptr;
  return proc ? *proc : nullptr;
}

void ShowWhole(const TluBitmap& dest, TluBitmap& result) {
  const TRect area = dest.GetRect().Intersected(result.GetRect());
  pixels::Blit(pixels::Cropped(result.GetView(), area), pixels::Cropped(dest.GetView(), area),
               pixels::FastestKernels().LineVisible);
}

}  // namespace

void CalcFrameSlide(const TluMultiAniRec& multiRec, std::uint8_t percent) {
  // The effect may stop the slot, start it anew or free the image.
  const std::shared_ptr<TluPlay> play = multiRec.Play;
  const TWeak<TluBitmap> dest = multiRec.DestImage;
  const auto proc = ProcOf<TluProcSlide>(play.get());
  if (!proc) return;
  const TScopeGuard leaveMmx([] { EMMS(); });

  const std::span cells(play->MatrixSlide);
  const pixels::TSlideMatrix matrix{cells,          play->MatrixWidth, play->MatrixHeight,
                                    play->Rotation, play->Resolution,  play->TileCount};
  std::ranges::fill(std::as_writable_bytes(cells), std::byte{});
  proc({cells.data(), &play->Memo}, matrix.GetColumns(), matrix.GetRows(), percent);
  if (!dest) return;

  // Some cells of such a matrix cannot name themselves, yet the play must end on the destination.
  const bool tooLarge = std::max(matrix.Width, matrix.Height) - 1 > pixels::MaxSlideCoordinate;
  if (tooLarge && percent >= 100) {
    ShowWhole(*dest, play->ResultImage);
  } else {
    pixels::DrawSlide(matrix, dest->GetView(), play->ResultImage.GetView(), PixelAlphaBlendFunc);
  }
}

void CalcFrameManual(const TluMultiAniRec& multiRec, std::uint8_t percent) {
  const std::shared_ptr<TluPlay> play = multiRec.Play;  // The effect may stop the slot.
  const auto proc = ProcOf<TluProcManual>(play.get());
  TluBitmap* const dest = multiRec.DestImage;
  if (!proc || !dest || !multiRec.Animation) return;

  ClearAlphaFunc(dest->GetBits(), dest->GetWidth() * dest->GetHeight(), luTransparent);
  proc(play->ResultImage, *dest, *multiRec.Animation, percent);
}

}  // namespace lumora
