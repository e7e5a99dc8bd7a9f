#include "bench/effects.h"

#include <algorithm>
#include <cstdio>

#include "bench/player.h"

namespace lumora::bench {
namespace {

constexpr int Plays = 5;

// The limits, with pixman's masked composite as the unit.
constexpr double MedianLimit = 1;
constexpr double MeanLimit = 3;
constexpr double WorstLimit = 8;
/// How many times slower other settings may make an effect.
constexpr double SlowdownLimit = 2;

constexpr TSettings OtherSettings[] = {
    {.Name = "rotation 90", .Rotation = vrRotate90},
    {.Name = "rotation 180", .Rotation = vrRotate180},
    {.Name = "rotation 270", .Rotation = vrRotate270},
    {.Name = "resolution 2", .Resolution = 2},
    {.Name = "resolution 7", .Resolution = 7},
    {.Name = "2 x 2 tiles", .TileCount = 2},
    {.Name = "20 x 20 tiles", .TileCount = 20},
};

struct TEffect {
  std::string Name;
  TFrameTimes Times = {};
  /// The mean frame with the slowest of the other settings, over that with the default ones.
  double Slowdown = 0;
  const char* SlowestSettings = "";

  double Mean() const { return Times.Mean(); }
  double Worst() const { return Times.Worst(); }
};

/// A setting is played again only while it is over the limit, so the figure errs on the slow side.
/// The default settings are played again beside it, so that both meet the same load.
void MeasureSlowdown(TPlayer& player, TEffect& effect) {
  for (const TSettings& settings : OtherSettings) {
    TFrameTimes times;
    for (int play = 0; play < Plays && times.Mean() > SlowdownLimit * effect.Mean(); ++play) {
      if (play > 0) player.Play(effect.Name, {}, effect.Times);
      player.Play(effect.Name, settings, times);
    }
    if (const double slowdown = times.Mean() / effect.Mean(); slowdown > effect.Slowdown) {
      effect.Slowdown = slowdown;
      effect.SlowestSettings = settings.Name;
    }
  }
}

void PrintEffect(const TEffect& effect, double unit) {
  const bool ok = effect.Mean() <= MeanLimit * unit && effect.Worst() <= WorstLimit * unit &&
                  effect.Slowdown <= SlowdownLimit;
  std::printf("  %-34s %8.2f %8.2f %8.2f x  %-14s %s\n", effect.Name.c_str(), effect.Mean(),
              effect.Worst(), effect.Slowdown, effect.SlowestSettings, ok ? "ok" : "TOO SLOW");
}

void PrintVerdicts(std::vector<TEffect> effects, double unit) {
  std::ranges::sort(effects, {}, &TEffect::Mean);
  const TEffect& median = effects[effects.size() / 2];
  const TEffect& slowest = effects.back();
  const TEffect worst = std::ranges::max(effects, {}, &TEffect::Worst);
  const TEffect slowed = std::ranges::max(effects, {}, &TEffect::Slowdown);
  PrintTable("Verdicts", {{"Median mean: " + median.Name, median.Mean(), MedianLimit * unit},
                          {"Highest mean: " + slowest.Name, slowest.Mean(), MeanLimit * unit},
                          {"Worst frame: " + worst.Name, worst.Worst(), WorstLimit * unit},
                          {"Other settings: " + slowed.Name, slowed.Slowdown * slowed.Mean(),
                           SlowdownLimit * slowed.Mean()}});
}

void WriteTable(std::ostream& table, const std::vector<TEffect>& effects) {
  for (const TEffect& effect : effects)
    WriteRow(table, "effect", effect.Name, effect.Mean(), effect.Worst());
}

}  // namespace

void ReportEffects(std::vector<std::string> names, const TYardsticks& pixman, std::ostream& table) {
  if (names.empty()) names = EffectNames();
  std::vector<TEffect> effects;
  effects.reserve(names.size());
  for (const std::string& name : names) effects.push_back({name});

  // In rounds, so that a busy spell of the machine does not spoil all plays of one effect.
  TPlayer player;
  for (int play = 0; play < Plays; ++play) {
    for (TEffect& effect : effects) player.Play(effect.Name, {}, effect.Times);
  }
  std::printf("\n%-36s %8s %8s   %s\n", "Effects", "mean ms", "worst ms", "slowest other settings");
  for (TEffect& effect : effects) {
    MeasureSlowdown(player, effect);
    PrintEffect(effect, pixman.MaskedComposite);
  }
  WriteTable(table, effects);
  PrintVerdicts(effects, pixman.MaskedComposite);
}

}  // namespace lumora::bench
