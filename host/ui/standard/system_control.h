#pragma once

#include <string>

#include "host/ui/win_control.h"

namespace lumora::host {

/// The base of the wrappers over the system's controls.
///
/// A wrapper keeps all its state itself and the window only shows it, so the state can be set and
/// read without a window and outlives one.
class LU_HOST_API TSystemControl : public TWinControl {
  LU_CLASS
 protected:
  enum class TUserAction { Click, DblClick, Change };

  explicit TSystemControl(TSize size);

  /// For constructors: the look of a field that holds data, in the window colour.
  void InitField(TBorderStyle border);
  /// Public in the classes that can have a border.
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style);

  /// Sends the window a message, and ignores the notifications that it causes. Gives 0 when there
  /// is no window.
  LRESULT Tell(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  std::wstring ReadWindowText();
  /// Whether a window that keeps its own colours must be told them anew.
  static bool ChangesColors(const TMessage& message);

  /// Gets the code of each WM_COMMAND that the window sends.
  virtual void Command(WORD /*code*/) {}
  /// Gets each WM_NOTIFY that the window sends; reports the clicks unless overridden.
  virtual void Notify(const NMHDR& header);
  /// Has the action's event fired before the next input, but after the system's control has
  /// returned: that goes on using its memory, which a handler could free.
  void Report(TUserAction action);
  /// Fires OnChange in the classes that have it.
  virtual void Change() {}

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void WndProc(TMessage& message) override;

 private:
  void Fire(TUserAction action);

  TBorderStyle FBorderStyle = bsNone;
  bool FIgnoresNotifications = false;
  bool FChangePending = false;
};

}  // namespace lumora::host
