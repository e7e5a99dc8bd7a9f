#include "examples/gallery/main_form.h"

#include "host/core/class_info.h"

namespace gallery {

const TClassInfo& TMainForm::Class() {
  static const auto info = DescribeClass<TMainForm, TForm>(
      L"TMainForm", {
                        Field(L"Navigation", &TMainForm::FNavigation),
                        Field(L"PageArea", &TMainForm::FPageArea),
                        Field(L"Title", &TMainForm::FTitle),
                        Field(L"Summary", &TMainForm::FSummary),
                        Method(L"FormCreate", &TMainForm::FormCreate),
                    });
  return info;
}

void TMainForm::FormCreate(TObject* /*sender*/) {
  for (const TClassInfo* const type : PageClasses()) AddPage(*type);
  NavigationClick(FEntries.front().Button);
}

void TMainForm::AddPage(const TClassInfo& type) {
  auto& page = dynamic_cast<TPage&>(*CreateComponent(type, this));
  page.Hide();
  page.SetAlign(alClient);
  page.SetParent(FPageArea);

  auto& button = *Create<TNavigationButton>(this);
  button.SetCaption(page.Title);
  button.SetTop(FNavigation->GetHeight());  // Below the others.
  button.SetAlign(alTop);
  button.SetParent(FNavigation);
  button.OnClick = {this, &TMainForm::NavigationClick};
  FEntries.push_back({&button, &page});
}

void TMainForm::NavigationClick(TObject* sender) {
  for (const auto& [button, page] : FEntries) {
    const bool chosen = button.Get() == sender;
    button->SetSelected(chosen);
    page->SetVisible(chosen);
    if (!chosen) continue;
    FTitle->SetCaption(page->Title);
    FSummary->SetCaption(page->Summary);
  }
}

void TMainForm::Tour(TTour& tour) {
  TTour::Expect([this] { return GetShowing() && GetForegroundWindow() == PeekHandle(); });
  for (const TEntry& entry : FEntries) {
    TTour::Click(*entry.Button);
    TTour::Expect([&] { return entry.Page->GetShowing(); });
    entry.Page->Tour(tour);
  }
}

}  // namespace gallery
