#pragma once

#include "engine/lu_ani.h"
#include "examples/gallery/common.h"
#include "examples/tour/tour.h"

namespace gallery {

/// A tour that can also wait for transitions.
class TTour : public examples::TTour {
 public:
  TTour(TCustomForm& form, std::filesystem::path folder, const std::function<void(TTour&)>& script)
      : examples::TTour(form, std::move(folder), [this, script] { script(*this); }) {}

  /// Waits for a transition to start, and then until it is well under way. Give it a long Time.
  static void ExpectMidTransition(std::source_location caller = std::source_location::current());
  static void ExpectTransitionsEnded(std::source_location caller = std::source_location::current());
  /// Runs `start`, which sets `animation` off, slows that down and runs `action` half way.
  /// Returns when the animation has removed its cover.
  static void AtMidway(lumora::TluAnimation& animation, const std::function<void()>& start,
                       const std::function<void()>& action);
  /// AtMidway with a screenshot for the action.
  void ScreenshotMidway(std::wstring_view name, lumora::TluAnimation& animation,
                        const std::function<void()>& start);
};

}  // namespace gallery
