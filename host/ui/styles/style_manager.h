#pragma once

#include <string_view>

#include "host/ui/styles/style_services.h"

namespace lumora::host {

class TControl;

/// Knows the styles, "Windows" and "Dark", and which of them is the application's.
class LU_HOST_API TStyleManager {
 public:
  static const TCustomStyleServices& GetSystemStyle();
  /// The style of that name, in either case, or null.
  static const TCustomStyleServices* FindStyle(std::wstring_view name);
  /// Whether the application's style is another than the system's.
  static bool IsCustomStyleActive();
  /// Gives the application a style and repaints its forms. Raises EInvalidOperation for a name
  /// that no style has.
  static void SetStyle(std::wstring_view name);
};

/// The style that the control or its nearest parent names; failing that, and for null, the
/// application's. A name that no style has counts as none.
LU_HOST_API const TCustomStyleServices& StyleServices(const TControl* control = nullptr);

/// Draws a piece of the control in its custom style; false, with nothing drawn, unless such a
/// style paints the control's `element`.
LU_HOST_API bool DrawStyledElement(const TControl& control, TStyleElement element, HDC dc,
                                   const TThemedElementDetails& details, const TRect& rect);

}  // namespace lumora::host
