/*
 * Holds named pictures of any size and draws them scaled into a rectangle. Drawing goes from the
 * collection, which checks the index and fits the rectangle, to the item, which lets the graphic
 * scale itself or captures it for its painter. Changes travel the other way: a picture tells its
 * item, the items tell the owning collection, and that notifies its change links.
 */
#include "host/graphics/image_collection.h"

#include <algorithm>

#include "host/core/batch_update.h"
#include "host/core/class_info.h"
#include "host/graphics/bitmap_pixels.h"
#include "host/graphics/decoded_graphic.h"

namespace lumora::host {
namespace {

/// The largest rectangle with the proportions of `size` in the middle of `rect`.
TRect Fitted(TSize size, const TRect& rect) {
  // An image of 200 x 100 in a rectangle of 100 x 100 gets the width 200, clamped to 100, and the
  // height 50, and so starts 25 below the top. The lower bound of 1 keeps a very narrow image
  // visible. The rectangle must not be empty, or clamp's bounds would cross;
  // TImageCollection::Draw sees to that.
  const int width = std::clamp(Scaled(size.Width, rect.Height(), size.Height), 1, rect.Width());
  const int height = std::clamp(Scaled(size.Height, rect.Width(), size.Width), 1, rect.Height());
  return Bounds(rect.Left + (rect.Width() - width) / 2, rect.Top + (rect.Height() - height) / 2,
                width, height);
}

}  // namespace

const TClassInfo& TCustomImageCollection::Class() {
  static const auto info =
      DescribeClass<TCustomImageCollection, TComponent>(L"TCustomImageCollection");
  return info;
}

void TCustomImageCollection::Change() {
  // Links hear nothing while the collection is being destroyed.
  if (!IsDestroying()) FLinks.Notify();
}

const TClassInfo& TImageCollectionItem::Class() {
  static const auto info = DescribeClass<TImageCollectionItem, TCollectionItem>(
      L"TImageCollectionItem", {
                                   Property(L"Name", &TImageCollectionItem::FName),
                                   SubObject(L"Picture", &TImageCollectionItem::GetPicture),
                               });
  return info;
}

TImageCollectionItem::TImageCollectionItem() {
  FPicture.OnChange = [this](TObject* /*sender*/) {
    // The painter may hold the old picture, so it is reset before listeners hear of the change and
    // draw again. The handler captures `this`, which ties it to this item's address.
    FPainter.Reset();
    Changed(false);
  };
}

void TImageCollectionItem::Assign(const TPersistent& source) {
  if (const auto* const item = dynamic_cast<const TImageCollectionItem*>(&source)) {
    // The name goes first, so that it is already in place when the picture reports its change.
    FName = item->FName;
    FPicture.Assign(item->FPicture);
  } else {
    TCollectionItem::Assign(source);
  }
}

std::wstring TImageCollectionItem::GetDisplayName() const {
  return FName.empty() ? TCollectionItem::GetDisplayName() : FName;
}

void TImageCollectionItem::Draw(TCanvas& canvas, const TRect& rect) {
  // This comes before GetGraphic's result is dereferenced.
  if (FPicture.IsEmpty()) return;
  const TGraphic& graphic = *FPicture.GetGraphic();
  if (Is<TDecodedGraphic>(&graphic)) {  // These scale smoothly by themselves.
    canvas.StretchDraw(rect, graphic);
    return;
  }
  const TSize size{graphic.GetWidth(), graphic.GetHeight()};
  // Other graphics are drawn once at their own size, and the painter scales that capture to
  // `rect`.
  FPainter.Draw(canvas, rect, size, [&] {
    return CaptureDrawing(size, [&](TCanvas& blank) { blank.Draw(0, 0, graphic); });
  });
}

void TImageCollectionItems::Update(TCollectionItem* /*item*/) {
  // The item does not matter: a change to any of them counts as a change of the whole collection.
  if (auto* const owner = dynamic_cast<TCustomImageCollection*>(GetOwner())) owner->Change();
}

const TClassInfo& TImageCollection::Class() {
  static const auto info = DescribeClass<TImageCollection, TCustomImageCollection>(
      L"TImageCollection", {SubObject(L"Images", &TImageCollection::GetImages)});
  return info;
}

int TImageCollection::Add(std::wstring_view name, const TGraphic& graphic) {
  // Taken before the item is added, the count is the index that the new item will have.
  const int index = GetCount();
  BatchUpdate(FImages, [&] {
    TImageCollectionItem* const item = FImages.Add();
    item->SetName(name);
    item->GetPicture().SetGraphic(&graphic);
  });
  return index;
}

bool TImageCollection::IsIndexAvailable(int index) const {
  // The range is tested first, so GetItem is reached with valid indexes only.
  return index >= 0 && index < GetCount() && !FImages.GetItem(index).GetPicture().IsEmpty();
}

void TImageCollection::Draw(TCanvas& canvas, const TRect& rect, int index, bool proportional) {
  if (rect.IsEmpty() || !IsIndexAvailable(index)) return;
  TImageCollectionItem& item = FImages.GetItem(index);
  const TSize size{item.GetPicture().GetWidth(), item.GetPicture().GetHeight()};
  item.Draw(canvas, proportional ? Fitted(size, rect) : rect);
}

}  // namespace lumora::host
