#include "examples/gallery/pages/layout_page.h"

#include "host/core/class_info.h"

namespace gallery {

const TClassInfo& TLayoutPage::Class() {
  static const auto info = DescribeClass<TLayoutPage, TPage>(
      L"TLayoutPage", {
                          Field(L"Centered", &TLayoutPage::FCentered),
                          Field(L"Stretched", &TLayoutPage::FStretched),
                          Field(L"Fitted", &TLayoutPage::FFitted),
                          Field(L"Orb", &TLayoutPage::FOrb),
                          Field(L"Resize", &TLayoutPage::FResize),
                          Field(L"Aligned", &TLayoutPage::FAligned),
                          Field(L"Anchored", &TLayoutPage::FAnchored),
                          Field(L"Corner", &TLayoutPage::FCorner),
                          Method(L"ResizeClick", &TLayoutPage::ResizeClick),
                      });
  return info;
}

void TLayoutPage::Loaded() {
  for (TImage* const image : {FCentered, FStretched, FFitted})
    LoadArt(image->GetPicture(), L"Lake");
  LoadArt(FOrb->GetPicture(), L"Orb");
  TPage::Loaded();
}

void TLayoutPage::ResizeClick(TObject* /*sender*/) {
  FShrunk = !FShrunk;
  const int step = Scaled(FShrunk ? -32 : 32, GetCurrentPPI(), DefaultPPI);
  for (TPanel* const panel : {FAligned, FAnchored}) {
    panel->SetSize(panel->GetWidth() + 2 * step, panel->GetHeight() + step);
  }
  FResize->SetCaption(FShrunk ? L"&Grow both" : L"&Shrink both");
}

void TLayoutPage::Tour(TTour& tour) {
  tour.Screenshot(L"pictures-and-layout");

  const TRect corner = FCorner->GetBoundsRect();
  TTour::Click(*FResize);
  TTour::Expect([&] { return FCorner->GetLeft() < corner.Left && FCorner->GetTop() < corner.Top; });
  tour.Screenshot(L"pictures-and-layout-shrunk");
  lumora::test::PressKey('G', {VK_MENU});
  TTour::Expect([&] { return FCorner->GetBoundsRect() == corner; });
}

}  // namespace gallery
