#include "examples/gallery/pages/images_page.h"

#include "examples/gallery/art.h"
#include "examples/gallery/scenery.h"
#include "host/core/class_info.h"
#include "host/core/text.h"

namespace gallery {

using namespace lumora;

namespace {

/// Where `steps` forwards or backwards lead in a list that goes round.
int IndexAfter(int steps, const TCollection& list) {
  const int count = list.GetCount();
  return (steps % count + count) % count;
}

}  // namespace

const TClassInfo& TImagesPage::Class() {
  using Self = TImagesPage;
  static const auto info =
      DescribeClass<Self, TPage>(L"TImagesPage", {
                                                     Field(L"Photo", &Self::FPhoto),
                                                     Field(L"PhotoCaption", &Self::FPhotoCaption),
                                                     Field(L"Emblem", &Self::FEmblem),
                                                     Field(L"StripCard", &Self::FStripCard),
                                                     Field(L"Previous", &Self::FPrevious),
                                                     Field(L"Position", &Self::FPosition),
                                                     Field(L"Next", &Self::FNext),
                                                     Field(L"Photos", &Self::FPhotos),
                                                     Field(L"Icons", &Self::FIcons),
                                                     Field(L"Arrows", &Self::FArrows),
                                                     Field(L"Emblems", &Self::FEmblems),
                                                     Field(L"Faces", &Self::FFaces),
                                                     Field(L"Animations", &Self::FAnimations),
                                                     Field(L"IconChange", &Self::FIconChange),
                                                     Field(L"PhotoChange", &Self::FPhotoChange),
                                                     Method(L"PreviousClick", &Self::PreviousClick),
                                                     Method(L"NextClick", &Self::NextClick),
                                                 });
  return info;
}

void TImagesPage::Loaded() {
  LoadArt(FPhotos->GetImages().Add()->GetPicture(), L"Lake");
  AddScenery(*FPhotos, *FPhoto, PaintDunes);
  AddScenery(*FPhotos, *FPhoto, PaintAurora);
  AddArt(*FIcons, {L"EffectsIcon", L"LiveIcon", L"ButtonsIcon", L"ImagesIcon", L"ContainersIcon",
                   L"BitmapsIcon", L"SystemIcon", L"DrawnIcon", L"LayoutIcon"});
  AddArt(*FArrows, {L"PreviousIcon", L"NextIcon"});
  AddArt(*FEmblems, {L"ImagesLargeIcon", L"BitmapsLargeIcon", L"LayoutLargeIcon"});
  AddArt(*FFaces, {L"RoundNormalFace", L"RoundHotFace", L"RoundPressedFace"});
  Browse(0);
  TPage::Loaded();
}

void TImagesPage::PreviousClick(TObject* /*sender*/) { Browse(-1); }

void TImagesPage::NextClick(TObject* /*sender*/) { Browse(1); }

void TImagesPage::Browse(int steps) {
  FSteps += steps;
  for (int icon = FSteps; TControl* const view : FStripCard->GetControls()) {
    dynamic_cast<TluPngImageView&>(*view).SetImageIndex(IndexAfter(icon++, FIcons->GetPngImages()));
  }
  FEmblem->SetImageIndex(IndexAfter(FSteps, FEmblems->GetPngImages()));
  const int photo = IndexAfter(FSteps, FPhotos->GetImages());
  FPosition->ChangeText(Format(L"%d of ", photo + 1) +
                        std::to_wstring(FPhotos->GetImages().GetCount()));
  // Last, because a TluImage returns only when its transition has ended.
  FPhoto->SetImageIndex(photo);
}

void TImagesPage::Tour(TTour& tour) {
  tour.Screenshot(L"images");
  tour.Picture(L"image-list", TTour::Around(*FPhoto));
  tour.Picture(L"png-image-list", TTour::Around(*FStripCard));
  tour.Picture(L"png-image-storage", TTour::Around(*FEmblem->GetParent()));
  TTour::Click(*FPrevious);
  TTour::Expect([this] { return FPhoto->GetImageIndex() == 2; });
  TTour::ExpectTransitionsEnded();
  tour.Screenshot(L"images-previous");

  FIconChange->SetTime(2000);
  FPhotoChange->SetTime(2000);
  TTour::Click(*FNext);
  TTour::Expect([this] { return FPhoto->GetImageIndex() == 0; });
  TTour::ExpectMidTransition();
  tour.Screenshot(L"images-changing");
  tour.Picture(L"image", TTour::Around(*FPhoto));
  tour.Picture(L"png-image-view", TTour::Around(*FEmblem->GetParent()));
  TTour::ExpectTransitionsEnded();
  tour.Screenshot(L"images-changed");
}

}  // namespace gallery
