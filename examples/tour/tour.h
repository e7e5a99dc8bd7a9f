#pragma once

#include <filesystem>
#include <functional>
#include <source_location>
#include <string>

#include "host/core/handle.h"
#include "host/ui/form.h"
#include "host/ui/timer.h"
#include "tests/support/input.h"

namespace examples {

using namespace lumora::host;

/// Plays a user: runs a script that works the program with the real mouse and keyboard.
///
/// The script has a stack of its own and never handles a message. Whenever it waits, the program
/// runs on, and a timer resumes the script from whichever message loop is running by then. So a
/// click returns even if it has opened a dialog or started a transition, and the script can go on
/// to click or take a screenshot in the middle of that. The routines of tests/support/input.h and
/// pump.h wait in the same way.
class TTour : TImmovable {
 public:
  using TScript = std::function<void()>;

  /// The script starts when messages are next handled. Its end ends the application: with exit
  /// code 0, or with 1 if it or the program has raised an exception.
  TTour(TCustomForm& form, std::filesystem::path folder, TScript script);
  ~TTour();

  static void Click(const TControl& control);
  /// Clicks a point in the control's client coordinates.
  static void Click(const TControl& control, TPoint point);
  static void Hover(const TControl& control);
  /// Waits until `condition` holds; the tour fails if it never does.
  static void Expect(const std::function<bool()>& condition,
                     std::source_location caller = std::source_location::current());
  /// Saves what the screen shows of the form at this moment, under the next number and `name`.
  void Screenshot(std::wstring_view name);
  /// The same for the place of another form.
  void Screenshot(std::wstring_view name, TCustomForm& form);
  /// Saves what the screen shows of `area` as components/NAME: a picture of one component, which
  /// the documents show.
  void Picture(std::wstring_view name, const TRect& area) const;
  /// Where a control lies on the screen, with `margin` pixels more on each side.
  static TRect Around(const TControl& control, int margin = 0);

 private:
  struct TDeleteFiber {
    void operator()(void* fiber) const { DeleteFiber(fiber); }
  };

  static void CALLBACK Play(void* tour);
  static void Fail(const char* reason);
  void Resume();
  void Pause();

  TWeak<TCustomForm> FForm;
  std::filesystem::path FFolder;
  TScript FScript;
  TOwned<TTimer> FTimer;
  TUniqueHandle<void*, TDeleteFiber> FScriptFiber;
  void* FProgramFiber = nullptr;
  int FScreenshots = 0;
  bool FPlaying = false;
};

}  // namespace examples
