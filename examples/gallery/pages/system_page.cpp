#include "examples/gallery/pages/system_page.h"

#include "host/core/class_info.h"

namespace gallery {

const TClassInfo& TSystemPage::Class() {
  static const auto info = DescribeClass<TSystemPage, TPage>(
      L"TSystemPage", {
                          Field(L"GuestName", &TSystemPage::FGuestName),
                          Field(L"Room", &TSystemPage::FRoom),
                          Field(L"Seats", &TSystemPage::FSeats),
                          Field(L"SeatCount", &TSystemPage::FSeatCount),
                          Field(L"Add", &TSystemPage::FAdd),
                          Field(L"Clear", &TSystemPage::FClear),
                          Field(L"Guests", &TSystemPage::FGuests),
                          Field(L"Days", &TSystemPage::FDays),
                          Field(L"Programme", &TSystemPage::FProgramme),
                          Field(L"Notes", &TSystemPage::FNotes),
                          Method(L"NameChange", &TSystemPage::NameChange),
                          Method(L"AddClick", &TSystemPage::AddClick),
                          Method(L"ClearClick", &TSystemPage::ClearClick),
                          Method(L"SeatsChange", &TSystemPage::SeatsChange),
                      });
  return info;
}

void TSystemPage::Loaded() {
  FGuests->AddRow({L"Mira Holt", L"Garden room", L"2"});
  FGuests->AddRow({L"Jonas Reed", L"Library", L"4"});
  FGuests->AddRow({L"Amara Singh", L"Terrace", L"1"});
  TTreeNode& morning = FProgramme->AddChild(nullptr, L"Morning");
  for (const wchar_t* const item : {L"Breakfast", L"Lake walk"})
    FProgramme->AddChild(&morning, item);
  TTreeNode& evening = FProgramme->AddChild(nullptr, L"Evening");
  for (const wchar_t* const item : {L"Dinner", L"Concert"}) FProgramme->AddChild(&evening, item);
  FProgramme->FullExpand();
  TPage::Loaded();
}

void TSystemPage::NameChange(TObject* /*sender*/) {
  FAdd->SetEnabled(!FGuestName->GetText().empty());
}

void TSystemPage::AddClick(TObject* /*sender*/) {
  FGuests->AddRow({FGuestName->GetText(), FRoom->GetText(), FSeatCount->GetCaption()});
  FGuestName->SetFocus();
  FGuestName->SetText(L"");
  FAdd->SetEnabled(false);
}

void TSystemPage::ClearClick(TObject* /*sender*/) {
  const int answer = MessageBoxW(GetActiveWindow(), L"Take all guests off the list?",
                                 L"Lumora Gallery", MB_OKCANCEL | MB_ICONQUESTION);
  if (answer == IDOK && FGuests) FGuests->Clear();
}

void TSystemPage::SeatsChange(TObject* /*sender*/) {
  FSeatCount->SetCaption(std::to_wstring(FSeats->GetPosition()));
}

void TSystemPage::Tour(TTour& tour) {
  using lumora::test::PressKey;
  using lumora::test::TypeText;
  tour.Screenshot(L"system-controls");

  TTour::Click(*FGuestName);
  TypeText(L"Noor Vega");
  PressKey(VK_TAB);
  PressKey(VK_DOWN);
  PressKey(VK_TAB);
  PressKey(VK_RIGHT);
  TTour::Click(*FAdd);
  TTour::Expect([this] {
    return FGuests->GetRows().back() == TListView::TRow{L"Noor Vega", L"Library", L"3"};
  });

  TTour::Click(*FDays, {10, 5});
  TTour::Expect([this] { return FDays->GetItemIndex() == 0; });
  PressKey('M', {VK_MENU});
  PressKey(VK_END, {VK_CONTROL});
  TypeText(L"Bring a coat.");
  TTour::Expect([this] { return FNotes->GetText().find(L"a coat.") != std::wstring::npos; });
  tour.Screenshot(L"system-controls-used");

  // The tour goes on while the click's handler waits for the answer.
  const HWND form = GetForegroundWindow();
  TTour::Click(*FClear);
  TTour::Expect([&] { return !IsWindowEnabled(form) && GetDlgItem(GetForegroundWindow(), IDOK); });
  tour.Screenshot(L"system-controls-asking");
  lumora::test::Click(lumora::test::CenterOf(GetDlgItem(GetForegroundWindow(), IDOK)));
  TTour::Expect([this] { return FGuests->GetRows().empty(); });
}

}  // namespace gallery
