/*
 * Checks that styled controls look the same when grabbed to a bitmap as on the screen, and that a
 * style reaches just the controls and elements it should. The tests switch the application's style
 * or name one for a control, then compare screenshots or count the pixels of telling colours. The
 * last test calls the painters directly and compares their work with the screen.
 */
#include "engine/lu_grabclass/styled_painters.h"
#include "engine/lu_utils.h"
#include "host/ui/standard/common_controls.h"
#include "tests/engine/capture_form.h"

namespace lumora::test {
namespace {

COLORREF Dark(TColor color) {
  return ColorToRGB(TStyleManager::FindStyle(L"Dark")->GetSystemColor(color));
}

TScreenshot Shown(TWinControl& control) { return CaptureWindow(control.GetHandle()); }

/// How many pixels have one of the system's light colours for faces and fields.
int CountLight(const TScreenshot& image) {
  return image.Count(GetSysColor(COLOR_BTNFACE)) + image.Count(GetSysColor(COLOR_WINDOW));
}

class StyledCapture : public TCaptureForm {
 protected:
  StyledCapture() {
    ListBox->SetItemIndex(-1);  // The system draws a selection in its own colours.
    // After the loop List is the owner-drawn box, the second one; the drop-down list stays on the
    // form without a pointer here.
    for (const TComboBoxStyle style : {csDropDownList, csOwnerDrawFixed}) {
      List = Add<TComboBox>(Bounds(430, style == csDropDownList ? 250 : 282, 120, 24));
      List->SetStyle(style);
      List->GetItems().Add(L"Picked");
      List->SetItemIndex(0);
    }
  }
  // The style belongs to the whole application, so it must be put back before the next test.
  ~StyledCapture() override { TStyleManager::SetStyle(L"Windows"); }

  void ExpectDarkAndCaptured() {
    Pump();
    const TScreenshot shown = CaptureClient(*Form);
    EXPECT_LT(CountLight(shown), 100);  // The system draws the button of the tree's root.
    EXPECT_TRUE(SameImage(PixelsOf(*GrabToBitmap(Form.Get(), GetRealClientRect(*Form))), shown));
  }

  TComboBox* List = nullptr;
};

TEST_F(StyledCapture, EqualsTheScreenUnderTheApplicationsStyle) {
  TStyleManager::SetStyle(L"Dark");
  ShowScrolled();
  ExpectDarkAndCaptured();

  // The system draws each of these changes by itself, outside any painting message.
  Send(ListView->GetHandle(), LVM_SCROLL, 20, 40);
  Send(Memo->GetHandle(), WM_VSCROLL, SB_PAGEDOWN);
  ListBox->GetItems().Add(L"Out of sight");
  ScrollBar->SetPosition(40);
  ScrollBox->SetScrollPosition({60, 50});
  ComboBoxEx->SetItemIndex(1);
  List->SetItemIndex(-1);
  Button->SetCaption(L"Changed");
  ExpectDarkAndCaptured();
}

TEST_F(StyledCapture, SwitchingRepaintsAndLeavesNoTrace) {
  ShowScrolled();
  const TScreenshot before = CaptureClient(*Form);
  EXPECT_THROW(TStyleManager::SetStyle(L"Unknown"), EInvalidOperation);
  // The name in lower case must find the style called Dark.
  TStyleManager::SetStyle(L"dark");
  ExpectDarkAndCaptured();
  TStyleManager::SetStyle(L"Windows");
  Pump();
  EXPECT_TRUE(SameImage(CaptureClient(*Form), before));
}

TEST_F(StyledCapture, ANamedStyleHoldsForAControlAndItsChildren) {
  ShowScrolled();
  // This test does not set the application's style, so the dark colours can come only from the
  // name given to a control.
  Outer->SetStyleName(L"Dark");
  EXPECT_TRUE(Inner->IsCustomStyleActive());
  EXPECT_FALSE(Memo->IsCustomStyleActive());
  EXPECT_EQ(CountLight(Shown(*Outer)), 0);
  EXPECT_EQ(IsStyled(Inner), LUMORA_EDITION_12 != 0);
#if LUMORA_EDITION_12
  Form->SetStyleName(L"Dark");
  ExpectDarkAndCaptured();
#endif
}

TEST_F(StyledCapture, StyleElementsKeepTheSystemsColors) {
  TStyleManager::SetStyle(L"Dark");
  ShowScrolled();
  EXPECT_EQ(ColorToRGB(StyledColor(*TreeView, clWindow, seClient)), Dark(clWindow));
  EXPECT_EQ(StyledColor(*TreeView, clRed, seClient), clRed);
  for (TWinControl* const control :
       std::initializer_list<TWinControl*>{TreeView, ListView, Memo, ComboBox}) {
    // Without seClient, clWindow comes back unchanged. Only the client area is counted, since the
    // border is still styled.
    control->SetStyleElements({seBorder});
    Pump();
    EXPECT_EQ(StyledColor(*control, clWindow, seClient), clWindow);
    EXPECT_EQ(CaptureClient(*control).Count(Dark(clWindow)), 0);
    // With no elements left the border must lose its style too, so the whole window is looked at.
    control->SetStyleElements({});
    Pump();
    const auto captured = GrabToBitmap(control, {0, 0, control->GetWidth(), control->GetHeight()});
    EXPECT_EQ(Shown(*control).Count(Dark(clWindowFrame)), 0);
    EXPECT_EQ(PixelsOf(*captured).Count(Dark(clWindowFrame)), 0);
  }
}

TEST_F(StyledCapture, PaintersDrawWhatIsShownUnlessTheElementIsLeftOut) {
  TStyleManager::SetStyle(L"Dark");
  ComboBoxEx->SetStyle(csExDropDownList);
  ShowScrolled();
  const struct {
    void (*Paint)(TWinControl&, HDC);
    TWinControl* Control;
    TStyleElement Needed;
    TPoint Origin;
  } cases[] = {
      {DrawStyledScrollBar, ScrollBar, seClient, {}},
      {DrawStyledScrollBars, Memo, seBorder, {}},
      {DrawStyledListViewHeader, ListView, seBorder, GetClientOrigin(*ListView)},
      {DrawStyledComboBoxEx, ComboBoxEx, seClient, {}},
      {DrawStyledComboBox, ComboBox, seClient, {}},
      {DrawStyledComboBox, List, seBorder, {}},
  };
  for (const auto& [paint, control, needed, origin] : cases) {
    SCOPED_TRACE(std::wstring(control->ClassName()));
    const TScreenshot shown = Shown(*control);
    const auto bitmap = GrabToBitmap(nullptr, {0, 0, shown.GetWidth(), shown.GetHeight()});
    const HDC dc = bitmap->GetCanvas().GetHandle();
    const TScreenshot blank = PixelsOf(*bitmap);
    const TStyleElements all = control->GetStyleElements();
    // The pass without the needed element comes first: the check for a blank bitmap at the start
    // of the second pass then proves that the first drew nothing. The last pass puts the control's
    // elements back and leaves the full painting to compare.
    for (const TStyleElements elements : {all - TStyleElements{needed}, all}) {
      EXPECT_TRUE(SameImage(PixelsOf(*bitmap), blank));
      control->SetStyleElements(elements);
      const TSavedDC saved(dc);
      // The header is painted in client coordinates, while the screenshot starts at the window's
      // corner.
      MoveWindowOrg(dc, origin.X, origin.Y);
      paint(*control, dc);
    }
    const TScreenshot painted = PixelsOf(*bitmap);
    int right = 0;
    for (int y = 0; y < shown.GetHeight(); ++y) {
      for (int x = 0; x < shown.GetWidth(); ++x)
        right += painted.GetPixel(x, y) == shown.GetPixel(x, y);
    }
    // Rules out a painter that draws nothing, which would satisfy the sum below.
    EXPECT_GT(right, 500);
    // Each pixel must be right or still white: of 2000 white ones, 600 right and 1400 white add
    // up, while a single pixel in a wrong colour leaves 1999.
    EXPECT_EQ(right + painted.Count(clWhite), blank.Count(clWhite));
  }
}

}  // namespace
}  // namespace lumora::test
