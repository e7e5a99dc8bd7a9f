/*
 * Paints a control's background from an image collection, an image list or the plain colour.
 * PaintBG picks the source: a collection that has the index wins, then the list's picture, and
 * with neither only the colour shows. Both picture painters settle on a tile size and leave it to
 * ForEachTile to visit just the tiles that meet the clip area. The setters store a value and ask
 * for a new painting, so nothing is drawn outside PaintBG.
 */
#include "controls/lu_controls/background.h"

#include <algorithm>

#include "controls/lu_controls/control_support.h"
#include "engine/lu_utils.h"
#include "host/core/class_info.h"
#include "host/graphics/bitmap.h"

namespace lumora {
namespace {

/// Hands `draw` those tiles of a grid from (0, 0) that can be seen in `area` of the canvas.
void ForEachTile(TCanvas& canvas, const TRect& area, TSize tile, const auto& draw) {
  RECT clip{};
  GetClipBox(canvas.GetHandle(), &clip);
  const TRect seen = area.Intersected(FromSystem(clip));
  // Stepping back to a multiple of the tile keeps the grid fixed whatever part is repainted: with
  // tiles 50 high and a visible top of 120, the first row starts at 100. The remainder needs a
  // tile size above zero in both directions.
  for (int y = seen.Top - seen.Top % tile.Height; y < seen.Bottom; y += tile.Height) {
    for (int x = seen.Left - seen.Left % tile.Width; x < seen.Right; x += tile.Width) {
      draw(Bounds(x, y, tile.Width, tile.Height));
    }
  }
}

}  // namespace

const TClassInfo& TluCustomBackground::Class() {
  using Self = TluCustomBackground;
  static const auto info = DescribeClass<Self, TCustomControl>(L"TluCustomBackground", {
    Property(L"BGImageIndex", &Self::GetBGImageIndex, &Self::SetBGImageIndex).Unpublished(),
        Property(L"BGDrawType", &Self::GetBGDrawType, &Self::SetBGDrawType).Unpublished(),
#if LUMORA_EDITION_12
        // The misspelt names are part of the file format.
        Property(L"BGImageCollecitonProportional", &Self::GetBGImageCollectionProportional,
                 &Self::SetBGImageCollectionProportional)
            .Unpublished(),
        Property(L"BGImageCollecitonWidth", &Self::GetBGImageCollectionWidth,
                 &Self::SetBGImageCollectionWidth)
            .Unpublished(),
        Property(L"BGImageCollecitonHeight", &Self::GetBGImageCollectionHeight,
                 &Self::SetBGImageCollectionHeight)
            .Unpublished(),
        Property(L"BGImageCollectionTransparent", &Self::GetBGImageCollectionTransparent,
                 &Self::SetBGImageCollectionTransparent)
            .Default(true)
            .Unpublished(),
#endif
  });
  return info;
}

// Takes any index; one that the source does not have makes PaintBG fall back to the next source or
// the colour.
void TluCustomBackground::SetBGImageIndex(int index) {
  FBGImageIndex = index;
  Invalidate();
}

void TluCustomBackground::SetBGDrawType(TluBGDrawType type) {
  ChangeAndRepaint(*this, FBGDrawType, type);
}

#if LUMORA_EDITION_12
void TluCustomBackground::SetBGImageCollectionWidth(int width) {
  if (width >= 0) ChangeAndRepaint(*this, FCell.Width, width);
}

void TluCustomBackground::SetBGImageCollectionHeight(int height) {
  if (height >= 0) ChangeAndRepaint(*this, FCell.Height, height);
}

void TluCustomBackground::SetBGImageCollectionProportional(bool proportional) {
  ChangeAndRepaint(*this, FProportional, proportional);
}

void TluCustomBackground::SetBGImageCollectionTransparent(bool transparent) {
  ChangeAndRepaint(*this, FTransparent, transparent);
}
#endif

void TluCustomBackground::Paint() { PaintBG(GetCanvas()); }

void TluCustomBackground::WMSize(TMessage& message) {
  TluCustomContainer::WMSize(message);
  // A stretched tile depends on the size of the whole control, so painting only the newly
  // uncovered part would leave the rest at the old scale.
  Repaint();
}

void TluCustomBackground::ChangeScale(int m, int d, bool isDpiChange) {
  // Set directly rather than through the setters, which would ask for a repaint for each side.
  FCell = {Scaled(FCell.Width, m, d), Scaled(FCell.Height, m, d)};
  TluCustomContainer::ChangeScale(m, d, isDpiChange);
}

// The colour always comes first: nothing has erased what a translucent picture lets through.
void TluCustomBackground::PaintBG(TCanvas& canvas) {
  // Besides saving work, this keeps an empty client area from becoming a tile of size zero in
  // PaintImageCollection.
  if (GetClientRect().IsEmpty()) return;
  const auto [collection, list] = GetBackgroundSources();
  const bool fromCollection = collection && collection->IsIndexAvailable(FBGImageIndex);
  // The colour is left out only for a collection's image that is set as not transparent; a picture
  // from the list has it underneath in any case.
  if (!fromCollection || FTransparent) PaintColor(canvas);
  if (fromCollection) return PaintImageCollection(canvas, *collection);
  const TPicture* const picture = list ? list->FindPicture(FBGImageIndex) : nullptr;
  if (picture && !picture->IsEmpty()) PaintPicture(canvas, *picture->GetGraphic());
}

void TluCustomBackground::PaintColor(TCanvas& canvas) {
  FillRect(canvas, GetClientRect(), StyledColor(*this, GetColor(), seClient));
}

// For an image of 64 x 32 in a control of 300 x 200, luBGTile gives 64 x 32, luBGStretch 300 x
// 200, luBGVertStretch 300 x 32 and luBGHorzStretch 64 x 200.
TSize TluCustomBackground::GetTileSize(TSize image) const {
  const bool fullWidth = FBGDrawType == luBGStretch || FBGDrawType == luBGVertStretch;
  const bool fullHeight = FBGDrawType == luBGStretch || FBGDrawType == luBGHorzStretch;
  return {fullWidth ? GetWidth() : image.Width, fullHeight ? GetHeight() : image.Height};
}

void TluCustomBackground::PaintPicture(TCanvas& canvas, const TGraphic& graphic) {
  const TSize tile = GetTileSize({graphic.GetWidth(), graphic.GetHeight()});
  // In the two strip modes the picture is stretched once into this bitmap, which then serves each
  // tile at its own size. In the other modes it stays empty and the graphic is drawn directly.
  TBitmap strip;
  if (FBGDrawType == luBGVertStretch || FBGDrawType == luBGHorzStretch) {
    strip.SetSize(tile.Width, tile.Height);
    strip.GetCanvas().StretchDraw({0, 0, tile.Width, tile.Height}, graphic);
  }
  const TGraphic& shown = strip.IsEmpty() ? graphic : strip;
  ForEachTile(canvas, GetClientRect(), tile,
              [&](const TRect& rect) { canvas.StretchDraw(rect, shown); });
}

void TluCustomBackground::PaintImageCollection(TCanvas& canvas,
                                               TCustomImageCollection& collection) {
  // Both sides must be set: a cell of 0 x 40 counts as none, and the image is then drawn once over
  // the client area.
  const bool hasCell = FCell.Width > 0 && FCell.Height > 0;
  // The setters accept any size from 0 up, so the cell is capped before ForEachTile adds it to
  // coordinates.
  const TSize cell{std::min(FCell.Width, MaxCoordinate), std::min(FCell.Height, MaxCoordinate)};
  // Without a cell there is nothing to tile, so luBGTile keeps the image's proportions even if the
  // property is off. The stretching types distort it unless the property is on.
  const bool proportional = FProportional || (!hasCell && FBGDrawType == luBGTile);
  ForEachTile(
      canvas, GetClientRect(), hasCell ? GetTileSize(cell) : GetClientRect().Size(),
      [&](const TRect& rect) { collection.Draw(canvas, rect, FBGImageIndex, proportional); });
}

}  // namespace lumora
