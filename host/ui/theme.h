#pragma once

#include "host/core/api.h"
#include "host/core/handle.h"

namespace lumora::host {

/// The system's visual style for one class of controls, such as L"BUTTON".
class LU_HOST_API TTheme {
 public:
  explicit TTheme(const wchar_t* className);

  /// Whether the program is drawn with visual styles.
  static bool IsActive();

  /// Draws a part in a state; false, with nothing drawn, where visual styles are off.
  bool DrawBackground(HDC dc, int part, int state, const TRect& rect) const;

 private:
  struct LU_HOST_API TClose {
    void operator()(HANDLE theme) const;
  };

  TUniqueHandle<HANDLE, TClose> FTheme;
};

}  // namespace lumora::host
