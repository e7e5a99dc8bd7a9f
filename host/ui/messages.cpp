#include "host/ui/messages.h"

#include "host/core/callback_boundary.h"

namespace lumora::host {

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CarryExceptions([&] { return SendMessageW(window, message, wParam, lParam); });
}

}  // namespace lumora::host
