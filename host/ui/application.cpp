#include "host/ui/application.h"

#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/core/text.h"
#include "host/ui/control_canvas.h"
#include "host/ui/host_classes.h"

namespace lumora::host {
namespace {

/// Whether the window that has the focus keeps this key for itself.
bool WantsKey(MSG& msg) {
  const LRESULT wanted = Send(msg.hwnd, WM_GETDLGCODE, msg.wParam, AsLParam(&msg));
  if (msg.message == WM_CHAR) return (wanted & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) != 0;
  return (wanted & (msg.wParam == VK_TAB ? DLGC_WANTTAB : DLGC_WANTALLKEYS)) != 0;
}

/// Offers Tab, Enter, Escape and accelerators to the form; true when it took the key.
bool IsDialogKey(MSG& msg) {
  const bool isKey = msg.message == WM_KEYDOWN &&
                     (msg.wParam == VK_TAB || msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE);
  if (!isKey && msg.message != WM_CHAR && msg.message != WM_SYSCHAR) return false;
  if (msg.message != WM_SYSCHAR && WantsKey(msg)) return false;
  const TWinControl* const control = FindEnclosingControl(msg.hwnd);
  TCustomForm* const form = control ? GetParentForm(*control) : nullptr;
  if (!form) return false;
  return isKey ? form->Perform(CM_DIALOGKEY, msg.wParam, msg.lParam) != 0
               : form->Broadcast(CM_DIALOGCHAR, msg.wParam, msg.lParam) != 0;
}

void Dispatch(MSG& msg) {
  if (IsDialogKey(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

/// Runs when the library is loaded, before any program that uses it.
[[maybe_unused]] const bool StartedUp = [] {
  SetExceptionReporter([](const std::exception_ptr& e) { Application().HandleException(e); });
  RegisterHostClasses();
  return true;
}();

}  // namespace

const TClassInfo& TApplication::Class() {
  static const auto info = DescribeClass<TApplication, TComponent>(L"TApplication");
  return info;
}

int TApplication::Run() {
  if (FMainForm) FMainForm->Show();
  // Only a message can end it.
  Loop([] { return true; }, INFINITE);
  for (std::vector owned = Snapshot(GetComponents()); !owned.empty(); owned.pop_back()) {
    if (owned.back()) owned.back()->Free();
  }
  while (PumpOne()) {
    // The pending quit request is among the last messages.
  }
  FTerminated = false;
  return std::exchange(FExitCode, 0);
}

void TApplication::Notification(TComponent& component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && &component == FMainForm.Get()) FMainForm = nullptr;
}

void TApplication::Terminate(int exitCode) {
  FTerminated = true;
  FExitCode = exitCode;
  KeepQuitPending();
}

void TApplication::ProcessMessages() {
  while (PumpOne()) {
  }
  KeepQuitPending();
}

void TApplication::PumpWhile(const std::function<bool()>& condition) {
  Loop(condition, ConditionInterval);
}

void TApplication::Loop(const std::function<bool()>& condition, DWORD wait) {
  const TScopeGuard keepQuit([this] { KeepQuitPending(); });
  while (!FTerminated && condition()) {
    // Looking into the queue runs the messages that other threads sent, so ask again first.
    if (!PumpOne() && condition()) {
      MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }
}

bool TApplication::PumpOne() {
  // What a pumped message raises is no concern of whoever happens to pump.
  const TExceptionCarrier barrier(TExceptionCarrier::TMode::Report);
  TControlCanvas::ReleaseAll();
  MSG msg{};
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    FExitCode = static_cast<int>(msg.wParam);
  } else {
    ReportExceptions([&] { Dispatch(msg); });
  }
  return true;
}

// An outer loop, ours or the system's, must see the request too.
void TApplication::KeepQuitPending() const {
  if (FTerminated) PostQuitMessage(FExitCode);
}

void TApplication::HandleException(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const Exception& ours) {
    ShowException(ours);
  } catch (const std::exception& standard) {
    ShowException(Exception(FromUtf8(standard.what())));
  } catch (...) {
    ShowException(Exception(L"Unknown exception"));
  }
}

void TApplication::ShowException(const Exception& exception) {
  if (OnException) return OnException(this, exception);
  // The box uncovers windows; one whose painting raises would otherwise open box upon box.
  if (FShowingException) return;
  const TScopedValue showing(FShowingException, true);
  const TExceptionCarrier barrier(TExceptionCarrier::TMode::Report);
  ReleaseCapture();
  MessageBoxW(GetActiveWindow(), exception.GetMessage().c_str(), nullptr,
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

TApplication& Application() {
  static TApplication& application = *Create<TApplication>(nullptr);
  return application;
}

}  // namespace lumora::host
