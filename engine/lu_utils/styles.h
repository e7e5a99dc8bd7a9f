#pragma once

// Following a custom style, and the borders of edits. A null control stands for the application.

#include "engine/api.h"
#include "host/ui/control.h"
#include "host/ui/styles/style_manager.h"

namespace lumora {

// These take the control in both editions. In lumoraxe4 the application's style is every control's.

LU_API const TCustomStyleServices& StyleOf(const TControl* control);
/// Whether a custom style paints the control; in lumora12, never at design time.
LU_API bool IsStyled(const TControl* control);
/// The colour to paint with under the control's style.
LU_API TColor StyledColor(const TControl* control, TColor color);
/// The same if the control's StyleElements contain `element`, else the colour as it is.
LU_API TColor StyledColor(const TControl& control, TColor color, TStyleElement element);
/// Whether the style is a custom one, or the enabled visual style of Windows 8 or later.
LU_API bool CanDrawStyledBorder(const TControl* control);
/// Draws the style's edit border, inside included.
LU_API void DrawStyledBorder(HDC dc, const TRect& rect, bool focused, const TControl* control);
/// The resolution at which the style's elements are drawn for the control.
LU_API int StylePPI(const TControl& control);

// The same under each edition's own signatures.

#if LUMORA_EDITION_12
inline bool IsCustomStyle(const TControl* control) { return IsStyled(control); }
inline TColor GetStyleColor(TColor color, const TControl* control) {
  return StyledColor(control, color);
}
inline bool IsThemeEnabled(const TControl* control) { return StyleOf(control).GetEnabled(); }
inline bool CanDrawThemeBorder(const TControl* control) { return CanDrawStyledBorder(control); }
inline void DrawThemeBorder(HDC dc, const TRect& rect, const TControl* control) {
  DrawStyledBorder(dc, rect, false, control);
}
inline void DrawThemeEditBorder(HDC dc, const TRect& rect, bool focused, const TControl* control) {
  DrawStyledBorder(dc, rect, focused, control);
}
#else
inline bool IsCustomStyle() { return IsStyled(nullptr); }
inline TColor GetStyleColor(TColor color) { return StyledColor(nullptr, color); }
inline bool IsThemeEnabled() { return StyleOf(nullptr).GetEnabled(); }
inline bool CanDrawThemeBorder() { return CanDrawStyledBorder(nullptr); }
inline void DrawThemeBorder(HDC dc, const TRect& rect) {
  DrawStyledBorder(dc, rect, false, nullptr);
}
inline void DrawThemeEditBorder(HDC dc, const TRect& rect, bool focused) {
  DrawStyledBorder(dc, rect, focused, nullptr);
}
#endif

/// The outer line of an edit's border on Windows 11.
inline constexpr TColor cW11BorderColor = RGBToColor(0x82, 0x87, 0x90);

/// Draws two outlines: cW11BorderColor, and clWindow inside it.
LU_API void DrawThemeBorderW11(HDC dc, const TRect& rect);
/// The same with the outer one in clBtnFace.
LU_API void DrawThemeBorderBackgroundW11(HDC dc, const TRect& rect);
/// Draws that background, and over it the edit border of the application's style.
LU_API void DrawThemeMemoBorderW11(HDC dc, const TRect& rect, bool focused);

}  // namespace lumora
