#pragma once

#include <string>

#include "engine/lu_grab/grabber.h"
#include "host/ui/messages.h"

namespace lumora {

/// Sent first to a window that is being captured. WParam is the device context, whose origin is
/// the window's outer corner. A handler that paints the frame there answers LU_RESULT.
inline constexpr UINT CM_LUNCPAINT = 0xB1C9;
/// Sent after that answer, but not to a form, once the client area has been painted. WParam is the
/// device context, now confined to the client area.
inline constexpr UINT CM_LUPAINT = 0xB1C8;
inline constexpr LRESULT LU_RESULT = 0x3233;

/// Captures any windowed control or form, by having it print itself.
class LU_API TluWControlGrabber : public TluGrabber {
 public:
  void GrabToBitmap(TBitmap& bitmap, int x, int y, TControl& control, const TRect& rect) override;

  static TluGrabberControlClass GetGrabberClassType();
  static std::wstring GetGrabberClassName();
};

/// Whether the window has a flat border or a sunken edge.
LU_API bool HasBorder(HWND window);

}  // namespace lumora
