#include "engine/lu_form/window_looks.h"

#include "engine/lu_winapi/system.h"

namespace lumora {
namespace {

bool IsLayered(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

void SetLayered(HWND window, bool layered) {
  const LONG others = GetWindowLongW(window, GWL_EXSTYLE) & ~WS_EX_LAYERED;
  SetWindowLongW(window, GWL_EXSTYLE, layered ? others | WS_EX_LAYERED : others);
}

/// A null region makes the window rectangular.
void GiveRegion(HWND window, TRegionHandle region, bool redraw) {
  if (SetWindowRgn(window, region.Get(), redraw) != 0) region.Release();
}

}  // namespace

TRegionHandle CreateRectRegion(TSize size) {
  TRegionHandle region(CreateRectRgn(0, 0, size.Width, size.Height));
  CheckGdiHandle(region.Get());
  return region;
}

void ShapeWindow(HWND window, HRGN shape, TSize size, TPoint origin, bool redraw) {
  TRegionHandle region = CreateRectRegion(size);
  CombineRgn(region.Get(), region.Get(), shape, RGN_AND);
  OffsetRgn(region.Get(), -origin.X, -origin.Y);
  GiveRegion(window, std::move(region), redraw);
}

TLayeredWindow::TLayeredWindow(HWND window) : FWindow(window), FWasLayered(IsLayered(window)) {
  if (FWasLayered) GetLayeredWindowAttributes(window, &FKey, &FAlpha, &FFlags);
  SetLayered(window, true);
}

TLayeredWindow::~TLayeredWindow() {
  if (CanBlend()) winapi::SetLayeredWindowAttributes(FWindow, FKey, FAlpha, FFlags);
  if (FWasLayered || !IsWindow(FWindow)) return;
  SetLayered(FWindow, false);
  // The system drops its copy of the window's picture with the style.
  RedrawWindow(FWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool TLayeredWindow::CanBlend() { return winapi::SetLayeredWindowAttributes != nullptr; }

void TLayeredWindow::SetAlpha(std::uint8_t alpha) const {
  if (CanBlend()) winapi::SetLayeredWindowAttributes(FWindow, 0, alpha, LWA_ALPHA);
}

TVanishedWindow::TVanishedWindow(HWND window) : FWindow(window), FShape(CreateRectRegion({})) {
  if (GetWindowRgn(window, FShape.Get()) == ERROR) FShape.Reset();
  GiveRegion(window, CreateRectRegion({}), true);
}

TVanishedWindow::~TVanishedWindow() {
  GiveRegion(FWindow, std::move(FShape), true);
  if (!IsWindow(FWindow)) return;
  RedrawWindow(FWindow, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

}  // namespace lumora
