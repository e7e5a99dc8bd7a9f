#pragma once

#include "engine/api.h"
#include "host/core/win32.h"
// After <windows.h>.
#include <uxtheme.h>
#include <vssym32.h>

/// Applies `X` to the name of each visual-styles function that the package binds.
// clang-format off
#define LU_THEME_FUNCTIONS(X) \
  X(OpenThemeData) \
  X(CloseThemeData) \
  X(DrawThemeBackground) \
  X(DrawThemeText) \
  X(GetThemeBackgroundContentRect) \
  X(GetThemeBackgroundExtent) \
  X(GetThemePartSize) \
  X(GetThemeTextExtent) \
  X(GetThemeTextMetrics) \
  X(GetThemeBackgroundRegion) \
  X(HitTestThemeBackground) \
  X(DrawThemeEdge) \
  X(DrawThemeIcon) \
  X(IsThemePartDefined) \
  X(IsThemeBackgroundPartiallyTransparent) \
  X(GetThemeColor) \
  X(GetThemeMetric) \
  X(GetThemeString) \
  X(GetThemeBool) \
  X(GetThemeInt) \
  X(GetThemeEnumValue) \
  X(GetThemePosition) \
  X(GetThemeFont) \
  X(GetThemeRect) \
  X(GetThemeMargins) \
  X(GetThemeIntList) \
  X(GetThemePropertyOrigin) \
  X(SetWindowTheme) \
  X(GetThemeFilename) \
  X(GetThemeSysColor) \
  X(GetThemeSysColorBrush) \
  X(GetThemeSysBool) \
  X(GetThemeSysSize) \
  X(GetThemeSysFont) \
  X(GetThemeSysString) \
  X(GetThemeSysInt) \
  X(IsThemeActive) \
  X(IsAppThemed) \
  X(GetWindowTheme) \
  X(EnableThemeDialogTexture) \
  X(IsThemeDialogTextureEnabled) \
  X(GetThemeAppProperties) \
  X(SetThemeAppProperties) \
  X(GetCurrentThemeName) \
  X(GetThemeDocumentationProperty) \
  X(DrawThemeParentBackground) \
  X(EnableTheming)
// clang-format on

namespace lumora::winapi {

/// One variable for each function, such as `winapi::OpenThemeData`; null without visual styles.
#define LU_DECLARE(name) LU_API extern decltype(&::name) name;
LU_THEME_FUNCTIONS(LU_DECLARE)
#undef LU_DECLARE

}  // namespace lumora::winapi

namespace lumora {

/// The answer of the last UseThemesSlow.
LU_API extern bool UseThemeVar;

/// Whether the system has visual styles, be they on or off.
LU_API bool IsWinXP();
/// Whether the program was drawn in a visual style when last asked. Cheap enough for painting.
LU_API bool UseThemes();
/// Asks the system whether the program is drawn in a visual style, and remembers the answer.
LU_API bool UseThemesSlow();

}  // namespace lumora
