/*
 * Runs each TluBitmap operation many times over noise pictures and collects the fastest run under
 * a name, with a limit only where a pixman time serves as the measure. The draws share one source
 * bitmap whose flags add up, so their order matters.
 */
#include "bench/bitmap.h"

#include "bench/measure.h"
#include "engine/lu_bitmap.h"

namespace lumora::bench {

TResults MeasureBitmap(const TYardsticks& pixman) {
  TluBitmap source(FrameWidth, FrameHeight);
  TluBitmap frame(FrameWidth, FrameHeight);
  FillTranslucent(source.GetPixels());
  TResults results;
  const auto measure = [&](const std::string& name, auto work, std::optional<double> limit = {}) {
    // Filled once per measurement, so later runs work on what the earlier ones left.
    FillOpaque(frame.GetPixels());
    results.push_back({name, BestMilliseconds(work), limit});
  };

  const auto draw = [&] { source.Draw(frame, 0, 0); };
  measure("Draw, opaque", draw);
  source.SetTransparent(true);
  measure("Draw, colour key", draw);
  source.SetAlphaBlend(true);
  measure("Draw, alpha blend", draw, pixman.Over);

  measure("Clear", [&] { frame.Clear(0xFF336699); });
  measure("SetAlpha", [&] { frame.SetAlpha(128); });
  measure("ClearAlphaFunc",
          [&] { ClearAlphaFunc(frame.GetBits(), FrameWidth * FrameHeight, luTransparent); });
  for (const int radius : {9, 50}) {
    measure(
        "Blur, radius " + std::to_string(radius), [&] { Blur(frame, radius); },
        3 * pixman.MaskedComposite);
  }
  return results;
}

}  // namespace lumora::bench
