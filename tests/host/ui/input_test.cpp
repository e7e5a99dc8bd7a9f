#include "tests/host/ui/probes.h"

namespace lumora::test {
namespace {

using namespace host;
using testing::ElementsAre;

class Input : public TFormFixture {
 protected:
  template <class T>
  T* AddWatched(const std::string& name, const TRect& bounds, TWinControl* parent = nullptr) {
    T* const control = Add<T>(bounds, parent);
    control->OnMouseEnter = Logs(name + " enter");
    control->OnMouseLeave = Logs(name + " leave");
    control->OnMouseDown = Logs(name + " down");
    control->OnMouseUp = Logs(name + " up");
    control->OnClick = Logs(name + " click");
    control->OnDblClick = Logs(name + " double");
    return control;
  }

  TWinControl* AddTabStop(const std::string& name, TWinControl* parent = nullptr) {
    TWinControl* const control = Add<TWindowProbe>({0, 0, 20, 20}, parent);
    control->SetTabStop(true);
    control->OnEnter = Logs("+" + name);
    control->OnExit = Logs("-" + name);
    return control;
  }
};

TEST_F(Input, ControlsOfBothKindsAreEnteredClickedAndLeft) {
  const TControl* const graphic = AddWatched<TGraphicProbe>("g", {10, 10, 60, 60});
  const TControl* const window = AddWatched<TWindowProbe>("w", {100, 10, 160, 60});
  ShowForm();
  Click(CenterOf(*graphic));
  EXPECT_THAT(TakeLog(), ElementsAre("g enter", "g down", "g click", "g up"));
  DoubleClick(CenterOf(*window));
  EXPECT_THAT(TakeLog(), ElementsAre("g leave", "w enter", "w down", "w click", "w up", "w double",
                                     "w down", "w up"));
  MoveMouseAway();
  PumpUntil([&] { return !Log.empty(); });
  EXPECT_THAT(TakeLog(), ElementsAre("w leave"));
}

TEST_F(Input, APressKeepsTheMouseUntilItsRelease) {
  TControl* const first = AddWatched<TGraphicProbe>("a", {10, 10, 60, 60});
  const TControl* const second = AddWatched<TWindowProbe>("b", {100, 10, 160, 60});
  TPoint lastMove;
  first->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { lastMove = {x, y}; };
  ShowForm();
  MoveMouse(CenterOf(*first));
  MouseDown();
  MoveMouse(CenterOf(*second));
  EXPECT_EQ(lastMove, (TPoint{120, 25}));
  MouseUp();
  EXPECT_THAT(TakeLog(), ElementsAre("a enter", "a down", "a up", "a leave", "b enter"));

  MouseDown();
  ReleaseCapture();  // As when another program takes over.
  EXPECT_THAT(TakeLog(), ElementsAre("b down", "b leave", "b up"));
  MouseUp();
  EXPECT_THAT(TakeLog(), testing::Not(testing::Contains("b click")));
}

TEST_F(Input, AControlFreedUnderThePressedMouseLeavesNoReferenceBehind) {
  ShowForm();
  for (const bool windowed : {false, true}) {
    const std::ptrdiff_t before = LiveLifetimes();
    TControl* const control =
        windowed ? static_cast<TControl*>(AddWatched<TWindowProbe>("c", {10, 10, 60, 60}))
                 : AddWatched<TGraphicProbe>("c", {10, 10, 60, 60});
    MoveMouse(CenterOf(*control));
    MouseDown();
    EXPECT_THAT(TakeLog(), ElementsAre("c enter", "c down"));
    control->Free();
    EXPECT_EQ(LiveLifetimes(), before) << "windowed: " << windowed;
    MouseUp();
    MoveMouseAway();
  }
}

TEST_F(Input, TabGoesRoundInOrderAndPassesOverWhatCannotBeFocused) {
  TWinControl* const last = AddTabStop("last");
  TWinControl* const group = AddTabStop("group");
  group->SetTabStop(false);
  group->SetTabOrder(0);
  TWinControl* const first = AddTabStop("first", group);
  AddTabStop("hidden", group)->Hide();
  AddTabStop("disabled")->SetEnabled(false);
  ShowForm();
  EXPECT_TRUE(first->Focused());
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  PressKey(VK_TAB, {VK_SHIFT});
  EXPECT_THAT(TakeLog(), ElementsAre("+group", "+first", "-first", "-group", "+last", "-last",
                                     "+group", "+first", "-first", "-group", "+last"));
  last->Hide();
  EXPECT_EQ(Form->GetActiveControl(), nullptr);
  EXPECT_THROW(last->SetFocus(), EInvalidOperation);
}

}  // namespace
}  // namespace lumora::test
