/*
 * Runs the script and the program as two fibers of one thread, so only one of them runs at a time
 * and their shared fields need no lock. A timer tick calls Resume, which switches to the script; a
 * wait in the script reaches Pause through the replaced pump and switches back into Resume.
 * Failures on either side end in Fail, which stops the application with exit code 1.
 */
#include "examples/tour/tour.h"

#include <cstdio>

#include "host/core/callback_boundary.h"
#include "host/core/exceptions.h"
#include "host/ui/application.h"
#include "tests/support/pump.h"
#include "tests/support/screen.h"

namespace examples {

namespace {

namespace robot = lumora::test;

// Integer division rounds down: a client area of 101 by 40 gives (50, 20).
TPoint MiddleOf(const TControl& control) {
  return {control.GetClientWidth() / 2, control.GetClientHeight() / 2};
}

}  // namespace

TTour::TTour(TCustomForm& form, std::filesystem::path folder, TScript script)
    : FForm(&form),
      FFolder(std::move(folder)),
      FScript(std::move(script)),
      FTimer(CreateOwned<TTimer>()),
      FScriptFiber(CreateFiber(0, &Play, this)),
      FProgramFiber(ConvertThreadToFiber(nullptr)) {
  // Creating the script's fiber does not start it; Play first runs when a timer tick reaches
  // Resume, after this constructor is done. The thread must itself have become a fiber by then, or
  // it could not switch to another.
  if (!FScriptFiber || !FProgramFiber) throw EOutOfResources(L"Cannot start the tour");
  FTimer->SetInterval(USER_TIMER_MINIMUM);
  FTimer->OnTimer = [this](TObject*) { Resume(); };
  Application().OnException = [](TObject*, const Exception& error) { Fail(error.what()); };
  robot::ReplacePump([this] { Pause(); });
}

TTour::~TTour() {
  // The pump must stop calling Pause before this object goes. The script's fiber is deleted later,
  // with the members, while the program's own stack is running.
  robot::ReplacePump({});
  ConvertFiberToThread();
}

void CALLBACK TTour::Play(void* tour) {
  TTour& self = *static_cast<TTour*>(tour);
  try {
    std::filesystem::create_directories(self.FFolder);
    self.FScript();
    // The program may have failed while the script went on. The check leaves that earlier
    // termination, with its exit code 1, as it is.
    if (!Application().GetTerminated()) Application().Terminate();
  } catch (const std::exception& error) {
    Fail(error.what());
    // The screenshot can raise too, for one when the form is gone, and nothing above this frame
    // could catch that.
    ReportExceptions([&] { self.Screenshot(L"failure"); });
  }
  for (;;) self.Pause();  // Returning from a fiber would end the thread.
}

void TTour::Fail(const char* reason) {
  std::fprintf(stderr, "The tour failed: %s\n", reason);
  Application().Terminate(1);
}

void TTour::Resume() {
  if (FPlaying) return;  // The script has itself called something that handles messages.
  const TScopedValue playing(FPlaying, true);
  // The interval starts afresh afterwards, so that a slow step cannot starve the program.
  FTimer->SetEnabled(false);
  // Comes back when the script next calls Pause; until then FPlaying turns away nested ticks.
  SwitchToFiber(FScriptFiber.Get());
  // Once the application is terminated the timer stays off, and the script is not resumed by it
  // again.
  FTimer->SetEnabled(!Application().GetTerminated());
}

void TTour::Pause() { SwitchToFiber(FProgramFiber); }

void TTour::Click(const TControl& control) { Click(control, MiddleOf(control)); }

void TTour::Click(const TControl& control, TPoint point) {
  robot::Click(control.ClientToScreen(point));
}

void TTour::Hover(const TControl& control) {
  robot::MoveMouse(control.ClientToScreen(MiddleOf(control)));
}

void TTour::Expect(const std::function<bool()>& condition, std::source_location caller) {
  robot::PumpUntil(condition, caller);
}

void TTour::Screenshot(std::wstring_view name) {
  if (!FForm) throw EInvalidOperation(L"The form is gone");
  Screenshot(name, *FForm);
}

void TTour::Screenshot(std::wstring_view name, TCustomForm& form) {
  ++FScreenshots;
  // The 9th picture gets "09" and the 10th "10", so the files sort in the order taken up to 99.
  const std::wstring number = (FScreenshots < 10 ? L"0" : L"") + std::to_wstring(FScreenshots);
  robot::CaptureClient(form.GetHandle())
      .Save(FFolder / (number + L'-' + std::wstring(name) + L".bmp"));
}

void TTour::Picture(std::wstring_view name, const TRect& area) const {
  const std::filesystem::path folder = FFolder / L"components";
  std::filesystem::create_directories(folder);
  robot::CaptureScreen(area).Save(folder / (std::wstring(name) + L".bmp"));
}

TRect TTour::Around(const TControl& control, int margin) {
  // The client rectangle starts at (0, 0), so moving it by the screen position of that point
  // places it. A 100 by 20 control at (300, 200) with margin 5 gives (295, 195) to (405, 225).
  return control.GetClientRect().Moved(control.ClientToScreen({})).Inflated(margin, margin);
}

}  // namespace examples
