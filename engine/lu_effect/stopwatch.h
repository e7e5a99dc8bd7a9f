#pragma once

#include <cstdint>
#include <memory>

#include "engine/api.h"
#include "host/core/object.h"

namespace lumora {

using TluReadCounter = std::int64_t (*)();
/// Where every stopwatch reads the performance counter. Another clock may be put in its place.
LU_API extern TluReadCounter ReadCounterFunc;

/// A stopwatch over the performance counter.
class LU_API TluTimer : public TObject {
 public:
  TluTimer();

  void Start();
  void Stop();
  /// The seconds from Start to Stop, less the cost of reading the counter.
  long double GetElapsed() const;
  /// Counts per second.
  std::int64_t GetFrequency();
  /// Measures the cost of reading the counter.
  void CalibrateWindows();

  std::int64_t StartValue = 0;
  std::int64_t StopValue = 0;

 private:
  std::int64_t FFrequency = 1;
  std::int64_t FCalibrate = 0;
};

/// Starts the stopwatch, which is made first if there is none.
LU_API void StartTimer(std::unique_ptr<TluTimer>& timer);
/// Stops the stopwatch and gives its seconds; 0 if there is none.
LU_API float StopTimer(const std::unique_ptr<TluTimer>& timer);

}  // namespace lumora
