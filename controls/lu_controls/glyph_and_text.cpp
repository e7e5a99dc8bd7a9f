/*
 * Lays out a glyph and a caption in a rectangle and draws them, optionally with a halo and a
 * colour marker. Each drawing routine builds a TFace, whose constructor measures the caption, asks
 * CalcLCoord for both corners and keeps the resulting boxes; the drawing methods then only use
 * those boxes. The canvas must have its final font before that, since measuring and drawing both
 * rely on it.
 */
#include "controls/lu_controls/glyph_and_text.h"

#include <algorithm>

#include "controls/lu_controls/image_copies.h"
#include "controls/lu_controls/text_effects.h"

namespace lumora {
namespace {

constexpr UINT MeasureFormat = DT_EXPANDTABS | DT_WORDBREAK | DT_CALCRECT;
// Wraps and expands tabs just as MeasureFormat does; if the two differed, the drawn lines would
// not fit the measured box.
constexpr UINT CaptionFormat = DT_EXPANDTABS | DT_WORDBREAK | DT_VCENTER | DT_CENTER;
constexpr int Centered = -1;
// A margin or spacing beyond this is out of sight anyway, and sums with it cannot overflow.
constexpr int MaxGap = 1 << 24;

bool IsSideBySide(TluButtonLayout layout) {
  return layout == lublGlyphLeft || layout == lublGlyphRight;
}

// Where the glyph and the text start on one axis.
struct TStarts {
  int Glyph;
  int Text;
};

// Written without adding the two ends, whose sum could overflow. Middle(10, 31) is 10 + 21 / 2 =
// 20.
int Middle(int from, int to) { return from + (to - from) / 2; }

// Centres each part by itself on the axis that they do not share: between 0 and 50, a glyph of 16
// starts at 17 and a text of 13 at 19.
TStarts Across(int from, int to, int glyph, int text) {
  return {Middle(from, to) - glyph / 2, Middle(from, to) - text / 2};
}

TStarts Along(int from, int to, int glyph, int text, bool glyphFirst, int spacing, int margin) {
  if (margin == Centered) {
    // Between 0 and 100, a glyph of 16, a text of 40 and a spacing of 4 give half = 30, so the
    // glyph starts at 20 and the text at 80 - 40 = 40. With a text of 41 half is still 30 and the
    // text starts at 39: the odd pixel comes out of the gap.
    const int half = (glyph + text + spacing) / 2;
    const int start = Middle(from, to) - half;
    const int end = Middle(from, to) + half;
    return glyphFirst ? TStarts{start, end - text} : TStarts{end - glyph, start};
  }
  if (glyphFirst) return {from + margin, from + margin + glyph + spacing};
  // Mirrors the line above from the far edge. With a margin of 10 and the same sizes the glyph
  // starts at 100 - 10 - 16 = 74 and the text at 74 - 4 - 40 = 30.
  return {to - margin - glyph, to - margin - glyph - spacing - text};
}

// A glyph and a caption, laid out on a canvas.
class TFace {
 public:
  TFace(TCanvas& canvas, const TRect& rect, int margin, int spacing, TluButtonLayout layout,
        std::wstring_view caption, int imageIndex, TCustomImageList* imageList, bool down)
      : FCanvas(canvas), FRect(rect), FCaption(caption), FImages(imageList), FIndex(imageIndex) {
    const bool hasImage = imageList && imageIndex >= 0 && imageIndex < imageList->GetCount();
    // A missing list or an index out of range gives an empty size, which is what HasGlyph tests
    // later.
    const TSize glyph = hasImage ? imageList->GetSize() : TSize{};
    const TSize text = MeasureBeside(glyph, layout);
    // The names bind in the order of the struct's members, the text before the glyph.
    const auto [textAt, glyphAt] = CalcLCoord(layout, rect, glyph, text, spacing, margin);
    const TPoint press = down ? TPoint{1, 1} : TPoint{};
    FGlyph = Bounds(glyphAt.X, glyphAt.Y, glyph.Width, glyph.Height).Moved(press);
    // Two columns more than measured, so that a line which just fits is not wrapped when drawn.
    FText = Bounds(textAt.X, textAt.Y, text.Width + 2, text.Height).Moved(press);
    // Keeps the text from painting a background box behind itself; DrawMarker has to go back to a
    // solid brush for its fill.
    canvas.GetBrush().SetStyle(bsClear);
  }

  void DrawCaption() {
    if (!FCaption.empty()) FCanvas.DrawText(FCaption, FText, CaptionFormat);
  }

  void DrawGlowingCaption(TColor color, int radius) {
    if (!FCaption.empty())
      DrawEffectText2(FCanvas, FText, FCaption, CaptionFormat, 0, color, radius);
  }

  void DrawGlyph(bool enabled) {
    if (HasGlyph()) FImages->Draw(FCanvas, FGlyph.Left, FGlyph.Top, FIndex, enabled);
  }

  void DrawGlyphGlow(TColor color, int radius) {
    if (!HasGlyph()) return;
    // The halo reaches beyond the glyph on every side: a 16 by 16 glyph with a radius of 7 needs a
    // bitmap of 30 by 30.
    const TRect area = FGlyph.Inflated(radius, radius);
    TluBitmap glow(area.Width(), area.Height());
    MakeBlurBlank3(glow, *FImages, FIndex, radius);
    SilhouetteToGlow(glow, radius, color);
    glow.Draw(FCanvas, area.Left, area.Top);
  }

  void DrawMarker(TColor color) {
    // Underline draws one row either side of the one given, so this line covers the glyph's last
    // two rows and one row below it.
    if (HasGlyph()) return Underline(FGlyph, FGlyph.Bottom - 1, color);
    if (!FCaption.empty()) return Underline(FText, FText.Bottom, color);
    FCanvas.GetBrush().SetColor(color);
    FCanvas.GetBrush().SetStyle(bsSolid);
    FCanvas.FillRect({FRect.Left + 4, FRect.Top + 4, FRect.Right - 2, FRect.Bottom - 4});
  }

 private:
  bool HasGlyph() const { return FGlyph.Width() != 0; }

  TSize MeasureBeside(TSize glyph, TluButtonLayout layout) {
    if (FCaption.empty()) return {};
    // The caption may use only what the glyph leaves: in a width of 100 beside a glyph of 16 it
    // wraps at 84. Spacing and margin are not taken off. DrawText then writes the needed size back
    // into the rectangle.
    TRect room = IsSideBySide(layout) ? Bounds(0, 0, FRect.Width() - glyph.Width, FRect.Height())
                                      : Bounds(0, 0, FRect.Width(), FRect.Height() - glyph.Height);
    FCanvas.DrawText(FCaption, room, MeasureFormat);
    return room.Size();
  }

  void Underline(const TRect& part, int middleRow, TColor color) {
    FCanvas.GetPen().SetColor(color);
    for (int y = middleRow - 1; y <= middleRow + 1; ++y) {
      FCanvas.MoveTo(part.Left, y);
      FCanvas.LineTo(part.Right, y);
    }
  }

  TCanvas& FCanvas;
  TRect FRect;
  std::wstring_view FCaption;
  TCustomImageList* FImages;
  int FIndex;
  TRect FGlyph;
  TRect FText;
};

}  // namespace

TluGlyphAndTextPlaces CalcLCoord(TluButtonLayout layout, const TRect& rect, TSize glyph, TSize text,
                                 int spacing, int margin) {
  // Without a glyph the gap is dropped, or a centred caption would be shifted by half of it.
  // Clamping leaves a margin of -1 as it is, so centring still works.
  const int gap = glyph.Width == 0 ? 0 : std::clamp(spacing, -MaxGap, MaxGap);
  const int inset = std::clamp(margin, -MaxGap, MaxGap);
  const bool first = layout == lublGlyphLeft || layout == lublGlyphTop;
  // Glyph and text follow one another along x when side by side and along y otherwise; the other
  // axis just centres both.
  const TStarts x = IsSideBySide(layout)
                        ? Along(rect.Left, rect.Right, glyph.Width, text.Width, first, gap, inset)
                        : Across(rect.Left, rect.Right, glyph.Width, text.Width);
  const TStarts y = IsSideBySide(layout) ? Across(rect.Top, rect.Bottom, glyph.Height, text.Height)
                                         : Along(rect.Top, rect.Bottom, glyph.Height, text.Height,
                                                 first, gap, inset);
  return {.Text = {x.Text, y.Text}, .Glyph = {x.Glyph, y.Glyph}};
}

void DrawImageAndText(TCanvas& canvas, const TRect& rect, int margin, int spacing,
                      TluButtonLayout layout, std::wstring_view caption, int imageIndex,
                      TCustomImageList* imageList, bool down, bool enabled, bool drawColorMarker,
                      TColor colorMarkerValue) {
  TFace face(canvas, rect, margin, spacing, layout, caption, imageIndex, imageList, down);
  face.DrawCaption();
  // Drawn after the caption, so the glyph lies on top where the two overlap.
  face.DrawGlyph(enabled);
  if (drawColorMarker) face.DrawMarker(colorMarkerValue);
}

void DrawImageAndTextGlow(TCanvas& canvas, const TRect& rect, int margin, int spacing,
                          TluButtonLayout layout, std::wstring_view caption, int imageIndex,
                          TCustomImageList* imageList, bool down, bool enabled,
                          bool drawColorMarker, TColor colorMarkerValue, TColor glowColor,
                          int glowSize) {
  TFace face(canvas, rect, margin, spacing, layout, caption, imageIndex, imageList, down);
  // Both halos come before the glyph, so that the caption's halo cannot cover it. This radius goes
  // through UsableGlowRadius because it also sets the size of a bitmap.
  face.DrawGlyphGlow(glowColor, UsableGlowRadius(glowSize));
  face.DrawGlowingCaption(glowColor, glowSize);
  face.DrawGlyph(enabled);
  if (drawColorMarker) face.DrawMarker(colorMarkerValue);
}

}  // namespace lumora
