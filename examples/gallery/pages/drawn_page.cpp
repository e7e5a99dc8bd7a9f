/*
 * Handles a page where clicks recolour a shape and change the number of bars in a painted chart.
 * Both speed buttons go through SetBars, which stores the number, disables a button at its limit
 * and asks for a repaint. ChartPaint relies on those limits, as it reads one percentage for each
 * bar and divides by their number.
 */
#include "examples/gallery/pages/drawn_page.h"

#include <algorithm>
#include <array>

#include "host/core/class_info.h"

namespace gallery {

namespace {

constexpr std::array Colors = {AccentColor, TealColor, AmberColor, CoralColor};
// The length of this table is also the highest number of bars, twelve.
constexpr std::array BarPercents = {34, 52, 45, 68, 60, 82, 74, 96, 88, 64, 78, 100};

}  // namespace

const TClassInfo& TDrawnPage::Class() {
  static const auto info = DescribeClass<TDrawnPage, TPage>(
      L"TDrawnPage", {
                         Field(L"Circle", &TDrawnPage::FCircle),
                         Field(L"Chart", &TDrawnPage::FChart),
                         Field(L"More", &TDrawnPage::FMore),
                         Field(L"Fewer", &TDrawnPage::FFewer),
                         Field(L"Palette", &TDrawnPage::FPalette),
                         Method(L"ShapeClick", &TDrawnPage::ShapeClick),
                         Method(L"ChartPaint", &TDrawnPage::ChartPaint),
                         Method(L"MoreClick", &TDrawnPage::MoreClick),
                         Method(L"FewerClick", &TDrawnPage::FewerClick),
                     });
  return info;
}

void TDrawnPage::ShapeClick(TObject* sender) {
  TBrush& brush = dynamic_cast<TShape&>(*sender).GetBrush();
  // Coral, at index 3, leads back to index 0. A colour outside the list gets index 4, and (4 + 1)
  // % 4 = 1 picks teal.
  const auto index = std::ranges::find(Colors, brush.GetColor()) - Colors.begin();
  brush.SetColor(Colors.at((index + 1) % Colors.size()));
}

void TDrawnPage::ChartPaint(TObject* /*sender*/) {
  TCanvas& canvas = FChart->GetCanvas();
  const auto [width, height] = FChart->GetClientRect().Size();
  canvas.GetBrush().SetColor(MistColor);
  for (int line = 0; line <= 4; ++line) {
    // Using height - 1 keeps the last line inside the box: a height of 101 puts the five lines at
    // 0, 25, 50, 75 and 100.
    canvas.FillRect(Bounds(0, (height - 1) * line / 4, width, 1));
  }
  // A sixth of a bar's share is left free on either side: 480 pixels and 8 bars give shares of 60,
  // gaps of 10 and bars 40 wide.
  const int gap = width / FBars / 6;
  for (int bar = 0; bar < FBars; ++bar) {
    canvas.GetBrush().SetColor(bar == FBars - 1 ? AmberColor : AccentColor);
    // Multiplying before dividing spreads the rounding over the bars, so no strip is left over at
    // the right. The bars end at height - 1, which leaves the bottom line visible.
    canvas.FillRect({width * bar / FBars + gap, height - height * BarPercents.at(bar) / 100,
                     width * (bar + 1) / FBars - gap, height - 1});
  }
}

void TDrawnPage::MoreClick(TObject* /*sender*/) { SetBars(FBars + 1); }

void TDrawnPage::FewerClick(TObject* /*sender*/) { SetBars(FBars - 1); }

// Expects 1 to 12 bars. The button that would step past either end is disabled here, which keeps
// the clicks in that range.
void TDrawnPage::SetBars(int bars) {
  FBars = bars;
  FFewer->SetEnabled(bars > 1);
  FMore->SetEnabled(bars < std::ssize(BarPercents));
  FChart->Invalidate();
}

void TDrawnPage::Tour(TTour& tour) {
  tour.Screenshot(L"drawn-controls");

  TTour::Click(*FCircle);
  // Coral follows amber in the list, so the circle has to start out amber.
  TTour::Expect([this] { return FCircle->GetBrush().GetColor() == CoralColor; });
  // From 8 bars this makes four clicks, expecting 9, 10, 11 and 12; the button is then disabled
  // and the loop ends.
  for (int bars = FBars + 1; FMore->GetEnabled(); ++bars) {
    TTour::Click(*FMore);
    TTour::Expect([&] { return FBars == bars; });
  }
  // The pointer is put over the scroll box first, so that the wheel turns there.
  TTour::Hover(*FPalette);
  lumora::test::TurnWheel(-2);
  TTour::Expect([this] { return FPalette->GetScrollPosition().Y > 0; });
  tour.Screenshot(L"drawn-controls-used");
}

}  // namespace gallery
