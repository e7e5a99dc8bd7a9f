#pragma once

// One transition's state, and the routines that compose a frame of it.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_effect/animation_rec.h"
#include "engine/lu_effect/registry.h"

namespace lumora {

/// What a transition holds from its start to its stop. The settings are those of the start, so
/// that they always fit the matrices.
struct TluPlay {
  /// The effect's procedure; none for the mask effect.
  std::optional<TluProc> Proc;
  TluRotation Rotation = vrNone;
  int Resolution = 1;
  int TileCount = 1;

  int MatrixWidth = 0;
  int MatrixHeight = 0;
  /// The opacities of a frame. Under a turn, a fade effect's frame has them here only where the
  /// pixels cannot be composed in one pass.
  std::vector<std::uint8_t> MatrixFade;
  /// A fade effect's matrix before it is turned, or the mask effect's mask, already turned.
  std::vector<std::uint8_t> CopyMatrixFade;
  /// Working space: the opacities of one row of pixels, and the rows of cells turned at a time.
  std::vector<std::uint8_t> AlphaLine;
  std::vector<TluPointSlide> MatrixSlide;
  /// See TluMatrix::Memo.
  std::any Memo;
  /// The frame, as large as the source was at the start.
  TluBitmap ResultImage;
  /// Fired when the slot has stopped, for whatever reason. It must not raise.
  TEvent<> OnStop;
};

/// One of the engine's slots.
struct TluMultiAniRec {
  bool Animating = false;
  /// A frame is being composed, and has not returned yet.
  bool Drawing = false;
  /// The slot belongs to a control.
  bool Reserved = false;
  /// Milliseconds since the start.
  float CurTime = 0;

  TWeak<TluAnimationRec> Animation;
  TWeak<TluBitmap> SourceImage;
  /// Its alpha bytes are the frame routines' working space.
  TWeak<TluBitmap> DestImage;
  /// Null for the mask effect.
  TWeak<TluProcItem> ProcItem;
  TWeak<TCanvas> Canvas;
  int X = 0;
  int Y = 0;

  /// Null while the slot is stopped. A frame keeps it alive, in case it stops its own slot.
  std::shared_ptr<TluPlay> Play;
};

/// Everything that a play from `source` with these settings needs; without `proc`, by the mask.
LU_API std::shared_ptr<TluPlay> MakePlay(const TluBitmap& source, const TluAnimationRec& animation,
                                         std::optional<TluProc> proc);

/// Composes a whole frame of a started slot in its ResultImage: copies the source there, and goes
/// on with the routine below that suits the effect.
LU_API void CalcFrame(const TluMultiAniRec& multiRec, std::uint8_t percent);

/// Each of these turns the copy of the source in ResultImage into the frame. One does nothing to a
/// slot whose effect is of another kind: CalcFrameBitmap is for the mask effect.
LU_API void CalcFrameFade(const TluMultiAniRec& multiRec, std::uint8_t percent);
LU_API void CalcFrameSlide(const TluMultiAniRec& multiRec, std::uint8_t percent);
LU_API void CalcFrameManual(const TluMultiAniRec& multiRec, std::uint8_t percent);
LU_API void CalcFrameBitmap(const TluMultiAniRec& multiRec, std::uint8_t percent);

/// Stretches the source rectangle of `matrix`, whose rows are `wSrc` bytes long, over the
/// destination rectangle, into the alpha bytes of the `width` x `height` pixels at `bits`. Does
/// nothing unless both rectangles overlap those pixels, nor when `xSrc` or `ySrc` is negative.
LU_API void StretchAlphaRect(void* bits, int width, int height, int xDst, int yDst, int wDst,
                             int hDst, int xSrc, int ySrc, int wSrc, int hSrc,
                             const std::uint8_t* matrix);

}  // namespace lumora
