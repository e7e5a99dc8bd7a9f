#pragma once

#include <functional>
#include <string>

#include "host/core/exceptions.h"
#include "host/ui/form.h"

namespace lumora::host {

using TExceptionEvent = TEvent<TObject*, const Exception&>;

/// The program's message loop, and the owner of its forms.
class LU_HOST_API TApplication : public TComponent {
  LU_CLASS
 public:
  /// Gets the exceptions that have no caller to go to. Without a handler they are shown in a box.
  TExceptionEvent OnException;

  /// Makes a form that the application owns; the first one is the main form.
  template <class T>
  T* CreateForm() {
    T* const form = Create<T>(this);
    if (!FMainForm) FMainForm = form;
    return form;
  }
  TCustomForm* GetMainForm() const { return FMainForm; }

  /// Shows the main form and handles messages until a quit request, which it consumes; then frees
  /// all that the application owns. Gives the request's exit code.
  int Run();
  /// Requests the end of Run, and of every wait inside it.
  void Terminate(int exitCode = 0);
  /// Whether a quit request has been seen that Run has not yet consumed.
  bool GetTerminated() const { return FTerminated; }

  /// Handles the messages that are waiting. A quit request among them stays pending.
  void ProcessMessages();
  /// Handles messages, sleeping between them, while `condition` holds and no quit is requested.
  /// The condition is asked again after each message, and every ConditionInterval milliseconds
  /// while none comes, so that a wait on what only time changes ends that soon after its end.
  void PumpWhile(const std::function<bool()>& condition);
  /// The longest sleep of PumpWhile, in milliseconds: a tick of a timer of 50 a second, such as
  /// drives animations.
  static constexpr DWORD ConditionInterval = 20;

  /// Hands an exception to OnException, or shows it.
  void HandleException(const std::exception_ptr& exception);

  /// Forgets the main form as it goes: a reference to a freed one would keep what tells that it is
  /// gone, for as long as the program runs.
  void Notification(TComponent& component, TOperation operation) override;

 private:
  /// PumpWhile, sleeping at most `wait` milliseconds at a time.
  void Loop(const std::function<bool()>& condition, DWORD wait);
  /// Takes one message from the queue; false when there was none.
  bool PumpOne();
  void KeepQuitPending() const;
  void ShowException(const Exception& exception);

  TWeak<TCustomForm> FMainForm;
  int FExitCode = 0;
  bool FTerminated = false;
  bool FShowingException = false;
};

/// The one application object, which is never freed.
LU_HOST_API TApplication& Application();

}  // namespace lumora::host
