#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/pixels/effects/edge.h"

namespace lumora::pixels {

/// What a step map is made for.
struct TStepMapKey {
  TShape Shape = nullptr;
  TFadeGrid Grid;
  int Steps = 0;  ///< At 100 percent.
};

/// Remembers for each cell the last step of a sweep that covered it, so that a play draws each step
/// only once. 16-bit stamps tell all steps apart. 8-bit ones stand for groups of steps, which is
/// enough where all steps have one shade, and touches half the memory.
template <class Stamp>
class TStepMap {
 public:
  static constexpr int MaxStamp = std::numeric_limits<Stamp>::max() / sizeof(Stamp);

  /// Of a symmetric sweep only the rows down to the centre are kept.
  TStepMap(const TStepMapKey& key, bool symmetric);

  bool IsFor(const TStepMapKey& key) const;

  /// Writes every cell of a frame, and returns the step from which the sweep must be drawn over it:
  /// in a frame that goes back, later steps have hidden some cells of the last few.
  int Paint(const TSweep& sweep, const TShades& shades, std::uint8_t* cells);

 private:
  int StampOf(int step) const { return step / FStepsPerStamp + 1; }
  void Extend(const TSweep& sweep);
  void Shade(Stamp newest, const TShades& shades, std::uint8_t* cells) const;

  TStepMapKey FKey;
  bool FSymmetric;
  int FWidth;
  int FHeight;
  int FStepsPerStamp;
  std::vector<Stamp> FStamps;  ///< 0 where no step has been.
  int FNextStep = 0;
  int FLongestGap = 0;  ///< Between two successive stamps of one cell.
};

}  // namespace lumora::pixels
