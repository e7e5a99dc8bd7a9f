/*
 * Draws the image that FImageIndex picks from the sources, optionally centred and with a
 * reflection, over a copy of the parent's background. DrawImage does the drawing both for Paint
 * and for PrepareImage, which renders the two ends of the transition that setting the index plays.
 * Paint makes the reflection on demand and keeps it in FReflectionImage. Whatever alters the shown
 * image, its size or its enabled look has to drop that copy first, or a stale one is painted.
 */
#include "controls/lu_controls/png_image_view.h"

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/host_properties.h"
#include "engine/lu_utils/parent_image.h"
#include "host/core/class_info.h"

namespace lumora {
namespace {

constexpr int DefaultSide = 50;
constexpr int SpaceUnderReflection = 5;

/// A reflection has faded out at half of the image's height.
int HeightWithReflection(int height) { return height + height / 2; }

}  // namespace

const TClassInfo& TluPngImageView::Class() {
  using Self = TluPngImageView;
  static const auto info = DescribeClass<Self, TGraphicControl>(L"TluPngImageView", {
#if LUMORA_EDITION_12
    Property(L"VirtualImageList", &Self::GetVirtualImageList, &Self::SetVirtualImageList),
#endif
        Republish(L"AutoSize").Default(true), Property(L"Animation", &Self::FAnimation),
        Property(L"DoubleBuffered", &Self::GetDoubleBuffered, &Self::SetDoubleBuffered),
        Property(L"ReflectionEffect", &Self::GetReflectionEffect, &Self::SetReflectionEffect),
        Property(L"PngImageList", &Self::GetPngImageList, &Self::SetPngImageList),
        Property(L"PngImageStorage", &Self::GetPngImageStorage, &Self::SetPngImageStorage),
        Property(L"ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex),
        RepublishAll(L"Align, Anchors"),
        Property(L"Center", &Self::GetCenter, &Self::SetCenter).Default(false),
        Republish(L"Constraints"), DragProperties, RepublishAll(L"Enabled, PopupMenu, ShowHint"),
        StyleProperties, RepublishAll(L"Visible, OnClick"), PointerEvents, HoverEvents,
  });
  return info;
}

TluPngImageView::TluPngImageView() {
  FControlStyle.Include(csReplicatable);
  FAutoSize = true;
  SetSize(DefaultSide, DefaultSide);
}

void TluPngImageView::SetImageIndex(int index) {
  const TPin pin(*this);
  const int oldIndex = FImageIndex;
  // An index below -1 is ignored, but the rest still runs: with image 3 showing, -2 plays a
  // transition from 3 to 3.
  if (index >= -1) FImageIndex = index;
  // Paint compares only the source, so it would not notice a move from image 2 to image 3 of the
  // same list.
  DestroyReflection();
  AdjustBounds();
  // Both callbacks refer to the local oldIndex, so they are valid only until this method returns.
  FSlot.Play(
      *this, AtRunTime(*this, GetAnimation()),
      [&](TluBitmap& image) { PrepareImage(oldIndex, image); },
      [&](TluBitmap& image) { PrepareImage(FImageIndex, image); });
}

void TluPngImageView::SetReflectionEffect(bool reflect) {
  // Turning the effect on or off changes the height too, so it takes the same path as a changed
  // list.
  if (std::exchange(FReflectionEffect, reflect) != reflect) ImageListChange(this);
}

void TluPngImageView::SetCenter(bool center) { ChangeAndRepaint(*this, FCenter, center); }

void TluPngImageView::SetDoubleBuffered(bool buffered) {
  FDoubleBuffered = buffered;
  FControlStyle.Set(csOpaque, buffered);
}

void TluPngImageView::ImageListChange(TObject* /*sender*/) {
  const TPin pin(*this);
  DestroyReflection();
  AdjustBounds();
  Repaint();
}

void TluPngImageView::AdjustBounds() {
  const auto size = FSources.GetAutoSize(FImageIndex);
  if (!FAutoSize || !size) return;
  // An image 100 high takes 100 + 50 + 5 = 155 with its reflection.
  SetSize(size->Width, FReflectionEffect ? HeightWithReflection(size->Height) + SpaceUnderReflection
                                         : size->Height);
}

void TluPngImageView::CreateReflectionBitmap(TluBitmap& bitmap, int index) const {
  if (!FSources.CopyTo(bitmap, index)) return;
  if (GetEnabled()) {
    bitmap.Reflection();
  } else {
    bitmap.Reflection2();
  }
  // The copy of an opaque image has it off, and would not fade.
  bitmap.SetAlphaBlend(true);
}

void TluPngImageView::CreateReflection() {
  auto reflection = std::make_unique<TluBitmap>();
  CreateReflectionBitmap(*reflection, FImageIndex);
  // Stored even if there is no image and the bitmap stayed empty, so that Paint does not try again
  // each time.
  FReflectionImage = std::move(reflection);
  FReflectedSource = FSources.Find(FImageIndex);
}

void TluPngImageView::DrawImage(TCanvas& canvas, int index, const TluBitmap* reflection) const {
  if (!FSources.Find(index)) return;
  const TSize size = FSources.GetSize(index);
  const int height = reflection ? HeightWithReflection(size.Height) : size.Height;
  // The reflection counts in the centring, the space under it does not. In a view of 200 by 200,
  // an image of 100 by 80 is 120 high with its reflection and starts at 50, 40.
  const TPoint at =
      FCenter ? TPoint{GetWidth() / 2 - size.Width / 2, GetHeight() / 2 - height / 2} : TPoint{};
  FSources.Draw(canvas, at, index, GetEnabled());
  if (reflection) reflection->Draw(canvas, at.X, at.Y + size.Height);
}

void TluPngImageView::PrepareImage(int index, TluBitmap& bitmap) {
  const TPin pin(*this);
  GetParentImage(this, bitmap.GetCanvas());
  TluBitmap reflection;
  // The stored reflection belongs to FImageIndex, while `index` may be the image being left, so
  // this one is made afresh.
  if (FReflectionEffect) CreateReflectionBitmap(reflection, index);
  DrawImage(bitmap.GetCanvas(), index, FReflectionEffect ? &reflection : nullptr);
}

void TluPngImageView::Paint() {
  PaintOverParent(*this, GetCanvas(), FDoubleBuffered, [this](TCanvas& canvas) {
    // Another source takes over unannounced when one is assigned or freed.
    if (FReflectedSource != FSources.Find(FImageIndex)) DestroyReflection();
    if (FReflectionEffect && !FReflectionImage) CreateReflection();
    // The pointer is null while the effect is off, because SetReflectionEffect drops the bitmap.
    DrawImage(canvas, FImageIndex, FReflectionImage.get());
    if (IsDesigning()) DrawDesignFrame(*this, canvas);
  });
}

void TluPngImageView::CMEnabledChanged(TMessage& message) {
  // Enabled and disabled views use different reflections, so the old one must not outlive the
  // change.
  DestroyReflection();
  TGraphicControl::CMEnabledChanged(message);
}

void TluPngImageView::CMMouseEnter(TMessage& message) {
  if (GetEnabled() && !IsDesigning()) TGraphicControl::CMMouseEnter(message);
}

void TluPngImageView::CMMouseLeave(TMessage& message) {
  if (GetEnabled() && !IsDesigning()) TGraphicControl::CMMouseLeave(message);
}

}  // namespace lumora
