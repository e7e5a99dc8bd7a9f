#include "examples/gallery/pages/live_page.h"

#include <array>

#include "engine/lu_anidesignerform.h"
#include "examples/gallery/scenery.h"
#include "examples/gallery/shaped_form.h"
#include "host/core/class_info.h"
#include "host/core/text.h"
#include "host/ui/screen.h"

namespace gallery {

using namespace lumora;

namespace {

struct TTrip {
  const wchar_t* Destination;
  const wchar_t* Season;
  void (*PaintScenery)(TluBitmap&);
  std::vector<TListView::TRow> Route;
  std::vector<const wchar_t*> Luggage;
};

const std::array<TTrip, 2>& Trips() {
  static const std::array<TTrip, 2> trips{{
      {L"Across the dunes",
       L"Autumn",
       PaintDunes,
       {{L"1", L"Market of Marrakesh", L"6 km"},
        {L"2", L"Over the High Atlas", L"190 km"},
        {L"3", L"Valley of the Roses", L"95 km"},
        {L"4", L"Todra Gorge", L"80 km"},
        {L"5", L"Camp at Erg Chebbi", L"200 km"}},
       {L"Sun hat", L"Water bottle", L"Linen shirts", L"Sandals", L"Star chart"}},
      {L"Under the northern lights",
       L"Winter",
       PaintAurora,
       {{L"1", L"Harbour of Troms\u00F8", L"4 km"},
        {L"2", L"Lyngen Alps", L"85 km"},
        {L"3", L"By sledge to Alta", L"230 km"},
        {L"4", L"Ice hotel", L"20 km"},
        {L"5", L"Hammerfest", L"140 km"},
        {L"6", L"North Cape", L"210 km"}},
       {L"Down jacket", L"Mittens", L"Snow boots", L"Head lamp", L"Tripod", L"Flask"}},
  }};
  return trips;
}

/// Waits for a form of that class to be the active one.
template <class T>
TWeak<T> ExpectForm() {
  const auto active = [] { return dynamic_cast<T*>(TScreen::GetActiveForm()); };
  TTour::Expect([&] { return active() && IsWindowVisible(active()->PeekHandle()); });
  return active();
}

TButton& FindButton(const TComponent& form, std::wstring_view caption) {
  for (TComponent* const component : form.GetComponents()) {
    auto* const button = dynamic_cast<TButton*>(component);
    if (button && button->GetCaption() == caption) return *button;
  }
  throw Exception(Format(L"There is no button \"%s\"", caption));
}

}  // namespace

const TClassInfo& TLivePage::Class() {
  using Self = TLivePage;
  static const auto info =
      DescribeClass<Self, TPage>(L"TLivePage", {
                                                   Field(L"Card", &Self::FCard),
                                                   Field(L"Banner", &Self::FBanner),
                                                   Field(L"Destination", &Self::FDestination),
                                                   Field(L"Season", &Self::FSeason),
                                                   Field(L"Route", &Self::FRoute),
                                                   Field(L"Luggage", &Self::FLuggage),
                                                   Field(L"Settings", &Self::FSettings),
                                                   Field(L"NextButton", &Self::FNextButton),
                                                   Field(L"StyleButton", &Self::FStyleButton),
                                                   Field(L"EditButton", &Self::FEditButton),
                                                   Field(L"FormButton", &Self::FFormButton),
                                                   Field(L"Animations", &Self::FAnimations),
                                                   Field(L"CardChange", &Self::FCardChange),
                                                   Field(L"LuggageChange", &Self::FLuggageChange),
                                                   Method(L"NextClick", &Self::NextClick),
                                                   Method(L"PackClick", &Self::PackClick),
                                                   Method(L"StyleClick", &Self::StyleClick),
                                                   Method(L"EditClick", &Self::EditClick),
                                                   Method(L"FormClick", &Self::FormClick),
                                                   Method(L"BannerPaint", &Self::BannerPaint),
                                               });
  return info;
}

void TLivePage::Loaded() {
  ShowTrip(0);
  ShowSettings();
  TPage::Loaded();
}

void TLivePage::NextClick(TObject* /*sender*/) {
  AnimateChange(*FCard, FCardChange, [this] { ShowTrip((FTrip + 1) % Trips().size()); });
}

void TLivePage::PackClick(TObject* /*sender*/) {
  AnimateChange(*FLuggage, FLuggageChange, [this] {
    const int index = FLuggage->GetItemIndex();
    if (index < 0) return;
    FLuggage->GetItems().Delete(index);
    FLuggage->SetItemIndex(0);
  });
}

void TLivePage::StyleClick(TObject* /*sender*/) {
  AnimateChange(*FCard, FCardChange, [this] {
    const bool dark = !FCard->IsCustomStyleActive();
    FCard->SetStyleName(dark ? L"Dark" : L"Windows");
    FStyleButton->SetCaption(dark ? L"Turn the &lights on" : L"Turn the &lights off");
  });
}

void TLivePage::EditClick(TObject* /*sender*/) {
  const TWeak self(this);
  FCardChange->ShowDesigner();
  if (self) ShowSettings();
}

void TLivePage::FormClick(TObject* /*sender*/) {
  const TOwned form(Create<TShapedForm>(this));
  form->ShowModal();
}

void TLivePage::BannerPaint(TObject* /*sender*/) {
  TluBitmap scenery;
  scenery.SetSize(FBanner->GetWidth(), FBanner->GetHeight());
  Trips().at(FTrip).PaintScenery(scenery);
  scenery.Draw(FBanner->GetCanvas(), 0, 0);
}

void TLivePage::ShowTrip(std::size_t index) {
  const TTrip& trip = Trips().at(index);
  FTrip = index;
  FBanner->Invalidate();
  FDestination->SetText(trip.Destination);
  FSeason->SetText(trip.Season);
  FRoute->Clear();
  for (const TListView::TRow& stage : trip.Route) FRoute->AddRow(stage);
  FLuggage->GetItems().Clear();
  for (const wchar_t* const item : trip.Luggage) FLuggage->GetItems().Add(item);
  FLuggage->SetItemIndex(0);
}

void TLivePage::ShowSettings() {
  FSettings->SetCaption(FCardChange->GetEffect() + Format(L"\n%d ms", FCardChange->GetTime()));
}

void TLivePage::Tour(TTour& tour) {
  tour.Screenshot(L"live");
  FCardChange->SetTime(2000);
  ShowSettings();
  TourChange(tour, *FNextButton, L"live-next");
  TourChange(tour, *FStyleButton, L"live-dark");
  TTour::Expect([this] { return FTrip == 1 && FRoute->IsCustomStyleActive(); });
  TTour::Click(*FStyleButton);
  TTour::Expect(
      [this] { return !FCard->IsCustomStyleActive() && !FCardChange->IsControlFrozen(); });
  TourEditor(tour);
  TourShapedForm(tour);
}

void TLivePage::TourChange(TTour& tour, const TButton& button, const std::wstring& name) {
  TTour::Click(button);
  TTour::ExpectMidTransition();
  tour.Screenshot(name + L"-playing");
  TTour::Expect([this] { return !FCardChange->IsControlFrozen(); });
  tour.Screenshot(name);
}

void TLivePage::TourEditor(TTour& tour) {
  const std::wstring effect = FCardChange->GetEffect();
  TTour::Click(*FEditButton);
  const TWeak editor = ExpectForm<TluAnimationDesignerForm>();
  lumora::test::PressKey(VK_DOWN);
  TTour::Expect([&] { return FCardChange->GetEffect() != effect; });
  tour.Screenshot(L"live-editor");
  TTour::Click(FindButton(*editor, L"Execute"));
  TTour::ExpectMidTransition();
  tour.Screenshot(L"live-editor-preview");
  TTour::Click(FindButton(*editor, L"Close"));
  TTour::Expect([&] { return !editor; });
}

void TLivePage::TourShapedForm(TTour& tour) {
  TTour::Click(*FFormButton);
  TTour::Expect(TimerEnabled);
  // Slow enough for a screenshot to catch it half way.
  for (const TluMultiAniRec& slot : MultiAniArray) {
    if (slot.Animating) slot.Animation->SetTime(3000);
  }
  TTour::ExpectMidTransition();
  tour.Screenshot(L"live-form-appearing");
  TTour::ExpectTransitionsEnded();
  const TWeak form = ExpectForm<TShapedForm>();
  tour.Screenshot(L"live-form");
  tour.Picture(L"animation-form", TTour::Around(*form, 16));
  TTour::Click(*form->CloseButton);
  TTour::Expect([&] { return !form; });
}

}  // namespace gallery
