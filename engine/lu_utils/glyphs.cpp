#include "engine/lu_utils/glyphs.h"

#include <array>
#include <cmath>

#include "engine/lu_bitmap/colors.h"
#include "engine/lu_utils/rects.h"

namespace lumora {
namespace {

constexpr std::uint8_t ShadowAlpha = 100;

/// Where the arrows of the codes 1 to 4 point.
constexpr std::array<TPoint, 4> ArrowDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

TPoint Times(TPoint step, int count) { return {step.X * count, step.Y * count}; }

}  // namespace

void DrawIcon(HDC dc, const TRect& rect, HICON icon) {
  if (!icon) return;
  TRect place{0, 0, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
  RectCenter(place, rect);
  DrawIconEx(dc, place.Left, place.Top, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

void DrawIcon(HDC dc, const TRect& rect, const TIcon* icon) {
  if (icon) DrawIcon(dc, rect, icon->GetHandle());
}

void DrawIcon(TCanvas& canvas, const TRect& rect, HICON icon) {
  DrawIcon(canvas.GetHandle(), rect, icon);
}

void DrawIcon(TCanvas& canvas, const TRect& rect, const TIcon* icon) {
  DrawIcon(canvas.GetHandle(), rect, icon);
}

void DrawGlyphShadow(TCanvas& canvas, int x, int y, const TluBitmap& glyph, TColor color) {
  TluBitmap shadow;
  shadow.Assign(glyph);
  shadow.SetAlphaBlend(true);
  shadow.CheckingTransparent(luTransparent);
  std::ranges::replace_if(
      shadow.GetPixels(), [](TluColor pixel) { return AlphaOf(pixel) != 0; },
      luColor(color, ShadowAlpha));
  shadow.Draw(canvas.GetHandle(), x, y);
}

void DrawFrameControlGlyph(TCanvas& canvas, const TRect& rect, UINT type, UINT style,
                           TColor color) {
  if (rect.IsEmpty()) return;
  TluBitmap glyph(rect.Width(), rect.Height());
  RECT area = ToSystem(glyph.GetRect());
  DrawFrameControl(glyph.GetDC(), &area, type, style);

  const TluColor ink = luColor(color, 255);
  for (TluColor& pixel : glyph.GetPixels()) pixel = pixel == 0 ? ink : luTransparent;
  glyph.SetTransparent(true);
  glyph.Draw(canvas.GetHandle(), rect.Left, rect.Top);
}

void DrawArrowImage(TCanvas& canvas, const TRect& rect, TColor color, int code) {
  DrawArrowScaledImage(canvas, rect, color, 1, code);
}

void DrawArrowScaledImage(TCanvas& canvas, const TRect& rect, TColor color, double scaleFactor,
                          int code) {
  canvas.GetPen().SetColor(color);
  if (code < 1 || code > std::ssize(ArrowDirections)) return;
  const TPoint forward = ArrowDirections[static_cast<std::size_t>(code - 1)];
  const TPoint across{std::abs(forward.Y), std::abs(forward.X)};

  const long double scale = std::max({1.0, scaleFactor, std::rint(scaleFactor)});
  const TPoint middle{rect.Left + rect.Width() / 2, rect.Top + rect.Height() / 2};
  const TPoint apex = middle + Times(forward, static_cast<int>(std::lrint(2 * scale)));
  const auto lastLine = static_cast<int>(std::lrint(2 * scale + 1));
  for (int i = 0; i <= lastLine; ++i) {
    const TPoint start = apex - Times(forward, i) - Times(across, i);
    const TPoint end = start + Times(across, 2 * i + 1);
    canvas.MoveTo(start.X, start.Y);
    canvas.LineTo(end.X, end.Y);
  }
}

}  // namespace lumora
