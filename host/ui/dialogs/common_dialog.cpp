#include "host/ui/dialogs/common_dialog.h"

#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::host {

const TClassInfo& TCommonDialog::Class() {
  static const auto info = DescribeClass<TCommonDialog, TComponent>(
      L"TCommonDialog", {Property(L"Ctl3D", &TCommonDialog::Ctl3D).Default(true)});
  return info;
}

bool TCommonDialog::Execute() {
  // The dialog pumps messages: their handlers may free this component, or raise.
  const TPin pin(*this);
  const TExceptionCarrier barrier(TExceptionCarrier::TMode::Report);
  if (Run(GetActiveWindow())) return !IsFreeing();
  if (const DWORD error = CommDlgExtendedError()) {
    throw EInvalidOperation(L"Cannot show the dialog (error " + std::to_wstring(error) + L")");
  }
  return false;
}

}  // namespace lumora::host
