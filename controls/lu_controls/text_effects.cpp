/*
 * Draws text with a blurred shadow or a fading reflection behind it. Either effect starts as a red
 * silhouette on an off-screen bitmap, limited to the part that can be seen; its red then becomes
 * the alpha of the effect's colour, and the result is blended onto the canvas. The plain text is
 * drawn last, on top. The font is taken from the canvas, so callers set it beforehand.
 */
#include "controls/lu_controls/text_effects.h"

#include <algorithm>
#include <initializer_list>

#include "controls/lu_controls/image_copies.h"
#include "engine/lu_bitmap/device_context.h"
#include "engine/pixels/rects.h"

namespace lumora {
namespace {

using pixels::Shifted;

constexpr long double ReflectionOpacity = 0.7L;

void DrawPlainText(TCanvas& canvas, TRect rect, std::wstring_view text, UINT format) {
  // Otherwise the text would fill its background and hide the effect beneath it.
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(text, rect, format);
}

// Red on black, so that the red of a pixel tells how much of it the text covers.
void UseSilhouetteFont(TluBitmap& bitmap, const TFont& font) {
  bitmap.GetCanvas().GetFont().Assign(font);
  bitmap.GetCanvas().GetFont().SetColor(clRed);
}

TRect Grown(const TRect& rect, std::int64_t by) {
  return pixels::SaturatedBounds(rect.Left - by, rect.Top - by, pixels::WidthOf(rect) + 2 * by,
                                 pixels::HeightOf(rect) + 2 * by);
}

// The shadow is the text drawn once at each of `shifts`.
void DrawShadow(TCanvas& canvas, const TRect& rect, std::wstring_view text, UINT format,
                TColor color, int blurRadius, std::initializer_list<TPoint> shifts) {
  const int radius = UsableGlowRadius(blurRadius);
  // What is further than the radius from anything visible has no part in the result.
  const TRect area =
      Grown(rect, radius).Intersected(Grown(VisibleRect(canvas.GetHandle()), radius));
  if (area.IsEmpty()) return;
  TluBitmap shadow(area.Width(), area.Height());
  UseSilhouetteFont(shadow, canvas.GetFont());
  for (const TPoint shift : shifts) {
    // Moves from canvas to bitmap coordinates: with the area starting at 6, text at 10 and a shift
    // of 1 land at 10 + 1 - 6 = 5.
    const TPoint by = shift - area.TopLeft();
    DrawPlainText(shadow.GetCanvas(), Shifted(rect, by.X, by.Y), text, format);
  }
  SilhouetteToGlow(shadow, radius, color);
  shadow.Draw(canvas, area.Left, area.Top);
}

void FadeTowardsTop(TluBitmap& silhouette, int textHeight, TColor color) {
  const TluColor tint = FromRGB(color);
  const pixels::TImageView view = silhouette.GetView();
  for (int y = 0; y < view.Height; ++y) {
    // For text 20 high, row 19 has depth 0.05 and opacity 0.65, while rows 0 to 6 vanish. The
    // height must not be 0, which DrawReflection sees to.
    const long double depth = static_cast<long double>(textHeight - y) / textHeight;
    const long double opacity = std::max(0.0F, static_cast<float>(ReflectionOpacity - depth));
    for (TluColor& pixel : view.Row(y))
      pixel = WithAlpha(tint, static_cast<std::uint8_t>(RedOf(pixel) * opacity));
  }
  silhouette.SetAlphaBlend(true);
}

void DrawReflection(TCanvas& canvas, const TRect& rect, std::wstring_view text, UINT format,
                    int offset, TColor color) {
  TRect extent = pixels::PlacedAt(rect, 0, 0);
  // Only measures. The extent starts with the width of `rect`, so that wrapped text breaks into
  // the same lines as when drawn.
  canvas.DrawText(text, extent, format | DT_CALCRECT);
  const int textHeight = extent.Height();
  // Only the visible columns are needed, and no row after the one below the text.
  const TRect visible = VisibleRect(canvas.GetHandle());
  const TRect area = rect.Intersected(
      pixels::SaturatedBounds(visible.Left, rect.Top, visible.Width(), textHeight + 1));
  if (textHeight <= 0 || area.IsEmpty()) return;

  TluBitmap mirror(area.Width(), area.Height());
  UseSilhouetteFont(mirror, canvas.GetFont());
  DrawPlainText(mirror.GetCanvas(), Shifted(rect, -area.Left, -area.Top), text, format);
  FadeTowardsTop(mirror, textHeight, color);
  // After the fade, so that the strongest rows end up on top, next to the text.
  mirror.FlipVert();
  // Counted from the bottom, so that it holds for a cut-off area too. With top 10, height 20 and
  // offset 3 the bottom is 53; an area of 21 rows starts at 32, and the text's last row is
  // mirrored at 33, three rows below the text.
  const std::int64_t bottom = rect.Top + std::int64_t{2} * textHeight + offset;
  mirror.Draw(canvas, area.Left, pixels::Saturated(bottom - area.Height()));
}

}  // namespace

void DrawReflectionText(TCanvas& canvas, const TRect& rect, std::wstring_view text, UINT format,
                        int reflectionOffset, TColor reflectionColor) {
  DrawReflection(canvas, rect, text, format, reflectionOffset, reflectionColor);
  DrawPlainText(canvas, rect, text, format);
}

void DrawEffectText(TCanvas& canvas, const TRect& rect, std::wstring_view text, UINT format,
                    int shadowDistance, TColor shadowColor, int blurRadius) {
  DrawShadow(canvas, Shifted(rect, shadowDistance, shadowDistance), text, format, shadowColor,
             blurRadius, {{0, 0}});
  DrawPlainText(canvas, rect, text, format);
}

void DrawEffectText2(TCanvas& canvas, const TRect& rect, std::wstring_view text, UINT format,
                     int shadowDistance, TColor shadowColor, int blurRadius) {
  // The four extra copies thicken the shadow by one pixel to each side before it is blurred.
  DrawShadow(canvas, Shifted(rect, shadowDistance, shadowDistance), text, format, shadowColor,
             blurRadius, {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}});
  DrawPlainText(canvas, rect, text, format);
}

}  // namespace lumora
