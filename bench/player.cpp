/*
 * Steps through an effect's transition and keeps the fastest time seen for each frame position. A
 * TPlayer holds two pictures and one animation that successive plays reuse, so Play sets the
 * varying options again before it times a frame. The times gather in the caller's TFrameTimes over
 * repeated plays.
 */
#include "bench/player.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "bench/measure.h"
#include "host/core/text.h"

namespace lumora::bench {
namespace {

constexpr const char* MaskEffect = "Bitmap";

// An empty result stands for the mask effect, which is not looked up in ProcList.
std::optional<TluProc> ProcOf(const std::string& effect) {
  if (effect == MaskEffect) return {};
  const TluProcItem* item = ProcList->GetProcs(FromUtf8(effect));
  if (!item) throw Exception(L"No effect is named " + FromUtf8(effect));
  return item->GetProc();
}

}  // namespace

// Infinity loses to the first real time. It also puts the mean of unplayed times above any finite
// limit, which MeasureSlowdown needs to start its first play.
TFrameTimes::TFrameTimes() { FBest.fill(std::numeric_limits<double>::infinity()); }

void TFrameTimes::Note(int frame, double milliseconds) {
  FBest.at(frame) = std::min(FBest.at(frame), milliseconds);
}

double TFrameTimes::Mean() const { return std::reduce(FBest.begin(), FBest.end()) / Count; }

double TFrameTimes::Worst() const { return std::ranges::max(FBest); }

std::vector<std::string> EffectNames() {
  std::vector<std::string> names;
  for (const TluProcItem* item : *ProcList) {
    // Indexed by the item's kind, so the order here must follow the values of the kinds.
    const std::array prefixes = {SFade, SSlide, SManual};
    names.push_back(ToUtf8(item->GetName().substr(prefixes.at(item->GetKind()).size())));
  }
  names.emplace_back(MaskEffect);
  return names;
}

TPlayer::TPlayer() : FSource(FrameWidth, FrameHeight), FDest(FrameWidth, FrameHeight) {
  FillOpaque(FSource.GetPixels());
  FillTranslucent(FDest.GetPixels());

  // Noise, so that the mask effect finds no runs to pass over.
  TluBitmap mask(FrameWidth, FrameHeight);
  FillOpaque(mask.GetPixels());
  mask.AssignTo(FAnimation->GetBitmap());
}

void TPlayer::Play(const std::string& effect, const TSettings& settings, TFrameTimes& times) {
  FAnimation->SetRotation(settings.Rotation);
  FAnimation->SetResolution(settings.Resolution);
  FAnimation->SetTileCount(settings.TileCount);
  // Replaces the translucent alpha that the constructor's noise put into this picture.
  FDest.SetAlpha(255);
  FDest.SetAlphaBlend(false);

  TluMultiAniRec slot;
  slot.Animation = FAnimation.Get();
  slot.SourceImage = &FSource;
  slot.DestImage = &FDest;
  // Prepared before the clock starts, so only CalcFrame is timed.
  slot.Play = MakePlay(FSource, *FAnimation, ProcOf(effect));
  for (int frame = 0; frame < TFrameTimes::Count; ++frame) {
    const auto percent = static_cast<std::uint8_t>((frame + 1) * 100 / TFrameTimes::Count);
    times.Note(frame, BestMilliseconds([&] { CalcFrame(slot, percent); }, 1));
  }
}

}  // namespace lumora::bench
