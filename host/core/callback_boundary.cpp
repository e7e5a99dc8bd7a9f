/*
 * Routes exceptions caught at the system's edge to the innermost carrier or to the reporter.
 * Carriers form a stack through FOuter, so they must be destroyed in reverse order of their
 * making.
 */
#include "host/core/callback_boundary.h"

#include <utility>

#include "host/core/win32.h"

namespace lumora::host {
namespace {

TExceptionReporter Reporter = nullptr;
TExceptionCarrier* InnermostCarrier = nullptr;

}  // namespace

void SetExceptionReporter(TExceptionReporter reporter) { Reporter = reporter; }

void ReportCurrentException() noexcept {
  try {
    // Without a reporter this lands in the handler below.
    if (!Reporter) throw;
    Reporter(std::current_exception());
  } catch (...) {
    OutputDebugStringW(L"Lumora: an exception could not be reported.\n");
  }
}

TExceptionCarrier::TExceptionCarrier(TMode mode)
    : FMode(mode), FOuter(std::exchange(InnermostCarrier, this)) {}

TExceptionCarrier::~TExceptionCarrier() { InnermostCarrier = FOuter; }

void TExceptionCarrier::TakeCurrentException() noexcept {
  TExceptionCarrier* const carrier = InnermostCarrier;
  // A carrier keeps only the first exception; later ones are reported at once.
  if (carrier && carrier->FMode == TMode::Carry && !carrier->FKept) {
    carrier->FKept = std::current_exception();
  } else {
    ReportCurrentException();
  }
}

void TExceptionCarrier::Rethrow() {
  // Emptied before raising, so a second call raises nothing.
  if (FKept) std::rethrow_exception(std::exchange(FKept, nullptr));
}

}  // namespace lumora::host
