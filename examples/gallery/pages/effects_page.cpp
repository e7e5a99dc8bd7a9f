/*
 * Plays a chosen effect between two painted pictures on a paint box. SettingsChange copies the
 * controls into the animation, and Play starts a transition that FTransition holds on to. FShown
 * is the index of the picture that stays once the transition is over. Play and StagePaint both
 * call PreparePictures before they use a picture, so that it fits the stage and is opaque.
 */
#include "examples/gallery/pages/effects_page.h"

#include "engine/lu_utils.h"
#include "examples/gallery/scenery.h"
#include "host/core/class_info.h"
#include "host/core/text.h"

namespace gallery {

using namespace lumora;

const TClassInfo& TEffectsPage::Class() {
  using Self = TEffectsPage;
  static const auto info = DescribeClass<Self, TPage>(
      L"TEffectsPage", {
                           Field(L"Effects", &Self::FEffects),
                           Field(L"Stage", &Self::FStage),
                           Field(L"Rotation", &Self::FRotation),
                           Field(L"Time", &Self::FTime),
                           Field(L"Resolution", &Self::FResolution),
                           Field(L"Tiles", &Self::FTiles),
                           Field(L"TimeLabel", &Self::FTimeLabel),
                           Field(L"ResolutionLabel", &Self::FResolutionLabel),
                           Field(L"TilesLabel", &Self::FTilesLabel),
                           Field(L"PlayButton", &Self::FPlay),
                           Field(L"Animation", &Self::FAnimation),
                           Method(L"Play", &Self::Play),
                           Method(L"SettingsChange", &Self::SettingsChange),
                           Method(L"StagePaint", &Self::StagePaint),
                       });
  return info;
}

void TEffectsPage::Loaded() {
  FEffects->GetItems().Assign(GetEffectList());
  // The items have to be in the list before one of them can be selected.
  FEffects->SetItemIndex(2);
  TBitmap& mask = FAnimation->GetBitmap();
  mask.SetSize(320, 200);
  FillRadialGradientRect(mask.GetCanvas(), {0, 0, 320, 200}, clWhite, clBlack, {70, 30});
  // Brings the animation and the labels into line with the form's initial positions, before the
  // user has moved anything.
  SettingsChange(this);
  TPage::Loaded();
}

void TEffectsPage::SettingsChange(TObject* /*sender*/) {
  // One step of the control is 100 ms, so position 20 means two seconds.
  FAnimation->SetTime(100 * FTime->GetPosition());
  FAnimation->SetResolution(FResolution->GetPosition());
  FAnimation->SetTileCount(FTiles->GetPosition());
  // The entries of the rotation control must stand in the order of the TluRotation values, since
  // the index is cast directly.
  FAnimation->SetRotation(static_cast<TluRotation>(FRotation->GetItemIndex()));
  // The labels read the values back from the animation, so they show what it holds, not what was
  // asked for.
  FTimeLabel->SetCaption(Format(L"Time: %d ms", FAnimation->GetTime()));
  FResolutionLabel->SetCaption(Format(L"Resolution: %d", FAnimation->GetResolution()));
  FTilesLabel->SetCaption(Format(L"Tiles across: %d", FAnimation->GetTileCount()));
}

void TEffectsPage::Play(TObject* /*sender*/) {
  // A running transition was given the addresses of these pictures, so it must stop before
  // PreparePictures resizes or resets them.
  FTransition.Stop();
  PreparePictures();
  TluBitmap& source = FPictures.at(FShown);
  // Switches between 0 and 1. The old picture becomes the source and the other the destination,
  // which StagePaint draws once the transition has ended.
  FShown = 1 - FShown;
  TluBitmap& dest = FPictures.at(FShown);
  FAnimation->SetEffect(FEffects->GetItems().Get(FEffects->GetItemIndex()));
  FTransition = TluTransition(
      StartMultiAnimation(FStage->GetCanvas(), 0, 0, &source, &dest, *FAnimation, -1));
}

void TEffectsPage::StagePaint(TObject* /*sender*/) {
  if (FTransition.IsRunning()) return;  // The next frame is on its way.
  PreparePictures();
  FPictures.at(FShown).Draw(FStage->GetCanvas(), 0, 0);
}

void TEffectsPage::PreparePictures() {
  // The scenes are painted again only when the stage has changed size. Both pictures are always
  // sized together, so checking the first is enough.
  if (FPictures[0].GetRect() != FStage->GetClientRect()) {
    for (TluBitmap& picture : FPictures) picture.SetSize(FStage->GetWidth(), FStage->GetHeight());
    PaintDunes(FPictures[0]);
    PaintAurora(FPictures[1]);
  }
  // A transition leaves the alpha of its last frame in its destination.
  for (TluBitmap& picture : FPictures) {
    picture.SetAlpha(255);
    picture.SetAlphaBlend(false);
  }
}

void TEffectsPage::Tour(TTour& tour) {
  tour.Screenshot(L"effects");
  const auto watch = [&](std::wstring_view name) {
    // The order matters: the screenshot needs a transition still under way, and the wait at the
    // end keeps it from running into the next step.
    TTour::ExpectMidTransition();
    tour.Screenshot(name);
    if (name == L"effects-playing") tour.Picture(L"animation", TTour::Around(*FStage));
    TTour::ExpectTransitionsEnded();
  };
  FTime->SetPosition(20);
  TTour::Click(*FPlay);
  watch(L"effects-playing");

  TTour::Click(*FTiles, {FTiles->GetWidth() - 5, 8});
  TTour::Expect([this] { return FAnimation->GetTileCount() == 2; });
  // Asks the list for its row height, so that the click lands in the right row whatever the font
  // or resolution.
  const auto rowHeight = static_cast<int>(Send(FEffects->GetHandle(), LB_GETITEMHEIGHT));
  // Four pixels into the row at index 10, if the list is scrolled to the top. Choosing an effect
  // starts the transition by itself; the play button is not pressed again.
  TTour::Click(*FEffects, {40, 10 * rowHeight + 4});
  watch(L"effects-tiled");
  // Two plays have switched FShown twice, so it is back at 0.
  TTour::Expect([this] { return FShown == 0 && FAnimation->GetEffect().ends_with(L"RectIn"); });
}

}  // namespace gallery
