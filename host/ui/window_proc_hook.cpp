#include "host/ui/window_proc_hook.h"

namespace lumora::host {

TWindowProcHook::TWindowProcHook(TControl& control, THandler handler)
    : FControl(&control),
      FLink(std::make_shared<TLink>(TLink{std::move(handler), control.WindowProc})),
      FInstalled([link = FLink](TMessage& message) {
        link->Handler ? link->Handler(message, link->Next) : link->Next(message);
      }) {
  control.WindowProc = FInstalled;
}

// A hook that a later one has covered stays in the chain, and only passes messages on.
TWindowProcHook::~TWindowProcHook() {
  FLink->Handler = nullptr;
  if (FControl && FControl->WindowProc == FInstalled) FControl->WindowProc = FLink->Next;
}

}  // namespace lumora::host
