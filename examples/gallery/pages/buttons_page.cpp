/*
 * Connects a form of buttons and labels to their pictures and click handlers. Loaded fills the
 * image lists and the faces of the play button; a click on the play or the greeting button then
 * moves a label on to the next text of a fixed list. The tour relies on this: it photographs the
 * untouched page, then hovers, then clicks, and expects the second text of each list after a
 * single click.
 */
#include "examples/gallery/pages/buttons_page.h"

#include <algorithm>
#include <array>
#include <span>

#include "examples/gallery/art.h"
#include "examples/gallery/scenery.h"
#include "host/core/class_info.h"

namespace gallery {

using namespace lumora;

namespace {

constexpr std::array Headlines{L"Aurora", L"Polar night", L"Starlight"};
constexpr std::array Greetings{L"Welcome", L"Bienvenue", L"Willkommen", L"Benvenuti"};

/// The text that follows `current`; the first follows the last.
std::wstring TextAfter(const std::wstring& current, std::span<const wchar_t* const> texts) {
  // Compares contents, not pointers. The last of three texts has index 2, and (2 + 1) % 3 = 0
  // leads back to the first. A text that is not in the list gets index 3, and (3 + 1) % 3 = 1
  // picks the second. The list must not be empty, since its size is the divisor.
  const auto index = static_cast<std::size_t>(std::ranges::find(texts, current) - texts.begin());
  return texts[(index + 1) % texts.size()];
}

}  // namespace

const TClassInfo& TButtonsPage::Class() {
  using Self = TButtonsPage;
  // The strings are the names by which the form file refers to the members, so renaming one means
  // changing the form too. The description is built once, on the first call.
  static const auto info = DescribeClass<Self, TPage>(
      L"TButtonsPage", {
                           Field(L"Backdrop", &Self::FBackdrop),
                           Field(L"Headline", &Self::FHeadline),
                           Field(L"HeadlineCaption", &Self::FHeadlineCaption),
                           Field(L"Play", &Self::FPlay),
                           Field(L"Wish", &Self::FWish),
                           Field(L"Greet", &Self::FGreet),
                           Field(L"Greeting", &Self::FGreeting),
                           Field(L"Link", &Self::FLink),
                           Field(L"Souvenirs", &Self::FSouvenirs),
                           Field(L"Icons", &Self::FIcons),
                           Field(L"Faces", &Self::FFaces),
                           Field(L"Animations", &Self::FAnimations),
                           Field(L"TextChange", &Self::FTextChange),
                           Method(L"PlayClick", &Self::PlayClick),
                           Method(L"GreetClick", &Self::GreetClick),
                           Method(L"BackdropPaint", &Self::BackdropPaint),
                       });
  return info;
}

void TButtonsPage::Loaded() {
  AddArt(*FIcons, {L"StarIcon", L"UncheckedIcon", L"CheckedIcon"});
  AddArt(*FFaces, {L"WideNormalFace", L"WideHotFace", L"WidePressedFace"});
  // The play button holds its three face pictures itself, so they are loaded straight into it and
  // not into a list.
  LoadArt(FPlay->GetImageNormal(), L"PlayNormalFace");
  LoadArt(FPlay->GetImageHot(), L"PlayHotFace");
  LoadArt(FPlay->GetImagePressed(), L"PlayPressedFace");
  TPage::Loaded();
}

void TButtonsPage::PlayClick(TObject* /*sender*/) {
  FHeadline->ChangeText(TextAfter(FHeadline->GetCaption(), Headlines));
}

void TButtonsPage::GreetClick(TObject* /*sender*/) {
  FGreeting->ChangeText(TextAfter(FGreeting->GetCaption(), Greetings));
}

void TButtonsPage::BackdropPaint(TObject* /*sender*/) {
  // The scenery is painted in memory at the current size of the box and reaches the screen in one
  // draw, so no half-painted state shows and a resized box gets a fitting picture.
  TluBitmap scenery;
  scenery.SetSize(FBackdrop->GetWidth(), FBackdrop->GetHeight());
  PaintAurora(scenery);
  scenery.Draw(FBackdrop->GetCanvas(), 0, 0);
}

void TButtonsPage::Tour(TTour& tour) {
  tour.Screenshot(L"buttons");
  // The bounds are measured and the still pictures taken before the hovering and clicking below
  // change how the controls look.
  const TRect backdrop = TTour::Around(*FBackdrop);
  const TRect play = TTour::Around(*FPlay);
  const TRect headline = TTour::Around(*FHeadline);
  // Widens the button by 60 on either side but keeps the full height of the backdrop, so the
  // scenery behind it is in the picture.
  tour.Picture(L"x-button", {play.Left - 60, backdrop.Top, play.Right + 60, backdrop.Bottom});
  tour.Picture(L"x-label", {backdrop.Left, backdrop.Top, headline.Right + 24, backdrop.Bottom});
  tour.Picture(L"png-x-button", TTour::Around(*FGreet->GetParent()));
  tour.Picture(L"reflect-label", TTour::Around(*FGreeting->GetParent()));
  TourHovering(tour);
  TourClicking(tour);
}

void TButtonsPage::TourHovering(TTour& tour) {
  const auto hover = [&](const TControl& control, std::wstring_view name) {
    TTour::Hover(control);
    // Waits for the glow to settle; otherwise the screenshot could catch any frame of it.
    TTour::ExpectTransitionsEnded();
    tour.Screenshot(name);
  };
  hover(*FWish, L"buttons-glow");
  tour.Picture(L"button-label", TTour::Around(*FWish, 12));
  hover(*FLink, L"buttons-link");
}

void TButtonsPage::TourClicking(TTour& tour) {
  TTour::Click(*FSouvenirs);
  // This label works as a check box, so its checked state proves that the click arrived.
  TTour::Expect([this] { return FSouvenirs->GetChecked(); });
  TTour::Click(*FPlay);
  TTour::Expect([this] { return FHeadline->GetCaption() == Headlines[1]; });
  // The headline's caption is new before its transition has finished, so the end needs a wait of
  // its own.
  TTour::ExpectTransitionsEnded();
  tour.Screenshot(L"buttons-clicked");

  // Stretches the change to two seconds, which leaves time to take a screenshot in the middle of
  // it.
  FTextChange->SetTime(2000);
  TTour::Click(*FGreet);
  TTour::Expect([this] { return FGreeting->GetCaption() == Greetings[1]; });
  TTour::ExpectMidTransition();
  tour.Screenshot(L"buttons-text-changing");
  TTour::ExpectTransitionsEnded();
  tour.Screenshot(L"buttons-text-changed");
}

}  // namespace gallery
