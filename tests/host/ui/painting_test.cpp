/*
 * Checks what really reaches the screen: tests build probe controls that fill themselves with one
 * colour, show the form, change the tree and read pixels back. They cover stacking, clipping,
 * painting into another device context, canvases used outside a paint, MDI client windows and
 * hints. Steps within a test build on each other, so each expectation depends on the changes made
 * above it.
 */
#include "host/graphics/bitmap.h"
#include "host/ui/hint_window.h"
#include "host/ui/screen.h"
#include "tests/host/ui/probes.h"

namespace lumora::test {
namespace {

using namespace host;

class Painting : public TFormFixture {
 protected:
  template <class T>
  T* AddColored(TColor color, const TRect& bounds, TWinControl* parent = nullptr) {
    T* const control = Add<T>(bounds, parent);
    control->SetColor(color);
    return control;
  }
  TColor ColorAt(int x, int y) { return static_cast<TColor>(CaptureClient(*Form).GetPixel(x, y)); }
};

TEST_F(Painting, TheScreenFollowsOrderPlaceAndVisibility) {
  Form->SetColor(clWhite);
  TControl* const window = AddColored<TWindowProbe>(clYellow, {40, 40, 90, 90});
  AddColored<TWindowProbe>(clAqua, {80, 80, 120, 120});
  TControl* const red = AddColored<TGraphicProbe>(clRed, {0, 0, 50, 50});
  TControl* const blue = AddColored<TGraphicProbe>(clBlue, {20, 20, 70, 70});
  ShowForm();
  // Both graphic probes cover (30, 30), and blue, the later one, wins. At (45, 45) yellow beats
  // both although it was added first, because windowed controls lie above graphic ones.
  EXPECT_EQ(ColorAt(30, 30), clBlue);
  EXPECT_EQ(ColorAt(45, 45), clYellow);
  EXPECT_EQ(ColorAt(85, 85), clAqua);

  red->BringToFront();
  window->BringToFront();
  // Bringing to front reorders each kind within itself: red now beats blue, and yellow beats aqua.
  EXPECT_EQ(ColorAt(30, 30), clRed);
  EXPECT_EQ(ColorAt(85, 85), clYellow);

  red->Hide();
  blue->SetLeft(200);
  window->Free();
  EXPECT_EQ(ColorAt(30, 30), clWhite);
  EXPECT_EQ(ColorAt(45, 45), clWhite);
  EXPECT_EQ(ColorAt(210, 30), clBlue);
}

TEST_F(Painting, ACopyOfAControlEqualsTheScreen) {
  TWinControl* const outer = AddColored<TWindowProbe>(clYellow, {10, 10, 210, 160});
  TWinControl* const inner = AddColored<TWindowProbe>(clAqua, {150, 20, 260, 80}, outer);
  AddColored<TGraphicProbe>(clRed, {-5, 5, 30, 30}, inner);
  AddColored<TWindowProbe>(clBlue, {0, 0, 50, 50}, outer)->Hide();
  ShowForm();

  TBitmap copy;
  copy.SetSize(220, 170);
  outer->PaintTo(copy.GetCanvas().GetHandle(), 7, 9);
  EXPECT_TRUE(SameImage(TScreenshot(copy.GetCanvas().GetHandle(), Bounds(7, 9, 200, 150)),
                        CaptureClient(*outer)));
  // The inner window would reach x = 7 + 260 in the copy, but its parent ends at 7 + 200 = 207, so
  // x = 210 must keep the bitmap's own white.
  EXPECT_EQ(copy.GetCanvas().GetPixel(210, 40), clWhite) << "A child painted outside its parent";
}

TEST_F(Painting, ACanvasIsUsableAtAnyTimeAndKeepsToItsControl) {
  auto* const control = Add<TGraphicProbe>({10, 10, 30, 30});
  const auto scribble = [&](TColor color) {
    control->GetCanvas().GetBrush().SetColor(color);
    control->GetCanvas().FillRect({-100, -100, 500, 500});
    return CaptureClient(*Form);
  };
  EXPECT_GT(control->GetCanvas().TextWidth(L"No window yet"), 0);
  ShowForm();
  // The fill is 600 by 600, yet only the control's 20 by 20 pixels may change.
  EXPECT_EQ(scribble(clRed).Count(clRed), 400);

  control->SetLeft(100);
  Form->Update();
  // The last pixel of the moved control: 100 + 20 - 1 across and 10 + 20 - 1 down.
  EXPECT_EQ(scribble(clBlue).GetPixel(119, 29), COLORREF{clBlue});

  control->Hide();
  Form->Update();
  EXPECT_EQ(scribble(clLime).Count(clLime), 0);
}

TEST_F(Painting, AnMdiFormHasAClientWindowThatFillsIt) {
  Form->SetFormStyle(fsMDIForm);
  ShowForm();
  Form->SetClientWidth(450);
  RECT client{};
  ASSERT_TRUE(GetClientRect(Form->GetClientHandle(), &client));
  EXPECT_EQ(FromSystem(client), Form->GetClientRect());
}

TEST_F(Painting, AHintStaysOnTheScreenAndLeavesTheFormActive) {
  ShowForm();
  auto* const hint = Create<THintWindow>(Form.Get());
  hint->SetColor(clYellow);
  const TRect area = hint->CalcHintRect(200, L"A hint");
  hint->ActivateHint(area.Moved({TScreen::GetWidth() - 5, 50}), L"A hint");
  Pump();
  EXPECT_EQ(hint->GetBoundsRect().Right, TScreen::GetWidth());
  EXPECT_EQ(GetActiveWindow(), Form->GetHandle());
  const TScreenshot look = CaptureClient(*hint);
  EXPECT_GT(look.Count(clYellow), 0);
  // Fewer yellow pixels than the whole area means that something was drawn on the background.
  EXPECT_LT(look.Count(clYellow), look.GetWidth() * look.GetHeight());
}

}  // namespace
}  // namespace lumora::test
