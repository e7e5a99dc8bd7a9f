#pragma once

#include <vector>

#include "host/core/win32.h"
#include "host/ui/control_types.h"

namespace lumora::host {

class TCustomForm;

/// The primary monitor, and the program's forms.
class LU_HOST_API TScreen : TImmovable {
 public:
  static int GetWidth();
  static int GetHeight();
  /// The part of the primary monitor that the task bar leaves free.
  static TRect GetWorkArea();
  static int GetPixelsPerInch();
  /// The mouse pointer's position.
  static TPoint GetCursorPos();
  /// The system's picture for a cursor; null for crNone.
  static HCURSOR GetCursorHandle(TCursor cursor);
  /// The form whose window is the active one, or null.
  static TCustomForm* GetActiveForm();

  /// All forms that exist, oldest first.
  const std::vector<TCustomForm*>& GetForms() const { return FForms; }

 private:
  friend class TCustomForm;

  std::vector<TCustomForm*> FForms;
};

LU_HOST_API TScreen& Screen();

}  // namespace lumora::host
