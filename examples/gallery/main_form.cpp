/*
 * Builds a window of pages from the registered page classes and switches between them from a tool
 * bar. One index links the tool bar item, its icon, the notebook page and the entry in FPages, so
 * AddPage must extend all four together. NavigationChange relies on that to show the matching
 * title, summary and page. The tour clicks through the same items with the real mouse.
 */
#include "examples/gallery/main_form.h"

#include "examples/gallery/art.h"
#include "host/core/class_info.h"

namespace gallery {

using namespace lumora;

const TClassInfo& TMainForm::Class() {
  using Self = TMainForm;
  static const auto info = DescribeClass<Self, TForm>(
      L"TMainForm", {
                        Field(L"Header", &Self::FHeader),
                        Field(L"Navigation", &Self::FNavigation),
                        Field(L"Title", &Self::FTitle),
                        Field(L"Summary", &Self::FSummary),
                        Field(L"Book", &Self::FBook),
                        Field(L"Icons", &Self::FIcons),
                        Field(L"Animations", &Self::FAnimations),
                        Field(L"PageChange", &Self::FPageChange),
                        Method(L"FormCreate", &Self::FormCreate),
                        Method(L"NavigationChange", &Self::NavigationChange),
                    });
  return info;
}

void TMainForm::FormCreate(TObject* /*sender*/) {
  // Pages already in the notebook would shift its indexes against those of FPages.
  FBook->GetPages().Clear();
  for (const TClassInfo* const type : PageClasses()) AddPage(*type);
  // Selected last, when the pages behind the indexes exist.
  FNavigation->SetItemIndex(0);
}

void TMainForm::AddPage(const TClassInfo& type) {
  auto& page = dynamic_cast<TPage&>(*CreateComponent(type, this));
  const int index = FBook->GetPages().Add(page.Title);
  page.SetAlign(alClient);
  page.SetParent(&FBook->GetPage(index));
  FPages.emplace_back(&page);

  AddArt(*FIcons, {page.Icon});
  TluToolBarExItem& item = *FNavigation->GetItems().Add();
  // The page's index serves as the image index too, which holds as long as FIcons starts empty and
  // AddArt adds one picture per page.
  item.SetImageIndex(index);
  item.SetHint(page.Title);
  item.SetGlowColor(clWhite);
}

void TMainForm::NavigationChange(TObject* /*sender*/) {
  const int index = FNavigation->GetItemIndex();
  // An index outside FPages, such as -1, raises here before any caption has changed.
  FTitle->SetCaption(FPages.at(index)->Title);
  FSummary->SetCaption(FPages.at(index)->Summary);
  FBook->SetPageIndex(index);
}

void TMainForm::Tour(TTour& tour) {
  TTour::Expect([this] { return GetShowing() && GetForegroundWindow() == PeekHandle(); });
  TourNavigation(tour);
  for (int index = 0; const TWeak<TPage>& page : FPages) {
    test::Click(ItemOnScreen(index++));
    // Being shown is not enough: the page's own leg starts once the page change has also let go of
    // its control.
    TTour::Expect([&] { return page->GetShowing() && !FPageChange->IsControlFrozen(); });
    LeaveNavigation();
    page->Tour(tour);
  }
}

void TMainForm::TourNavigation(TTour& tour) {
  constexpr int Visited = 3;
  // Item 3 is the fourth, so the tour needs at least four pages.
  test::MoveMouse(ItemOnScreen(Visited));
  TTour::Expect([this] { return FNavigation->MouseInItem == Visited; });
  TTour::ExpectTransitionsEnded();
  tour.Screenshot(L"navigation-hint");
  // The hint shows below the bar.
  const TRect bar = TTour::Around(*FNavigation);
  // The picture reaches 28 pixels further down than the bar to take in the hint.
  tour.Picture(L"tool-bar", {bar.Left, bar.Top, bar.Right, bar.Bottom + 28});
  // The first function starts the page change, and the second takes its pictures while that is
  // under way.
  TTour::AtMidway(
      *FPageChange, [this] { test::Click(ItemOnScreen(Visited)); },
      [&] {
        tour.Screenshot(L"navigation-switching");
        tour.Picture(L"notebook", TTour::Around(*FBook));
      });
}

TPoint TMainForm::ItemOnScreen(int index) const {
  const TRect rect = FNavigation->GetItems().GetItem(index).ItemRect;
  // The middle of the item, turned from the bar's coordinates into the screen's: edges at 40 and
  // 88 give 64 before the conversion.
  return FNavigation->ClientToScreen({(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2});
}

// So that a page's leg does not take the tool bar's transitions for its own.
void TMainForm::LeaveNavigation() {
  TTour::Hover(*FTitle);
  // The bar reports -1 once the mouse is over none of its items; the transitions that its leaving
  // sets off are awaited next.
  TTour::Expect([this] { return FNavigation->MouseInItem == -1; });
  TTour::ExpectTransitionsEnded();
}

}  // namespace gallery
