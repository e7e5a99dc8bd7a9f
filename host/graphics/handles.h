#pragma once

// The owners of graphics handles. Nothing else deletes, releases or restores one.

#include "host/core/api.h"
#include "host/core/handle.h"
#include "host/core/scope_guard.h"
#include "host/core/win32.h"

namespace lumora::host {

struct TGdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct TIconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct TDCDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};

using TBitmapHandle = TUniqueHandle<HBITMAP, TGdiObjectDeleter>;
using TBrushHandle = TUniqueHandle<HBRUSH, TGdiObjectDeleter>;
using TFontHandle = TUniqueHandle<HFONT, TGdiObjectDeleter>;
using TPenHandle = TUniqueHandle<HPEN, TGdiObjectDeleter>;
using TRegionHandle = TUniqueHandle<HRGN, TGdiObjectDeleter>;
using TIconHandle = TUniqueHandle<HICON, TIconDeleter>;
/// Owns what CreateCompatibleDC gives. Declare it after the bitmap that is selected into it.
using TMemoryDC = TUniqueHandle<HDC, TDCDeleter>;

/// The device context of a window, or of the screen for a null window, until the scope is left.
class [[nodiscard]] TWindowDC : TImmovable {
 public:
  enum class TArea { Client, Window };

  explicit TWindowDC(HWND window = nullptr, TArea area = TArea::Client)
      : FWindow(window), FDC(area == TArea::Client ? GetDC(window) : GetWindowDC(window)) {}
  ~TWindowDC() {
    if (FDC) ReleaseDC(FWindow, FDC);
  }

  /// Null when the system refused.
  HDC Get() const { return FDC; }

 private:
  HWND FWindow;
  HDC FDC;
};

/// Selects a bitmap, brush, font or pen into a device context until the scope is left.
class [[nodiscard]] TSelectedObject : TImmovable {
 public:
  TSelectedObject(HDC dc, HGDIOBJ object) : FDC(dc), FPrevious(SelectObject(dc, object)) {}
  ~TSelectedObject() {
    if (FPrevious) SelectObject(FDC, FPrevious);
  }

 private:
  HDC FDC;
  HGDIOBJ FPrevious;
};

/// Puts a device context's origin, clipping, modes and objects back when the scope is left.
class [[nodiscard]] TSavedDC : TImmovable {
 public:
  explicit TSavedDC(HDC dc) : FDC(dc), FLevel(SaveDC(dc)) {}
  ~TSavedDC() {
    if (FLevel != 0) RestoreDC(FDC, FLevel);
  }

  /// Whether an earlier saved state is still waiting to be restored.
  bool IsNested() const { return FLevel > 1; }

 private:
  HDC FDC;
  int FLevel;
};

/// Shifts all further drawing by (dx, dy): what was the point (dx, dy) becomes (0, 0).
inline void MoveWindowOrg(HDC dc, int dx, int dy) { OffsetWindowOrgEx(dc, -dx, -dy, nullptr); }

/// Makes `area` the whole of `dc`: its corner the origin and its edges the clip.
inline void Confine(HDC dc, const TRect& area) {
  MoveWindowOrg(dc, area.Left, area.Top);
  IntersectClipRect(dc, 0, 0, area.Width(), area.Height());
}

/// Raises EOutOfResources for a graphics handle that the system refused to make.
LU_HOST_API void CheckGdiHandle(const void* handle);

}  // namespace lumora::host
