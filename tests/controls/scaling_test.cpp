/*
 * Scales controls to a pixel density of INT_MAX and back to DefaultPPI, and checks where their
 * pixel values end up. A table row bundles a way to make a control, a way to read one value from
 * it, and the two readings expected. One test loops over the rows, so a new case needs a row and
 * no new code. Some rows stay inside their range, while others stop at the limits of int or at
 * MaxCoordinate.
 */
#include <climits>

#include "controls/lu_controls.h"
#include "host/ui/standard/list_view.h"
#include "host/ui/standard/panel.h"
#include "host/ui/standard/shape.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using ScalingToTheEnd = TFormFixture;

/// A value that a control keeps in pixels, and what it becomes at the largest scale and back.
struct TScaledValue {
  const char* Name;
  std::function<TControl*(TForm&)> Make;
  std::function<int(TControl&)> Read;
  int Largest;
  int Back;
};

/// A control of type T on a form, given its value by `set`, which `get` reads.
template <class T>
TScaledValue Value(const char* name, std::function<void(T&)> set, std::function<int(T&)> get,
                   int largest, int back) {
  // The lambdas copy `set` and `get`, because these parameters are gone by the time the test calls
  // Make and Read. Callers name T themselves, since it cannot be deduced from generic lambdas.
  return {name,
          [set](TForm& form) {
            T* const control = Create<T>(&form);
            // The width of 65 is what the "Width" row scales, as that row's own setter just moves
            // the control.
            control->SetBounds(0, 0, 65, 17);
            control->SetParent(&form);
            set(*control);
            return control;
          },
          [get](TControl& control) { return get(dynamic_cast<T&>(control)); }, largest, back};
}

// No value takes the -1 that the system's MulDiv answers to an overflow: each stops at the end of
// its range, and comes back when scaled back unless it stopped there.
TEST_F(ScalingToTheEnd, EachValueStopsAtTheEndOfItsRange) {
  // With DefaultPPI at 96 the factor is 2147483647 / 96, about 22369621.33. A blur size of 2
  // becomes 44739242.65, rounded to 44739243, and returns as 2. An offset of 100 would pass
  // INT_MAX and stops there, so it returns as INT_MAX * 96 / INT_MAX = 96. MaxCoordinate is so
  // small beside INT_MAX that scaling it back rounds to 0.
  const TScaledValue values[] = {
      Value<TluXLabel>(
          "BlurOffset", [](auto& label) { label.SetBlurOffset(100); },
          [](auto& label) { return label.GetBlurOffset(); }, INT_MAX, 96),
      Value<TluXLabel>(
          "BlurSize", [](auto& label) { label.SetBlurSize(2); },
          [](auto& label) { return label.GetBlurSize(); }, 44'739'243, 2),
      Value<TluReflectLabel>(
          "large ReflectionOffset", [](auto& label) { label.SetReflectionOffset(100); },
          [](auto& label) { return label.GetReflectionOffset(); }, INT_MAX, 96),
      Value<TluReflectLabel>(
          "small ReflectionOffset", [](auto& label) { label.SetReflectionOffset(-4); },
          [](auto& label) { return label.GetReflectionOffset(); }, -89'478'485, -4),
      Value<TPanel>(
          "Left", [](auto& panel) { panel.SetLeft(100); },
          [](auto& panel) { return panel.GetLeft(); }, MaxCoordinate, 0),
      Value<TPanel>(
          "Left to the left", [](auto& panel) { panel.SetLeft(-100); },
          [](auto& panel) { return panel.GetLeft(); }, -MaxCoordinate, 0),
      Value<TPanel>(
          "Width", [](auto& panel) { panel.SetLeft(100); },
          [](auto& panel) { return panel.GetWidth(); }, MaxCoordinate, 0),
      Value<TPanel>(
          "large font", [](auto& panel) { panel.GetFont().SetHeight(-100); },
          [](auto& panel) { return panel.GetFont().GetHeight(); }, INT_MIN, -96),
      Value<TPanel>(
          "small font", [](auto& panel) { panel.GetFont().SetHeight(-20); },
          [](auto& panel) { return panel.GetFont().GetHeight(); }, -447'392'426, -20),
      Value<TPanel>(
          "MaxWidth", [](auto& panel) { panel.GetConstraints().SetMaxWidth(200); },
          [](auto& panel) { return panel.GetConstraints().GetMaxWidth(); }, MaxCoordinate, 0),
      Value<TPanel>(
          "BorderWidth", [](auto& panel) { panel.SetBorderWidth(1); },
          [](auto& panel) { return panel.GetBorderWidth(); }, MaxCoordinate, 0),
      Value<TShape>(
          "pen width", [](auto& shape) { shape.GetPen().SetWidth(100); },
          [](auto& shape) { return shape.GetPen().GetWidth(); }, INT_MAX, 96),
      Value<TListView>(
          "column width", [](auto& view) { view.GetColumns().Add()->SetWidth(100); },
          [](auto& view) { return view.GetColumns()[0].GetWidth(); }, MaxCoordinate, 0),
      Value<TluPngXButton>(
          "Spacing", [](auto& button) { button.SetSpacing(100); },
          [](auto& button) { return button.GetSpacing(); }, INT_MAX, 96),
      Value<TluToolBarEx>(
          "ItemSpacing", [](auto& bar) { bar.SetItemSpacing(100); },
          [](auto& bar) { return bar.GetItemSpacing(); }, INT_MAX, 96),
  };
  for (const TScaledValue& value : values) {
    SCOPED_TRACE(value.Name);
    TControl* const control = value.Make(*Form);
    control->ScaleForPPI(INT_MAX);
    EXPECT_EQ(control->GetCurrentPPI(), INT_MAX);
    EXPECT_EQ(value.Read(*control), value.Largest);
    // This scales the value read above and not the one first set, so what was cut off at a limit
    // stays lost.
    control->ScaleForPPI(DefaultPPI);
    EXPECT_EQ(value.Read(*control), value.Back);
    control->Free();
  }
}

}  // namespace
}  // namespace lumora::test
