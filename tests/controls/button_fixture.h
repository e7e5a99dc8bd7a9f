#pragma once

#include "host/graphics/bitmap.h"
#include "host/ui/standard/image.h"
#include "tests/engine/transition_fixture.h"
#include "tests/support/colors.h"

namespace lumora::test {

/// A form that is covered by a striped picture, for one button of some class.
template <class Control>
class TButtonFixture : public TTransitionFixture {
 protected:
  static constexpr TRect Place{40, 40, 160, 100};

  TButtonFixture() {
    TCanvas& canvas = Add<TImage>({0, 0, 400, 300})->GetCanvas();
    for (int x = 0; x < 400; x += 10) {
      Fill(canvas, Bounds(x, 0, 10, 300), x % 20 ? clSilver : clWhite);
    }
    AddButton();
  }

  /// Makes a Button that logs its events.
  void AddButton() {
    Button = Add<Control>(Place);
    Button->OnMouseEnter = Logs("enter");
    Button->OnMouseLeave = Logs("leave");
    Button->OnClick = Logs("click");
  }

  void MoveIn() { MoveMouse(Form->ClientToScreen({100, 70})); }
  void MoveOut() { MoveMouse(Form->ClientToScreen({300, 200})); }

  /// What the button shows once it has come to rest.
  TScreenshot Look() {
    WaitForTransitions();
    return CaptureClient(*Button);
  }

  TWeak<Control> Button;
};

}  // namespace lumora::test
