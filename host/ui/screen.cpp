#include "host/ui/screen.h"

#include "host/graphics/handles.h"
#include "host/ui/form.h"

namespace lumora::host {
namespace {

const wchar_t* SystemCursorName(TCursor cursor) {
  switch (cursor) {
    case crCross: return IDC_CROSS;
    case crIBeam: return IDC_IBEAM;
    case crSizeNESW: return IDC_SIZENESW;
    case crSizeNS:
    case crVSplit: return IDC_SIZENS;
    case crSizeNWSE: return IDC_SIZENWSE;
    case crSizeWE:
    case crHSplit: return IDC_SIZEWE;
    case crUpArrow: return IDC_UPARROW;
    case crHourGlass:
    case crSQLWait: return IDC_WAIT;
    case crNoDrop:
    case crNo: return IDC_NO;
    case crAppStart: return IDC_APPSTARTING;
    case crHelp: return IDC_HELP;
    case crHandPoint: return IDC_HAND;
    case crSizeAll: return IDC_SIZEALL;
    default: return IDC_ARROW;
  }
}

}  // namespace

int TScreen::GetWidth() { return GetSystemMetrics(SM_CXSCREEN); }

int TScreen::GetHeight() { return GetSystemMetrics(SM_CYSCREEN); }

TRect TScreen::GetWorkArea() {
  RECT area{};
  if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return FromSystem(area);
  return {0, 0, GetWidth(), GetHeight()};
}

int TScreen::GetPixelsPerInch() { return GetDeviceCaps(TWindowDC(nullptr).Get(), LOGPIXELSY); }

TPoint TScreen::GetCursorPos() {
  POINT position{};
  ::GetCursorPos(&position);
  return FromSystem(position);
}

HCURSOR TScreen::GetCursorHandle(TCursor cursor) {
  return cursor == crNone ? nullptr : LoadCursorW(nullptr, SystemCursorName(cursor));
}

TCustomForm* TScreen::GetActiveForm() {
  return dynamic_cast<TCustomForm*>(FindControl(GetActiveWindow()));
}

TScreen& Screen() {
  static TScreen& screen = *new TScreen;  // Never destroyed, like the application.
  return screen;
}

}  // namespace lumora::host
