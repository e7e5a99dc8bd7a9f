#pragma once

// Changes to the look of a top-level window: its shape, and two that undo themselves.

#include <cstdint>

#include "engine/api.h"
#include "host/graphics/handles.h"

namespace lumora {

/// A region of (0, 0, width, height).
TRegionHandle CreateRectRegion(TSize size);
/// Gives the window a copy of `shape`, cut to `size`, with the shape's point `origin` at the
/// window's top-left corner.
void ShapeWindow(HWND window, HRGN shape, TSize size, TPoint origin, bool redraw);

/// Makes a window layered for as long as it lives. One that was layered gets its own alpha back.
class TLayeredWindow : TImmovable {
 public:
  explicit TLayeredWindow(HWND window);
  ~TLayeredWindow();

  /// Whether the system has what SetAlpha needs.
  static bool CanBlend();
  void SetAlpha(std::uint8_t alpha) const;

 private:
  HWND FWindow;
  bool FWasLayered;
  COLORREF FKey = 0;
  BYTE FAlpha = 255;
  DWORD FFlags = LWA_ALPHA;
};

/// Takes a window off the screen for as long as it lives, without hiding it.
class TVanishedWindow : TImmovable {
 public:
  explicit TVanishedWindow(HWND window);
  ~TVanishedWindow();

 private:
  HWND FWindow;
  TRegionHandle FShape;
};

}  // namespace lumora
