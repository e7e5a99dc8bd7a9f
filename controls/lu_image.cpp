/*
 * Plays a transition between the old and the new look of an image control, for a picture or for an
 * index into an image collection. Both ways end in Play, which renders the two looks into bitmaps,
 * keeps them in FPlay and returns when the animation is over. Meanwhile other code may run, so
 * FPlay doubles as the sign that a transition is on: dropping it through StopPlaying ends the
 * transition. FSavedPicture holds the look from which the next picture transition starts.
 */
#include "controls/lu_image.h"

#include <algorithm>
#include <utility>

#include "engine/lu_bitmap/colors.h"
#include "engine/lu_utils/parent_image.h"
#include "host/core/class_info.h"
#include "host/ui/win_control.h"

namespace lumora {
namespace {

TRect Placed(TSize size, const TImage& image) {
  if (!image.GetCenter()) return {0, 0, size.Width, size.Height};
  return Bounds((image.GetWidth() - size.Width) / 2, (image.GetHeight() - size.Height) / 2,
                size.Width, size.Height);
}

}  // namespace

constinit TUnit units::lu_image;

const TClassInfo& TluImage::Class() {
  using Self = TluImage;
  // clang-format off
  static const auto info = DescribeClass<Self, TImage>(
      L"TluImage",
      {
          Property(L"Animation", &Self::FAnimation),
          Property(L"ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex),
          Property(L"Images", &Self::FImages),
#if LUMORA_EDITION_12
          Property(L"ImageCollection", &Self::GetImageCollection, &Self::SetImageCollection),
          // Form files have these two names with this spelling.
          Property(L"ImageCollecitonWidth", &Self::GetImageCollectionWidth,
                   &Self::SetImageCollectionWidth),
          Property(L"ImageCollecitonHeight", &Self::GetImageCollectionHeight,
                   &Self::SetImageCollectionHeight),
#endif
      });
  // clang-format on
  return info;
}

TluImage::TluImage()
    : FOldPictureChange(
          std::exchange(GetPicture().OnChange, TNotifyEvent(this, &TluImage::DoPictureChange))) {}

void TluImage::Loaded() {
  TImage::Loaded();
  // Loading plays nothing, so without this copy the first transition would start from an empty
  // picture.
  FSavedPicture.Assign(GetPicture());
}

void TluImage::BeforeDestruction() {
  // Dropping the images tells a Play still on the stack that its transition is over.
  StopPlaying();
  TImage::BeforeDestruction();
}

void TluImage::SetImageIndex(int index) {
  if (index == FImageIndex) return;
  // This must precede the assignment below, since ExecuteAnimation does nothing while FPlay is
  // set.
  StopPlaying();
#if LUMORA_EDITION_12
  if (FImageCollection) return SetImageCollectionIndex(index);
#endif
  const TPicture* const picture = FImages ? FImages->FindPicture(index) : nullptr;
  // During loading an index without a picture is kept, as Images may not be connected yet. Later,
  // index 7 in a list of three gives -1. The field is set before Assign, which plays the whole
  // transition before it returns.
  FImageIndex = picture || IsLoading() ? index : -1;
  if (picture) GetPicture().Assign(*picture);
}

TRect TluImage::CalcDestRect(const TPicture* picture) const {
#if LUMORA_EDITION_12
  if (FImageCollection) {
    // With either dimension at 0 the area is 0, so the collection fills the control.
    return Area(FCollectionSize) > 0 ? Placed(FCollectionSize, *this) : GetClientRect();
  }
#endif
  if (!picture || (GetStretch() && !GetCenter())) return GetClientRect();
  return Placed({picture->GetWidth(), picture->GetHeight()}, *this);
}

void TluImage::Paint() {
  TCanvas& canvas = TGraphicControl::GetCanvas();
  if (FPlay) {
    // Before the first frame the old look stands in; after that nothing is painted, since the
    // animation draws on the same canvas.
    if (!FPlay->Started) FPlay->Source.Draw(canvas, 0, 0);
    return;
  }
#if LUMORA_EDITION_12
  if (FImageCollection) {
    PaintDesignFrame();
    return DrawCollectionImage(canvas, FImageIndex);
  }
#endif
  TImage::Paint();
}

void TluImage::WndProc(TMessage& message) {
  if (message.Msg == WM_MOVE || message.Msg == WM_SIZE || message.Msg == CM_VISIBLECHANGED) {
    // The images were rendered for the old place and size, so they go before the message is
    // handled.
    StopPlaying();
  }
  TImage::WndProc(message);
}

void TluImage::DoPictureChange(TObject* sender) {
  const TPin pin(*this);
  FOldPictureChange(sender);
  if (!GetAutoSize() && !IsDesigning() && !IsLoading()) ExecuteAnimation();
}

void TluImage::ExecuteAnimation() {
  if (!FAnimation || FPlay || !GetPicture().GetGraphic()) return;
  Play([this](TluBitmap& image) { DrawPicture(image, FSavedPicture); },
       [this](TluBitmap& image) { DrawPicture(image, GetPicture()); });
  // This runs after Play, when the control may already be on its way out; the pin in
  // DoPictureChange covers it. The copy is made even if Play returned at once, as for a control
  // off screen.
  FSavedPicture.Assign(GetPicture());
}

void TluImage::DrawPicture(TluBitmap& image, const TPicture& picture) const {
  if (picture.IsEmpty()) return;
  // TluBitmap::DrawGraphic would tint translucent pixels with its key colour.
  image.GetCanvas().StretchDraw(CalcDestRect(&picture), *picture.GetGraphic());
}

void TluImage::Play(const TDrawLook& oldLook, const TDrawLook& newLook) {
  if (!IsOnScreen() || GetClientRect().IsEmpty()) return;
  const TPin pin(*this);
  auto images = std::make_unique<TPlay>();
  Render(images->Source, oldLook);
  Render(images->Dest, newLook);
  if (IsFreeing()) return;  // Rendering runs paint handlers.
  // A newer transition may replace FPlay while this one waits. The weak pointer then turns null,
  // which keeps this call from stopping the newer one.
  const TWeak play(images.get());
  FPlay = std::move(images);
  const TScopeGuard stop([&] {
    if (play) StopPlaying();
  });
  // The repaint that the change has asked for would blank the control until the first frame.
  Update();
  if (!play || !FAnimation) return;
  play->Started = true;
  FAnimation->PlayImages(TGraphicControl::GetCanvas(), play->Source, play->Dest);
  // The control's own look has the last word, whatever has changed meanwhile.
  if (play) StopPlaying();
  if (!IsFreeing()) Update();
}

void TluImage::Render(TluBitmap& image, const TDrawLook& look) {
  image.SetSize(GetWidth(), GetHeight());
  // An unstretched picture of 80 by 120 leaves part of a 100 by 100 control bare, so the parent's
  // image goes underneath. One of 120 by 120 gets the parent's plain colour instead.
  const bool covered =
      FSavedPicture.GetWidth() >= GetWidth() && FSavedPicture.GetHeight() >= GetHeight();
  if (GetTransparent() || (!GetStretch() && !covered)) {
    GetParentImage(this, image.GetCanvas());
  } else if (!GetStretch() && GetParent()) {
    image.Clear(luColor(GetParent()->GetColor(), 255));
  }
  look(image);
  image.SetAlpha(255);
}

void TluImage::StopPlaying() {
  // FPlay is already null when the repaint comes, so Paint shows the control's own look. Without a
  // transition this does nothing.
  if (std::exchange(FPlay, nullptr)) Invalidate();
}

#if LUMORA_EDITION_12

void TluImage::SetImageCollection(TCustomImageCollection* collection) {
  if (std::exchange(FImageCollection, collection) != collection) Invalidate();
}

void TluImage::SetCollectionSize(TSize size) {
  // A single 0 passes, because width and height arrive one at a time through their own setters.
  if (std::min(size.Width, size.Height) < 0) return;
  if (std::exchange(FCollectionSize, size) != size) Invalidate();
}

void TluImage::SetImageCollectionIndex(int index) {
  // SetImageIndex calls this only with a collection set. During loading the index is stored
  // unchecked.
  const int previousIndex = std::exchange(FImageIndex, index);
  if (IsLoading()) return;
  Invalidate();
  if (!FImageCollection->IsIndexAvailable(index)) {
    FImageIndex = -1;
  } else if (FAnimation && !IsDesigning()) {
    ExecuteCollectionAnimation(previousIndex);
  }
}

void TluImage::ExecuteCollectionAnimation(int previousIndex) {
  // Capturing the parameter by reference is fine here, because Play renders both looks before it
  // returns.
  Play([&](TluBitmap& image) { DrawCollectionImage(image.GetCanvas(), previousIndex); },
       [this](TluBitmap& image) { DrawCollectionImage(image.GetCanvas(), FImageIndex); });
}

void TluImage::DrawCollectionImage(TCanvas& canvas, int index) const {
  // An old index that is not available leaves just the background, from which the new image then
  // appears.
  if (!FImageCollection || !FImageCollection->IsIndexAvailable(index)) return;
  FImageCollection->Draw(canvas, CalcDestRect(nullptr), index, GetProportional());
}

void TluImage::ChangeScale(int m, int d, bool isDpiChange) {
  FCollectionSize = {Scaled(FCollectionSize.Width, m, d), Scaled(FCollectionSize.Height, m, d)};
  TImage::ChangeScale(m, d, isDpiChange);
}

#endif

}  // namespace lumora
