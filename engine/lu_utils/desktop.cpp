#include "engine/lu_utils/desktop.h"

#include <array>
#include <cmath>

#include "host/graphics/bitmap.h"

namespace lumora {
namespace {

int CaptureCount = 0;

template <class Query>
std::wstring QueryText(HWND window, Query query) {
  constexpr int Capacity = 1000;
  std::array<wchar_t, Capacity + 1> buffer{};
  if (query(window, buffer.data(), Capacity) <= 0) return {};
  return buffer.data();
}

int SystemSetting(UINT action) {
  int value = 0;
  SystemParametersInfoW(action, 0, &value, 0);
  return value;
}

TPixelFormat FormatOf(HGDIOBJ bitmap) {
  DIBSECTION section{};
  if (GetObjectW(bitmap, sizeof section, &section) != sizeof section) return pfCustom;
  switch (section.dsBmih.biBitCount) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 15: return pf15bit;
    case 16: return pf16bit;
    case 24: return pf24bit;
    case 32: return pf32bit;
    default: return pfCustom;
  }
}

}  // namespace

HWND CaptureHandle = nullptr;
TPixelFormat CPixelFormat = pfCustom;

std::wstring GetWndClassName(HWND window) { return QueryText(window, GetClassNameW); }

std::wstring GetWndText(HWND window) { return QueryText(window, GetWindowTextW); }

void CaptureMouse(HWND window) {
  if (CaptureCount++ != 0) return;
  CaptureHandle = window;
  SetCapture(window);
}

void EndCapture() {
  if (--CaptureCount != 0) return;
  // Cleared first: the window that loses the capture may take it anew.
  if (GetCapture() == std::exchange(CaptureHandle, nullptr)) ReleaseCapture();
}

int GetKeyBoardDelayInterval() { return (SystemSetting(SPI_GETKEYBOARDDELAY) + 1) * 200; }

int GetKeyBoardSpeedInterval() {
  const long double perSecond = (SystemSetting(SPI_GETKEYBOARDSPEED) + 1) * 2.3L;
  return static_cast<int>(std::lrint(1000 / perSecond));
}

TPixelFormat GetPixelFormat() {
  TBitmap probe(4, 4);
  probe.SetHandleType(bmDIB);
  CPixelFormat = FormatOf(GetCurrentObject(probe.GetCanvas().GetHandle(), OBJ_BITMAP));
  return CPixelFormat;
}

}  // namespace lumora
