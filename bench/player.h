#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/lu_effect/frames.h"

namespace lumora::bench {

struct TSettings {
  const char* Name = "";
  TluRotation Rotation = vrNone;
  int Resolution = 1;
  int TileCount = 1;
};

/// The best milliseconds so far of the frames at 5, 10, ... 100 percent.
class TFrameTimes {
 public:
  static constexpr int Count = 20;

  TFrameTimes();
  void Note(int frame, double milliseconds);
  double Mean() const;
  double Worst() const;

 private:
  std::array<double, Count> FBest;
};

/// The registered names of all effects, and "Bitmap" for the mask effect.
std::vector<std::string> EffectNames();

/// Plays transitions between two Full HD pictures.
class TPlayer {
 public:
  TPlayer();
  /// Plays once from the start, with nothing left over from an earlier play.
  void Play(const std::string& effect, const TSettings& settings, TFrameTimes& times);

 private:
  TluBitmap FSource;
  TluBitmap FDest;
  TOwned<TluAnimationRec> FAnimation = CreateOwned<TluAnimationRec>();
};

}  // namespace lumora::bench
