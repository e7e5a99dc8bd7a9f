#pragma once

#include <memory>

#include "host/ui/control.h"

namespace lumora::host {

/// Stands in front of a control's WindowProc for as long as it lives. Several hooks on one control
/// may end in any order, also from inside a message, and before or after the control.
class LU_HOST_API TWindowProcHook : TImmovable {
 public:
  /// Gets each message, and the procedure to pass it on to.
  using THandler = TEvent<TMessage&, const TWndMethod&>;

  TWindowProcHook(TControl& control, THandler handler);
  ~TWindowProcHook();

 private:
  struct TLink {
    THandler Handler;
    TWndMethod Next;
  };

  TWeak<TControl> FControl;
  std::shared_ptr<TLink> FLink;
  TWndMethod FInstalled;
};

}  // namespace lumora::host
