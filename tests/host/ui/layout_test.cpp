#include "tests/host/ui/probes.h"

namespace lumora::test {
namespace {

using namespace host;

class Layout : public TFormFixture {
 protected:
  TControl* AddAligned(TAlign align, const TRect& bounds) {
    TControl* const control = Add<TWindowProbe>(bounds);
    control->SetAlign(align);
    return control;
  }
};

TEST_F(Layout, AlignedControlsShareTheClientAreaWithAndWithoutWindows) {
  Form->GetPadding().SetLeft(10);
  const TControl* const client = AddAligned(alClient, {});
  const TControl* const left = AddAligned(alLeft, {0, 0, 50, 10});
  TControl* const top = AddAligned(alTop, {0, 0, 10, 20});
  const TControl* const secondTop = AddAligned(alTop, {0, 90, 10, 120});
  const TControl* const right = AddAligned(alRight, {0, 0, 60, 10});
  const TControl* const bottom = AddAligned(alBottom, {0, 0, 10, 40});
  for (int pass = 0; pass < 2; ++pass, ShowForm()) {
    EXPECT_EQ(top->GetBoundsRect(), (TRect{10, 0, 400, 20}));
    EXPECT_EQ(secondTop->GetBoundsRect(), (TRect{10, 20, 400, 50}));
    EXPECT_EQ(bottom->GetBoundsRect(), (TRect{10, 260, 400, 300}));
    EXPECT_EQ(left->GetBoundsRect(), (TRect{10, 50, 60, 260}));
    EXPECT_EQ(right->GetBoundsRect(), (TRect{340, 50, 400, 260}));
    EXPECT_EQ(client->GetBoundsRect(), (TRect{60, 50, 340, 260}));
  }
  top->Hide();
  // A size that comes from the system, as when the user drags the frame.
  SetWindowPos(Form->GetHandle(), nullptr, 0, 0, Form->GetWidth() + 100, Form->GetHeight(),
               SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(client->GetBoundsRect(), (TRect{60, 30, 440, 260}));
}

TEST_F(Layout, AnchorsSurviveShrinkingToNothing) {
  const struct {
    TAnchors Anchors;
    TRect Expected;
  } cases[] = {
      {{akLeft, akTop}, {100, 100, 200, 150}},
      {{akRight, akBottom}, {200, 140, 300, 190}},
      {{akLeft, akTop, akRight, akBottom}, {100, 100, 300, 190}},
      {{}, {150, 120, 250, 170}},
  };
  for (const auto& [anchors, expected] : cases) {
    TWinControl* const parent = Add<TWindowProbe>({0, 0, 400, 300});
    TControl* const child = Add<TGraphicProbe>({100, 100, 200, 150}, parent);
    child->SetAnchors(anchors);
    parent->SetSize(0, 0);
    parent->SetSize(500, 340);
    EXPECT_EQ(child->GetBoundsRect(), expected);
  }
}

TEST_F(Layout, ACustomAlignedControlStaysWhereItIsPut) {
  // Its parent's OnAlignPosition, which would place it, is only stored.
  TControl* const custom = Add<TGraphicProbe>({300, 250, 390, 290});
  TControl* const anchored = Add<TGraphicProbe>({300, 250, 390, 290});
  for (TControl* const control : {custom, anchored}) control->SetAnchors({akRight, akBottom});
  custom->SetAlign(alCustom);
  AddAligned(alTop, {0, 0, 10, 20});
  Form->SetClientWidth(500);
  EXPECT_EQ(custom->GetBoundsRect(), (TRect{300, 250, 390, 290}));
  EXPECT_EQ(anchored->GetBoundsRect(), (TRect{400, 250, 490, 290}));
}

TEST_F(Layout, SizesKeepWithinConstraintsAndWhatWindowsCanHold) {
  TControl* const control = Add<TWindowProbe>({0, 0, 50, 50});
  ShowForm();
  control->GetConstraints().SetMinWidth(80);
  control->GetConstraints().SetMaxHeight(30);
  EXPECT_EQ(control->GetBoundsRect(), (TRect{0, 0, 80, 30}));
  control->SetBounds(INT_MAX, INT_MIN, INT_MAX, INT_MIN);
  EXPECT_EQ(control->GetBoundsRect(), Bounds(MaxCoordinate, -MaxCoordinate, MaxCoordinate, 0));
}

TEST_F(Layout, ColourAndFontFollowTheParentUntilSet) {
  TWinControl* const parent = Add<TWindowProbe>({});
  TControl* const child = Add<TGraphicProbe>({}, parent);
  Form->SetColor(clRed);
  Form->GetFont().SetHeight(-20);
  EXPECT_EQ(child->GetColor(), clRed);
  EXPECT_EQ(child->GetFont().GetHeight(), -20);

  parent->SetColor(clBlue);
  parent->GetFont().SetHeight(-30);
  Form->SetColor(clLime);
  Form->GetFont().SetHeight(-10);
  EXPECT_EQ(child->GetColor(), clBlue);
  EXPECT_EQ(child->GetFont().GetHeight(), -30);

  parent->SetParentColor(true);
  EXPECT_EQ(child->GetColor(), clLime);
}

/// A windowed control that belongs inside another besides its parent, as a viewer's page does.
class TKeptProbe : public TWindowProbe {
 public:
  const TControl* GetKeeper() const override { return Keeper; }

  TWeak<TControl> Keeper;
};

TEST_F(Layout, AControlCannotLieInsideItself) {
  TWinControl* const outer = Add<TWindowProbe>({});
  TWinControl* const inner = Add<TWindowProbe>({}, outer);
  EXPECT_THROW(outer->SetParent(inner), EInvalidOperation);
  EXPECT_EQ(outer->GetParent(), Form.Get());
}

// A keeper inside what it keeps makes a circle that no parent does, which the walk goes round once.
TEST_F(Layout, TheWalkOverParentsAndKeepersEndsOnACircle) {
  auto* const kept = Add<TKeptProbe>({});
  auto* const keeper = Add<TWindowProbe>({}, kept);
  kept->Keeper = keeper;
  auto* const elsewhere = Add<TKeptProbe>({});
  elsewhere->Keeper = kept;
  EXPECT_TRUE(keeper->LiesInside(*kept));
  EXPECT_TRUE(kept->LiesInside(*keeper));
  EXPECT_TRUE(elsewhere->LiesInside(*keeper));
  EXPECT_FALSE(keeper->LiesInside(*elsewhere));
  auto* const child = Add<TWindowProbe>({}, keeper);
  EXPECT_EQ(child->GetParent(), keeper);
  EXPECT_THROW(kept->SetParent(elsewhere), EInvalidOperation);
  EXPECT_EQ(kept->GetParent(), Form.Get());
}

TEST_F(Layout, AFormThatSizesItselfMayBeFreedByAHandlerOfItsNewWidth) {
  Add<TWindowProbe>({0, 0, 150, 120});
  Form->OnResize = [this](TObject*) { Form.Reset(); };
  Form->SetAutoSize(true);
  EXPECT_FALSE(Form.Get());
}

TEST_F(Layout, AFormThatSizesItselfKeepsAChildOnItsFarEdgesWhereItWasPut) {
  TControl* const growing = Add<TGraphicProbe>({10, 10, 100, 50});
  TControl* const corner = Add<TGraphicProbe>({300, 250, 390, 290});
  corner->SetAnchors({akRight, akBottom});
  Form->SetAutoSize(true);
  EXPECT_EQ(Form->GetClientRect(), (TRect{0, 0, 400, 300}));
  growing->SetWidth(500);
  EXPECT_EQ(Form->GetClientRect(), (TRect{0, 0, 510, 300}));
  EXPECT_EQ(corner->GetBoundsRect(), (TRect{410, 250, 500, 290}));
  growing->SetWidth(90);
  EXPECT_EQ(Form->GetClientRect(), (TRect{0, 0, 400, 300}));
  EXPECT_EQ(corner->GetBoundsRect(), (TRect{300, 250, 390, 290}));
}

TEST_F(Layout, AHandlerThatPutsTheNewParentInsideTheControlWins) {
  TWinControl* const old = Add<TWindowProbe>({0, 0, 200, 200});
  TControl* const moved = Add<TWindowProbe>({0, 0, 200, 20}, old);
  moved->SetAlign(alTop);
  TControl* const rest = Add<TWindowProbe>({}, old);
  rest->SetAlign(alClient);
  auto* const target = Add<TWindowProbe>({200, 0, 300, 100});
  // Leaving its old parent, the control lets the rest grow, whose handler moves the target into it.
  rest->OnResize = [&](TObject*) { target->SetParent(static_cast<TWinControl*>(moved)); };
  moved->SetParent(target);
  EXPECT_EQ(target->GetParent(), moved);
  ASSERT_EQ(moved->GetParent(), nullptr) << "The two lie inside each other";
  EXPECT_EQ(GetParentForm(*target), nullptr);
  rest->OnResize = nullptr;
}

}  // namespace
}  // namespace lumora::test
