/*
 * Shows containers that pass from one state to the next together with their children. Loaded fills
 * the image lists. A click either changes a container directly or calls ExecuteAnimation, and the
 * container's PrepareAnimation handler then puts the new state in place. The tour clicks four
 * controls once each, checks the four results together, and drags the swatch last.
 */
#include "examples/gallery/pages/containers_page.h"

#include <array>

#include "examples/gallery/art.h"
#include "examples/gallery/scenery.h"
#include "host/core/class_info.h"

namespace gallery {

using namespace lumora;

const TClassInfo& TContainersPage::Class() {
  using Self = TContainersPage;
  static const auto info = DescribeClass<Self, TPage>(
      L"TContainersPage", {
                              Field(L"Viewer", &Self::FViewer),
                              Field(L"LakePage", &Self::FLakePage),
                              Field(L"LakeNext", &Self::FLakeNext),
                              Field(L"ViewerCaption", &Self::FViewerCaption),
                              Field(L"TicketCard", &Self::FTicketCard),
                              Field(L"Ticket", &Self::FTicket),
                              Field(L"Fare", &Self::FFare),
                              Field(L"Seat", &Self::FSeat),
                              Field(L"Upgrade", &Self::FUpgrade),
                              Field(L"Wall", &Self::FWall),
                              Field(L"Rows", &Self::FRows),
                              Field(L"Swatch", &Self::FSwatch),
                              Field(L"Recolor", &Self::FRecolor),
                              Field(L"Photos", &Self::FPhotos),
                              Field(L"Patterns", &Self::FPatterns),
                              Field(L"Arrows", &Self::FArrows),
                              Field(L"Faces", &Self::FFaces),
                              Field(L"Tickets", &Self::FTickets),
                              Field(L"Animations", &Self::FAnimations),
                              Field(L"PageChange", &Self::FPageChange),
                              Field(L"TicketChange", &Self::FTicketChange),
                              Field(L"PanelChange", &Self::FPanelChange),
                              Method(L"NextClick", &Self::NextClick),
                              Method(L"UpgradeClick", &Self::UpgradeClick),
                              Method(L"TicketPrepareAnimation", &Self::TicketPrepareAnimation),
                              Method(L"ModeClick", &Self::ModeClick),
                              Method(L"WallPrepareAnimation", &Self::WallPrepareAnimation),
                              Method(L"RecolorClick", &Self::RecolorClick),
                          });
  return info;
}

void TContainersPage::Loaded() {
  LoadArt(FPhotos->GetImages().Add()->GetPicture(), L"Lake");
  AddScenery(*FPhotos, *FViewer, PaintDunes);
  AddScenery(*FPhotos, *FViewer, PaintAurora);
  LoadArt(FPatterns->GetImages().Add()->GetPicture(), L"Pattern");
  AddArt(*FArrows, {L"NextIcon"});
  AddArt(*FFaces, {L"RoundNormalFace", L"RoundHotFace", L"RoundPressedFace"});
  // The order matters: TicketPrepareAnimation takes image 0 for the standard ticket and image 1
  // for first class.
  AddArt(*FTickets, {L"TicketStandardFace", L"TicketFirstFace"});
  TPage::Loaded();
}

void TContainersPage::NextClick(TObject* /*sender*/) {
  // Wraps round: with three pages, index 2 leads to (2 + 1) % 3 = 0. The viewer needs at least one
  // page, since the count is the divisor.
  FViewer->SetPageIndex((FViewer->GetPageIndex() + 1) % FViewer->GetPages().GetCount());
}

// Changes nothing on the ticket itself; the new content is set in TicketPrepareAnimation, as part
// of the animation.
void TContainersPage::UpgradeClick(TObject* /*sender*/) { FTicket->ExecuteAnimation(); }

void TContainersPage::TicketPrepareAnimation(TObject* /*sender*/) {
  // True when the ticket is about to become first class, not when it already is. Image and both
  // captions switch together, so the card never mixes two tickets, and a second click restores the
  // first state.
  const bool first = FTicket->GetImageIndex() == 0;
  FTicket->SetImageIndex(first ? 1 : 0);
  FFare->SetCaption(first ? L"First class" : L"Standard");
  FSeat->SetCaption(first ? L"Coach 1, cabin 3" : L"Coach 7, seat 42");
}

void TContainersPage::ModeClick(TObject* sender) {
  // One handler serves several buttons: the sender's Tag holds the number of the draw type it
  // stands for. The cast to a reference throws if the sender is not a TComponent.
  FChosenMode = static_cast<TluBGDrawType>(dynamic_cast<TComponent&>(*sender).GetTag());
  // The mode has to be stored before this call, because WallPrepareAnimation reads it.
  FWall->ExecuteAnimation();
}

void TContainersPage::WallPrepareAnimation(TObject* /*sender*/) {
  FWall->SetBGDrawType(FChosenMode);
}

void TContainersPage::RecolorClick(TObject* /*sender*/) {
  constexpr std::array Colors{TealColor, AmberColor, CoralColor, AccentColor};
  // The counter steps before the lookup, so the first click takes index 1, amber, and the fourth
  // takes 4 % 4 = 0, teal.
  FSwatch->ColorChange(Colors.at(++FColorChanges % Colors.size()));
}

void TContainersPage::Tour(TTour& tour) {
  tour.Screenshot(L"containers");
  tour.Picture(L"panel", TTour::Around(*FWall));
  tour.Picture(L"png-image-panel", TTour::Around(*FTicket->GetParent()));
  // The first function starts the page change, and the second takes both pictures while that
  // change is under way.
  TTour::AtMidway(
      *FPageChange, [this] { TTour::Click(*FLakeNext); },
      [&] {
        tour.Screenshot(L"containers-page");
        tour.Picture(L"page-viewer", TTour::Around(*FViewer));
      });
  tour.ScreenshotMidway(L"containers-ticket", *FTicketChange, [this] { TTour::Click(*FUpgrade); });
  // The wall and the swatch are both timed by FPanelChange, so this line and the next watch the
  // same animation.
  tour.ScreenshotMidway(L"containers-mode", *FPanelChange, [this] { TTour::Click(*FRows); });
  tour.ScreenshotMidway(L"containers-colour", *FPanelChange, [this] { TTour::Click(*FRecolor); });
  // One click on each control leads here: the second page, the first-class ticket, the draw type
  // in the tag of FRows, and the second colour of RecolorClick.
  TTour::Expect([this] {
    return FViewer->GetPageIndex() == 1 && FTicket->GetImageIndex() == 1 &&
           FWall->GetBGDrawType() == luBGVertStretch && FSwatch->GetColor() == AmberColor;
  });
  tour.Screenshot(L"containers-changed");
  TourDrag();
}

void TContainersPage::TourDrag() {
  // Works out the screen position anew on each call, so it follows the swatch as it moves.
  const auto grip = [this] { return FSwatch->ClientToScreen({20, 20}); };
  // Fixed once, before the drag begins: 40 to the right of the grip and 24 below it.
  const TPoint target{grip().X + 40, grip().Y + 24};
  test::MoveMouse(grip());
  test::MouseDown();
  test::MoveMouse(target);
  // The button stays down until the swatch has arrived; an earlier release could end the drag
  // short of the target.
  TTour::Expect([&] { return grip() == target; });
  test::MouseUp();
}

}  // namespace gallery
