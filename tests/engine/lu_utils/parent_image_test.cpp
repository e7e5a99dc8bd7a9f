#include "engine/lu_utils/parent_image.h"

#include "host/ui/standard/paint_box.h"
#include "tests/engine/capture_form.h"

namespace lumora::test {
namespace {

class ParentImage : public TFormFixture {
 protected:
  TPaintBox* AddPatch(const TRect& bounds, TColor color, TWinControl* parent) {
    auto* const box = Add<TPaintBox>(bounds, parent);
    box->OnPaint = [box, color](TObject*) {
      box->GetCanvas().GetBrush().SetColor(color);
      box->GetCanvas().FillRect({-99, -99, 99, 99});
    };
    return box;
  }

  static TScreenshot Behind(TControl* control) {
    TBitmap bitmap(20, 20);
    GetParentImage(control, bitmap.GetCanvas());
    return PixelsOf(bitmap);
  }
};

TEST_F(ParentImage, ShowsTheParentAndTheVisibleGraphicControlsBelow) {
  auto* const panel = Add<TPanel>({30, 30, 130, 130});
  panel->SetColor(clLime);
  AddPatch({0, 5, 4, 15}, clRed, panel);
  AddPatch({0, 0, 50, 50}, clBlue, panel)->Hide();
  Add<TPanel>({0, 0, 50, 50}, panel)->SetColor(clBlue);
  auto* const control = AddPatch({0, 10, 20, 30}, clBlue, panel);
  AddPatch({0, 0, 50, 50}, clBlue, panel);

  const TScreenshot image = Behind(control);
  EXPECT_EQ(image.Count(RGB(255, 0, 0)), 4 * 5);
  EXPECT_EQ(image.Count(RGB(0, 255, 0)), 19 * 20 - 3 * 5);  // The first column is the bevel.
  EXPECT_EQ(Behind(nullptr).Count(RGB(255, 255, 255)), 20 * 20);
}

TEST_F(ParentImage, SiblingMayAskForItsOwn) {
  Form->SetColor(clLime);
  Form->OnPaint = Logs("form");
  AddPatch({42, 33, 46, 36}, clRed, nullptr);
  auto* const glass = Add<TPaintBox>({35, 25, 55, 45});
  glass->OnPaint = [glass](TObject*) { GetParentImage(glass, glass->GetCanvas()); };

  const TScreenshot image = Behind(Add<TPaintBox>({40, 30, 60, 50}));
  EXPECT_EQ(image.Count(RGB(0, 255, 0)), 20 * 20 - 4 * 3);
  EXPECT_EQ(image.GetPixel(2, 3), RGB(255, 0, 0));
  EXPECT_EQ(image.GetPixel(5, 5), RGB(255, 0, 0));
  EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

TEST_F(ParentImage, MDIFormShowsItsWorkspace) {
  Form->SetColor(clLime);
  Form->SetFormStyle(fsMDIForm);
  auto* const control = Add<TPaintBox>({40, 30, 60, 50});
  ShowForm();
  EXPECT_EQ(Behind(control).Count(GetSysColor(COLOR_APPWORKSPACE)), 20 * 20);
  EXPECT_TRUE(CapturesAsShown(*Form, GetRealClientRect(*Form).Inflated(-2, -2)));
}

TEST_F(ParentImage, SiblingMayRaiseOrFreeTheParent) {
  auto* const panel = Add<TPanel>({30, 30, 130, 130});
  auto* const sibling = Add<TPaintBox>({5, 5, 15, 15}, panel);
  Add<TPaintBox>({5, 5, 15, 15}, panel)->OnPaint = Logs("next");
  auto* const control = Add<TPaintBox>({10, 10, 30, 30}, panel);
  sibling->OnPaint = [](TObject*) { throw EInvalidOperation(L"No paint"); };
  EXPECT_THROW(Behind(control), EInvalidOperation);
  EXPECT_FALSE(panel->GetControlState().Contains(csPaintCopy));
  EXPECT_FALSE(sibling->GetControlState().Contains(csPaintCopy));

  sibling->OnPaint = [panel](TObject*) { panel->Free(); };
  Behind(control);
  EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

using ControlGeometry = TFormFixture;

TEST_F(ControlGeometry, ParentsBelowTheFormClipWhereverTheFormIs) {
  auto* const box = Add<TScrollBox>({380, 10, 484, 114});
  box->SetAutoScroll(false);
  auto* const panel = Add<TPanel>({60, -5, 160, 45}, box);
  auto* const label = Add<TPaintBox>({30, 0, 50, 20}, panel);
  for (const int left : {100, -2000}) {
    Form->SetLeft(left);
    Form->HandleNeeded();
    EXPECT_EQ(GetRealClientRect(*box), (TRect{2, 2, 102, 102}));
    EXPECT_EQ(GetVisibleClientRect(*box), (TRect{0, 0, 100, 100}));
    EXPECT_EQ(GetVisibleClientRect(*label), (TRect{0, 5, 10, 20}));
    EXPECT_EQ(GetClientOrigin(*label), TPoint{});
  }
}

}  // namespace
}  // namespace lumora::test
