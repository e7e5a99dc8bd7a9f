#pragma once

#include <span>
#include <string_view>

#include "engine/api.h"
#include "engine/pixels/color.h"
#include "host/core/geometry.h"

namespace lumora {

/// The canvas-style methods of TluBitmap. None of them draws or measures anything: shapes and text
/// go through the bitmap's canvas.
class LU_API TluInertDrawing {
 public:
  void MoveTo(int /*x*/, int /*y*/) {}
  void LineTo(int /*x*/, int /*y*/, TluColor) {}
  void DrawLine(const TRect&, TluColor) {}

  void DrawBevel(const TRect&, TluColor, int /*width*/, bool /*down*/) {}
  void DrawEdge(const TRect&, TluColor /*raised*/, TluColor /*sunken*/) {}
  void DrawEllipse(const TRect&, TluColor) {}
  void DrawFocusRect(const TRect&, TluColor) {}
  void DrawPolygon(std::span<const TPoint>, TluColor) {}
  void DrawRect(const TRect&, TluColor) {}
  void DrawRoundRect(const TRect&, int /*radius*/, TluColor) {}

  void FillEllipse(const TRect&, TluColor) {}
  void FillGradientRect(const TRect&, TluColor /*from*/, TluColor /*to*/, bool /*vertical*/) {}
  void FillHalftonePolygon(std::span<const TPoint>, TluColor, TluColor /*halfColor*/) {}
  void FillHalftoneRect(const TRect&, TluColor, TluColor /*halfColor*/) {}
  void FillPolygon(std::span<const TPoint>, TluColor) {}
  void FillRadialGradientRect(const TRect&, TluColor /*from*/, TluColor /*to*/, TPoint /*centre*/) {
  }
  void FillRoundRect(const TRect&, int /*radius*/, TluColor) {}

  int DrawText(std::wstring_view, const TRect&, unsigned /*flags*/) { return 0; }
  int DrawText(std::wstring_view, int /*x*/, int /*y*/) { return 0; }
  int DrawVerticalText(std::wstring_view, const TRect&, unsigned /*flags*/, bool /*fromTop*/) {
    return 0;
  }
  int TextHeight(std::wstring_view) { return 0; }
  int TextWidth(std::wstring_view, unsigned /*flags*/ = 0) { return 0; }

 protected:
  ~TluInertDrawing() = default;
};

}  // namespace lumora
