#pragma once

#include <cstdint>

#include "host/core/api.h"
#include "host/core/ordinal_type.h"
#include "host/core/win32.h"

namespace lumora::host {

/// The top byte of a colour that stands for one of the system's; the low byte says which.
inline constexpr std::int32_t SystemColorTag = static_cast<std::int32_t>(0xFF000000);

/// A colour: 0x00BBGGRR, or 0xFF0000nn for the system colour nn.
enum TColor : std::int32_t {
  clBlack = 0x000000,
  clMaroon = 0x000080,
  clGreen = 0x008000,
  clOlive = 0x008080,
  clNavy = 0x800000,
  clPurple = 0x800080,
  clTeal = 0x808000,
  clGray = 0x808080,
  clSilver = 0xC0C0C0,
  clRed = 0x0000FF,
  clLime = 0x00FF00,
  clYellow = 0x00FFFF,
  clBlue = 0xFF0000,
  clFuchsia = 0xFF00FF,
  clAqua = 0xFFFF00,
  clWhite = 0xFFFFFF,

  clScrollBar = SystemColorTag | COLOR_SCROLLBAR,
  clBackground = SystemColorTag | COLOR_BACKGROUND,
  clActiveCaption = SystemColorTag | COLOR_ACTIVECAPTION,
  clInactiveCaption = SystemColorTag | COLOR_INACTIVECAPTION,
  clMenu = SystemColorTag | COLOR_MENU,
  clWindow = SystemColorTag | COLOR_WINDOW,
  clWindowFrame = SystemColorTag | COLOR_WINDOWFRAME,
  clMenuText = SystemColorTag | COLOR_MENUTEXT,
  clWindowText = SystemColorTag | COLOR_WINDOWTEXT,
  clCaptionText = SystemColorTag | COLOR_CAPTIONTEXT,
  clActiveBorder = SystemColorTag | COLOR_ACTIVEBORDER,
  clInactiveBorder = SystemColorTag | COLOR_INACTIVEBORDER,
  clAppWorkSpace = SystemColorTag | COLOR_APPWORKSPACE,
  clHighlight = SystemColorTag | COLOR_HIGHLIGHT,
  clHighlightText = SystemColorTag | COLOR_HIGHLIGHTTEXT,
  clBtnFace = SystemColorTag | COLOR_BTNFACE,
  clBtnShadow = SystemColorTag | COLOR_BTNSHADOW,
  clGrayText = SystemColorTag | COLOR_GRAYTEXT,
  clBtnText = SystemColorTag | COLOR_BTNTEXT,
  clInactiveCaptionText = SystemColorTag | COLOR_INACTIVECAPTIONTEXT,
  clBtnHighlight = SystemColorTag | COLOR_BTNHIGHLIGHT,
  cl3DDkShadow = SystemColorTag | COLOR_3DDKSHADOW,
  cl3DLight = SystemColorTag | COLOR_3DLIGHT,
  clInfoText = SystemColorTag | COLOR_INFOTEXT,
  clInfoBk = SystemColorTag | COLOR_INFOBK,
  clHotLight = SystemColorTag | COLOR_HOTLIGHT,
  clGradientActiveCaption = SystemColorTag | COLOR_GRADIENTACTIVECAPTION,
  clGradientInactiveCaption = SystemColorTag | COLOR_GRADIENTINACTIVECAPTION,
  clMenuHighlight = SystemColorTag | COLOR_MENUHILIGHT,
  clMenuBar = SystemColorTag | COLOR_MENUBAR,

  clMoneyGreen = 0xC0DCC0,
  clSkyBlue = 0xF0CAA6,
  clCream = 0xF0FBFF,
  clMedGray = 0xA4A0A0,

  /// No colour at all.
  clNone = 0x1FFFFFFF,
  /// Whichever colour is usual in that place.
  clDefault = 0x20000000,
};

constexpr bool IsSystemColor(TColor color) { return (color & SystemColorTag) == SystemColorTag; }

constexpr TColor RGBToColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<TColor>(red | green << 8 | blue << 16);
}

/// The present value of a system colour; any other colour as it is.
LU_HOST_API COLORREF ColorToRGB(TColor color);

LU_HOST_API TOrdinalType OrdinalType(TColor);

}  // namespace lumora::host
