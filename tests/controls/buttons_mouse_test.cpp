// What TluXButton and TluButtonLabel do alike with the mouse.

#include "controls/lu_controls/button_label.h"
#include "controls/lu_controls/x_button.h"
#include "tests/controls/button_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Control>
class ButtonMouse : public TButtonFixture<Control> {
 protected:
  ButtonMouse() { this->ShowForm(); }

  void DragOutAndBack() {
    this->MoveIn();
    MouseDown();
    this->MoveOut();
    this->MoveIn();
    MouseUp();
    this->MoveOut();
  }
};

using TButtons = testing::Types<TluXButton, TluButtonLabel>;
TYPED_TEST_SUITE(ButtonMouse, TButtons);

TYPED_TEST(ButtonMouse, ClicksOnceWhenReleasedInsideAndNeverOutside) {
  for (TluAnimation* const animation :
       {static_cast<TluAnimation*>(nullptr), this->Animation.Get()}) {
    this->Button->SetAnimation(animation);
    this->DragOutAndBack();
    EXPECT_THAT(this->TakeLog(), ElementsAre("enter", "leave", "enter", "click", "leave"));

    this->MoveIn();
    MouseDown();
    this->MoveOut();
    MouseUp();
    EXPECT_THAT(this->TakeLog(), ElementsAre("enter", "leave"));
    this->WaitForTransitions();
  }
}

TYPED_TEST(ButtonMouse, MayBeFreedByEachHandler) {
  const auto freeIn = [this](auto event, const std::vector<std::string>& before) {
    if (!this->Button) this->AddButton();
    this->Button->SetAnimation(this->Animation);
    this->Button.Get()->*event = [this](auto&&...) { this->Button->Free(); };
    this->DragOutAndBack();
    EXPECT_FALSE(this->Button);
    EXPECT_FALSE(TimerEnabled());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(this->TakeLog(), before);
  };
  freeIn(&TControl::OnMouseEnter, {});
  freeIn(&TControl::OnMouseMove, {"enter"});
  freeIn(&TControl::OnMouseDown, {"enter"});
  freeIn(&TControl::OnMouseLeave, {"enter"});
  freeIn(&TControl::OnClick, {"enter", "leave", "enter"});
}

TYPED_TEST(ButtonMouse, IsDeafWhileDisabled) {
  this->Button->SetAnimation(this->Animation);
  this->Button->SetEnabled(false);
  this->DragOutAndBack();
  this->Button->Perform(CM_MOUSEENTER);
  EXPECT_FALSE(TimerEnabled());
  this->Button->Perform(CM_MOUSELEAVE);
  EXPECT_THAT(this->Log, IsEmpty());
}

}  // namespace
}  // namespace lumora::test
