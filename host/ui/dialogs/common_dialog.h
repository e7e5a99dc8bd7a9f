#pragma once

#include "host/core/component.h"
#include "host/core/win32.h"

namespace lumora::host {

/// One of the system's modal dialogs.
class LU_HOST_API TCommonDialog : public TComponent {
  LU_CLASS
 public:
  /// Only stored.
  bool Ctl3D = true;

  /// Shows the dialog over the active window. True when the user has confirmed it; otherwise
  /// nothing is changed. Raises EInvalidOperation when the system cannot show it.
  bool Execute();

 protected:
  /// Shows the system's dialog, and takes over the choice if it is confirmed.
  virtual bool Run(HWND owner) = 0;
};

}  // namespace lumora::host
