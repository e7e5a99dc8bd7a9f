// A capture against what the screen shows.

#include "tests/engine/capture_form.h"

namespace lumora::test {
namespace {

class CaptureLikeness : public TCaptureForm {
 protected:
  testing::AssertionResult FormCapturesAsShown() {
    return CapturesAsShown(*Form, GetRealClientRect(*Form));
  }
};

TEST_F(CaptureLikeness, WholeForm) {
  ShowScrolled();
  EXPECT_TRUE(FormCapturesAsShown());
}

TEST_F(CaptureLikeness, EachControlWholeAndInPart) {
  ShowScrolled();
  for (TControl* const child : Form->GetControls()) {
    auto* const control = dynamic_cast<TWinControl*>(child);
    if (!control) continue;
    SCOPED_TRACE(testing::PrintToString(std::wstring(control->ClassName())));
    const TSize size = control->GetBoundsRect().Size();
    EXPECT_TRUE(CapturesAsShown(*control, {0, 0, size.Width, size.Height}));
    EXPECT_TRUE(CapturesAsShown(*control, {13, 7, size.Width - 1, size.Height - 5}));
  }
}

TEST_F(CaptureLikeness, OtherStylesAndStates) {
  Edit->SetBorderStyle(bsNone);
  ListBox->SetBorderStyle(bsNone);
  ComboBox->SetStyle(csOwnerDrawFixed);
  ComboBoxEx->SetStyle(csExDropDownList);
  ScrollBox->SetEnabled(false);
  Inner->Hide();
  ShowScrolled();
  Send(ListView->GetHandle(), WM_HSCROLL, SB_PAGERIGHT);  // The header moves with the columns.
  Send(Memo->GetHandle(), WM_VSCROLL, SB_LINEDOWN);
  EXPECT_TRUE(FormCapturesAsShown());
}

TEST_F(CaptureLikeness, Desktop) {
  ShowScrolled();
  const TRect area = Bounds(20, 30, 300, 200).Moved(Form->ClientToScreen({}));
  const TScreenshot shown = CaptureScreen(area);
  const auto image = GrabDesktopToVoBitmap(area);
  EXPECT_TRUE(SameImage({image->GetDC(), image->GetRect()}, shown));
  EXPECT_EQ(image->GetBits()[0] >> 24, 255U);
}

}  // namespace
}  // namespace lumora::test
