#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/ui/application.h"
#include "host/ui/timer.h"
#include "tests/support/support.h"

namespace lumora::test {

/// The middle of a control, on the screen.
inline host::TPoint CenterOf(const host::TControl& control) {
  return control.ClientToScreen({control.GetClientWidth() / 2, control.GetClientHeight() / 2});
}

/// What the screen shows where a control's client area is.
inline TScreenshot CaptureClient(const host::TControl& control) {
  return CaptureScreen(control.GetClientRect().Moved(control.ClientToScreen({})));
}

/// A test with a form of 400 x 300, not yet shown, and the mouse out of its way. An exception that
/// reaches the application fails the test, unless the test takes it with TakeReported.
class TFormFixture : public testing::Test {
 protected:
  TFormFixture() : FOuterHandler(host::Application().OnException) {
    host::Application().OnException = [this](host::TObject*, const host::Exception& exception) {
      FReported.emplace_back(exception.what());
    };
    MoveMouseAway();
    PlaceForm();
  }
  ~TFormFixture() override {
    Form.Reset();
    Pump();
    host::Application().OnException = FOuterHandler;
    EXPECT_THAT(FReported, testing::IsEmpty());
  }

  void PlaceForm() {
    Form->SetBounds(100, 100, 0, 0);
    Form->SetClientWidth(400);
    Form->SetClientHeight(300);
  }

  /// Makes a control that the form owns, on the form unless another parent is given.
  template <class T>
  T* Add(const host::TRect& bounds, host::TWinControl* parent = nullptr) {
    T* const control = host::Create<T>(Form.Get());
    control->SetBoundsRect(bounds);
    control->SetParent(parent ? parent : Form.Get());
    return control;
  }

  /// Shows the form, and waits until it is active and painted.
  void ShowForm() {
    Form->Show();
    SetForegroundWindow(Form->GetHandle());
    PumpUntil([this] { return GetActiveWindow() == Form->GetHandle(); });
    Pump();
  }

  /// Runs `action` once, from whichever loop pumps next.
  static void Later(const std::function<void()>& action) {
    auto* const timer = host::Create<host::TTimer>(&host::Application());
    timer->SetInterval(1);
    timer->OnTimer = [timer, action](host::TObject*) {
      timer->Free();
      action();
    };
  }

  static void MoveMouseAway() { MoveMouse({5, 5}); }
  /// The messages of the exceptions that have reached the application since the last call.
  std::vector<std::string> TakeReported() { return std::exchange(FReported, {}); }

  /// A handler for any event, which writes `entry` into the log.
  auto Logs(const std::string& entry) {
    return [this, entry](auto&&...) { Log.push_back(entry); };
  }
  std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

  host::TOwned<host::TForm> Form = host::CreateOwned<host::TForm>();
  std::vector<std::string> Log;

 private:
  host::TExceptionEvent FOuterHandler;  // That of the program's main, which fails the test.
  std::vector<std::string> FReported;
};

}  // namespace lumora::test
