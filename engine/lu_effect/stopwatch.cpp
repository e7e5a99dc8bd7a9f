/*
 * Measures time as the difference of two counter readings, less the calibrated cost of a reading,
 * divided by the counter's frequency.
 */
#include "engine/lu_effect/stopwatch.h"

#include "host/core/win32.h"

namespace lumora {
namespace {

std::int64_t ReadPerformanceCounter() {
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

}  // namespace

TluReadCounter ReadCounterFunc = ReadPerformanceCounter;

TluTimer::TluTimer() {
  CalibrateWindows();
  GetFrequency();
}

void TluTimer::Start() { StartValue = ReadCounterFunc(); }

void TluTimer::Stop() { StopValue = ReadCounterFunc(); }

long double TluTimer::GetElapsed() const {
  // Readings of 1000 and 6010 with a calibration of 10 and a frequency of 10000 give 5000 / 10000
  // = 0.5 seconds.
  return static_cast<long double>(StopValue - StartValue - FCalibrate) / FFrequency;
}

std::int64_t TluTimer::GetFrequency() {
  LARGE_INTEGER frequency{};
  // A failed query keeps the former value, at first 1, so GetElapsed does not divide by 0.
  if (QueryPerformanceFrequency(&frequency)) FFrequency = frequency.QuadPart;
  return FFrequency;
}

void TluTimer::CalibrateWindows() {
  // Overwrites StartValue and StopValue, so a measurement in progress is lost.
  Start();
  Stop();
  FCalibrate = StopValue - StartValue;
}

void StartTimer(std::unique_ptr<TluTimer>& timer) {
  if (!timer) timer = std::make_unique<TluTimer>();
  timer->Start();
}

float StopTimer(const std::unique_ptr<TluTimer>& timer) {
  if (!timer) return 0;
  timer->Stop();
  return static_cast<float>(timer->GetElapsed());
}

}  // namespace lumora
