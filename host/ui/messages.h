#pragma once

#include "host/core/api.h"
#include "host/core/event.h"
#include "host/core/win32.h"

namespace lumora::host {

/// A window message, or one of the host's own, on its way through a control.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  /// The point that mouse messages pack into LParam.
  TPoint GetPoint() const {
    return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
  }
  /// The device context that painting messages carry in WParam; null when they carry none.
  HDC GetDC() const { return reinterpret_cast<HDC>(WParam); }
  /// The structure that LParam points to.
  template <class T>
  T& GetData() const {
    return *reinterpret_cast<T*>(LParam);
  }
};

using TWndMethod = TEvent<TMessage&>;

/// The component messages: what the host tells a control about itself.
inline constexpr UINT CM_BASE = 0xB000;
/// Tab, Enter or Escape (WParam) that the focused control does not want; answer 1 to take it.
inline constexpr UINT CM_DIALOGKEY = CM_BASE + 0x05;
/// A character (WParam) that may be an accelerator; answer 1 to take it.
inline constexpr UINT CM_DIALOGCHAR = CM_BASE + 0x06;
inline constexpr UINT CM_VISIBLECHANGED = CM_BASE + 0x0B;
inline constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 0x0C;
inline constexpr UINT CM_COLORCHANGED = CM_BASE + 0x0D;
inline constexpr UINT CM_FONTCHANGED = CM_BASE + 0x0E;
inline constexpr UINT CM_TEXTCHANGED = CM_BASE + 0x12;
inline constexpr UINT CM_MOUSEENTER = CM_BASE + 0x13;
inline constexpr UINT CM_MOUSELEAVE = CM_BASE + 0x14;
/// Posted to a form to have it free itself.
inline constexpr UINT CM_RELEASE = CM_BASE + 0x21;
/// Broadcast on a form when one of its buttons gets or loses the focus.
inline constexpr UINT CM_BUTTONFOCUSCHANGED = CM_BASE + 0x07;
/// Posted by the wrapper of a system control to itself, to fire an event.
inline constexpr UINT CM_USERACTION = CM_BASE + 0x22;
/// The control's style or StyleElements may have changed; a parent passes it on to its children.
inline constexpr UINT CM_STYLECHANGED = CM_BASE + 0x30;
/// The system may have drawn over what the control's style hook drew.
inline constexpr UINT CM_STYLEDAMAGED = CM_BASE + 0x31;
/// Posted by a style hook to its control, to draw again.
inline constexpr UINT CM_STYLEREPAIR = CM_BASE + 0x32;

/// What a system control reports to its parent window comes back to the control under this
/// number: Reflected(WM_COMMAND), Reflected(WM_NOTIFY), Reflected(WM_DRAWITEM) and so on.
constexpr UINT Reflected(UINT message) { return 0xBC00 + message; }

/// Sends a message to a window. An exception from its handler reaches the caller.
LU_HOST_API LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

/// A pointer or a handle as a message parameter.
inline WPARAM AsWParam(const void* pointer) { return reinterpret_cast<WPARAM>(pointer); }
inline LPARAM AsLParam(const void* pointer) { return reinterpret_cast<LPARAM>(pointer); }

}  // namespace lumora::host
