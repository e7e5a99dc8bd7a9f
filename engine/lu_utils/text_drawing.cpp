#include "engine/lu_utils/text_drawing.h"

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_winapi/system.h"
#include "host/core/scope_guard.h"

namespace lumora {
namespace {

/// `turned` is as wide as `source` is high, and the other way round.
void TurnByQuarter(const TluBitmap& source, TluBitmap& turned, bool clockwise) {
  const int width = turned.GetWidth();
  const int height = turned.GetHeight();
  for (int y = 0; y < width; ++y) {
    const TluColor* const row = source.GetScanLine(y);
    for (int x = 0; x < height; ++x) {
      const TPoint to = clockwise ? TPoint{width - 1 - y, x} : TPoint{y, height - 1 - x};
      *turned.GetPixelPtr(to.X, to.Y) = row[x];
    }
  }
}

}  // namespace

int DrawText(TCanvas& canvas, std::wstring_view text, TRect& rect, UINT flags) {
  if (!IsWinNT()) text = text.substr(0, text.find(L'\0'));

  // A canvas takes its background mode from its brush.
  TBrush& brush = canvas.GetBrush();
  const TScopeGuard restore([&brush, style = brush.GetStyle()] { brush.SetStyle(style); });
  brush.SetStyle(bsClear);
  return canvas.DrawText(text, rect, flags);
}

int DrawText(TCanvas& canvas, std::wstring_view text, int x, int y) {
  const TSize size = canvas.TextExtent(text);
  TRect rect = Bounds(x, y, size.Width, size.Height);
  return DrawText(canvas, text, rect, 0);
}

int TextWidth(TCanvas& canvas, std::wstring_view text, UINT flags) {
  if (flags == 0) return canvas.TextWidth(text);
  TRect rect;
  canvas.DrawText(text, rect, flags | DT_CALCRECT);
  return rect.Right;
}

int TextHeight(TCanvas& canvas, std::wstring_view text) { return canvas.TextHeight(text); }

int DrawVerticalText(TCanvas& canvas, std::wstring_view text, const TRect& rect, UINT flags,
                     bool clockwise) {
  if (rect.IsEmpty()) return 0;

  TluBitmap level(rect.Height(), rect.Width());
  level.Clear(luTransparent);
  TFont& font = level.GetCanvas().GetFont();
  font.Assign(canvas.GetFont());
  font.SetColor(clBlack);
  TRect area = level.GetRect();
  const int height = DrawText(level.GetCanvas(), text, area, flags);

  TluBitmap turned(rect.Width(), rect.Height());
  TurnByQuarter(level, turned, clockwise);
  turned.SetTransparent(true);
  turned.Draw(canvas, rect.Left, rect.Top);
  return height;
}

}  // namespace lumora
