#pragma once

// A glyph and a caption, side by side or one above the other, as on a button.

#include <string_view>

#include "engine/lu_utils/glyphs.h"
#include "host/graphics/image_list.h"

namespace lumora {

/// The top-left corners of a caption and its glyph.
struct TluGlyphAndTextPlaces {
  TPoint Text;
  TPoint Glyph;
};

/// Places a glyph `margin` from the edge of `rect` that `layout` names, and the text `spacing`
/// beyond it. A margin of -1 centres the two. Without a glyph there is no spacing.
LU_API TluGlyphAndTextPlaces CalcLCoord(TluButtonLayout layout, const TRect& rect, TSize glyph,
                                        TSize text, int spacing, int margin);

/// Draws an image, if there is a list and it has one at `imageIndex`, and a word-wrapped caption in
/// the canvas's font; `down` moves both a pixel right and down. The colour marker underlines the
/// image, or else the caption, or else fills the rectangle.
LU_API void DrawImageAndText(TCanvas& canvas, const TRect& rect, int margin, int spacing,
                             TluButtonLayout layout, std::wstring_view caption, int imageIndex,
                             TCustomImageList* imageList, bool down, bool enabled,
                             bool drawColorMarker, TColor colorMarkerValue);

/// The same with a glow round both. A system colour must have been resolved for the glow.
LU_API void DrawImageAndTextGlow(TCanvas& canvas, const TRect& rect, int margin, int spacing,
                                 TluButtonLayout layout, std::wstring_view caption, int imageIndex,
                                 TCustomImageList* imageList, bool down, bool enabled,
                                 bool drawColorMarker, TColor colorMarkerValue, TColor glowColor,
                                 int glowSize);

}  // namespace lumora
