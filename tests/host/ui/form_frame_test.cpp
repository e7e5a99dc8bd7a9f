// Where a form first appears, and the frames that its border styles give it.

#include <map>
#include <set>
#include <vector>

#include "host/core/form_reader.h"
#include "host/ui/application.h"
#include "host/ui/screen.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using namespace host;

class FormFrame : public TFormFixture {
 protected:
  // Wide and high by different amounts, so that a mix-up of the two directions shows in the
  // expected bounds.
  static constexpr TSize Size{200, 100};

  /// Shows a new form of Size at (100, 100), owned by `owner`, and gives its bounds.
  static TRect ShownBounds(TPosition position, TComponent* owner = nullptr) {
    // A new form for each call, because the position takes effect when a form is first shown. The
    // form is destroyed on return, after its bounds have been copied into the result.
    const TOwned<TForm> form(Create<TForm>(owner));
    form->SetBounds(100, 100, Size.Width, Size.Height);
    form->SetPosition(position);
    form->Show();
    return form->GetBoundsRect();
  }

  static TRect CenteredIn(const TRect& area) {
    // Half of the room left over goes before the form. In an area at (0, 0) of 1920 x 1040 that
    // gives (1920 - 200) / 2 = 860 and (1040 - 100) / 2 = 470.
    return Bounds(area.Left + (area.Width() - Size.Width) / 2,
                  area.Top + (area.Height() - Size.Height) / 2, Size.Width, Size.Height);
  }
};

TEST_F(FormFrame, APositionPlacesTheFormWhenItIsFirstShown) {
  const TRect work = TScreen::GetWorkArea();
  // The virtual screen spans all monitors and may begin at negative coordinates, while the work
  // area leaves out the taskbar. The two centres can therefore differ.
  const TRect desktop =
      Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
             GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
  // Large enough to hold the new form and set off from the work area's corner, so its centre can
  // be told from the others. A form centred in it lies 150 further right and 150 further down than
  // its corner.
  Form->SetBounds(work.Left + 40, work.Top + 30, 500, 400);
  // An owner that is no form has no bounds to centre in, so poOwnerFormCenter has to fall back on
  // something else.
  const TOwned<TComponent> notAForm(Create<TComponent>(nullptr));
  const struct {
    TPosition Position;
    TComponent* Owner;
    TRect Expected;
  } cases[] = {
      {poDesigned, Form.Get(), Bounds(100, 100, Size.Width, Size.Height)},
      {poScreenCenter, Form.Get(), CenteredIn(work)},
      {poDesktopCenter, Form.Get(), CenteredIn(desktop)},
      {poOwnerFormCenter, Form.Get(), CenteredIn(Form->GetBoundsRect())},
      // With no main form, the middle of the screen.
      {poMainFormCenter, Form.Get(), CenteredIn(work)},
      {poOwnerFormCenter, notAForm.Get(), CenteredIn(work)},
  };
  // This loop has to run before the main form is made below, since two of its cases expect the
  // work area for want of one.
  for (const auto& [position, owner, expected] : cases) {
    EXPECT_EQ(ShownBounds(position, owner), expected) << position;
  }

  // The first form made through the application becomes its main form, which the assertion makes
  // sure of before the positions are tried again.
  const TOwned<TForm> main(Application().CreateForm<TForm>());
  main->SetBounds(work.Left + 300, work.Top + 20, 300, 200);
  ASSERT_EQ(Application().GetMainForm(), main.Get());
  EXPECT_EQ(ShownBounds(poMainFormCenter), CenteredIn(main->GetBoundsRect()));
  // The same owner as in the last case above, but now the main form is there and comes before the
  // work area.
  EXPECT_EQ(ShownBounds(poOwnerFormCenter, notAForm.Get()), CenteredIn(main->GetBoundsRect()));
}

// The system chooses the values, so the test asks only which part was kept and which was changed,
// against the designed bounds.
TEST_F(FormFrame, TheDefaultPositionsLeaveThePlaceOrTheSizeToTheSystem) {
  const TRect designed = Bounds(100, 100, Size.Width, Size.Height);
  const TRect placed = ShownBounds(poDefaultPosOnly);
  EXPECT_EQ(placed.Size(), Size);
  EXPECT_NE(placed.TopLeft(), designed.TopLeft());

  const TRect sized = ShownBounds(poDefaultSizeOnly);
  EXPECT_EQ(sized.TopLeft(), designed.TopLeft());
  EXPECT_NE(sized.Size(), Size);

  const TRect both = ShownBounds(poDefault);
  EXPECT_NE(both.TopLeft(), designed.TopLeft());
  // Only the size is compared with the earlier form, since Windows moves each default place on
  // from the last.
  EXPECT_EQ(both.Size(), sized.Size());
}

TEST_F(FormFrame, AToolWindowHasASmallCaptionAndTheSizeableOneASizingFrame) {
  const struct {
    TFormBorderStyle Border;
    bool SmallCaption;
    bool Sizeable;
  } cases[] = {
      {bsSingle, false, false},
      {bsSizeable, false, true},
      {bsToolWindow, true, false},
      {bsSizeToolWin, true, true},
  };
  // Heights of the captions found, by whether a small one is expected. A set with one element
  // means that both styles of that kind agree.
  std::map<bool, std::set<int>> captions;
  for (const auto& [border, smallCaption, sizeable] : cases) {
    Form->SetBorderStyle(border);
    ShowForm();
    RECT frame{};
    GetWindowRect(Form->GetHandle(), &frame);
    const TPoint client = Form->ClientToScreen({});
    // The distance from the top of the window to its client area holds the frame and the caption,
    // and the distance at the left holds the frame alone, so the difference is the caption. With
    // 31 above and 8 at the side it is 23, whether the frame is thin or thick.
    captions[smallCaption].insert((client.Y - frame.top) - (client.X - frame.left));
    // The right side of a RECT lies just outside the window, so the last column is one less.
    // Halfway down, the point keeps clear of the corners, which have hit codes of their own.
    const LPARAM rightEdge = MAKELPARAM(frame.right - 1, (frame.top + frame.bottom) / 2);
    EXPECT_EQ(SendMessageW(Form->GetHandle(), WM_NCHITTEST, 0, rightEdge) == HTRIGHT, sizeable)
        << border;
    Form->Hide();
  }
  EXPECT_EQ(captions[true].size(), 1U);
  EXPECT_EQ(captions[false].size(), 1U);
  // Compared only with each other, as the heights themselves depend on the system's settings.
  EXPECT_LT(*captions[true].begin(), *captions[false].begin());
}

TEST_F(FormFrame, AnMDIChildNeedsAnMDIMainFormWhenItIsMadeOrShown) {
  const TOwned<TForm> lost(Create<TForm>(nullptr));
  EXPECT_THROW(lost->SetFormStyle(fsMDIChild), EInvalidOperation);
  // The refused style must not stick.
  EXPECT_EQ(lost->GetFormStyle(), fsNormal);

  // A form file may name the style before there is a main form; asking for the form's measures
  // then raises nothing, and showing it does.
  ReadComponent(*lost, "object Lost: TForm\n  FormStyle = fsMDIChild\nend\n");
  EXPECT_EQ(lost->GetFormStyle(), fsMDIChild);
  EXPECT_NO_THROW(lost->GetClientRect());
  EXPECT_THROW(lost->Show(), EInvalidOperation);

  const TOwned<TForm> main(Application().CreateForm<TForm>());
  main->SetFormStyle(fsMDIForm);
  main->Show();
  {
    // The inner block ends the child before the main form gives up its MDI style further down.
    const TOwned<TForm> child(Create<TForm>(nullptr));
    child->SetFormStyle(fsMDIChild);
    child->Show();
    // Refused while the child is shown, and the refusal leaves both the style and the child's
    // window as they were.
    EXPECT_THROW(main->SetFormStyle(fsNormal), EInvalidOperation);
    EXPECT_EQ(main->GetFormStyle(), fsMDIForm);
    EXPECT_TRUE(IsWindow(child->GetHandle()));
  }
  main->SetFormStyle(fsNormal);
  main->Hide();
}

TEST_F(FormFrame, AnMDIChildLiesInsideTheMainFormAndMinimisesWhenClosed) {
  const TOwned<TForm> main(Application().CreateForm<TForm>());
  main->SetFormStyle(fsMDIForm);
  main->SetBounds(50, 50, 600, 400);
  main->Show();
  const TOwned<TForm> child(Create<TForm>(nullptr));
  child->SetFormStyle(fsMDIChild);
  child->SetBounds(10, 20, 200, 150);
  child->SetCaption(L"Child");
  child->Show();
  PumpUntil([&] { return IsWindowVisible(child->GetHandle()) != 0; });
  // The parent is the MDI client window inside the main form, not the main form's own window.
  EXPECT_EQ(GetAncestor(child->GetHandle(), GA_PARENT), main->GetClientHandle());
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(main->GetClientHandle(), WM_MDIGETACTIVE, 0, 0)),
            child->GetHandle());
  // A child's bounds count from the corner of that client window, not from the screen.
  EXPECT_EQ(child->GetBoundsRect(), Bounds(10, 20, 200, 150));
  const TPoint origin = child->ClientToScreen({});
  const TRect client = main->GetClientRect().Moved(main->ClientToScreen({}));
  // The child's own frame and caption lie between its corner and its client area, so the origin
  // must be beyond (10, 20) and not at it.
  EXPECT_TRUE(origin.X > client.Left + 10 && origin.Y > client.Top + 20) << origin.X << origin.Y;
  EXPECT_TRUE(origin.X < client.Right && origin.Y < client.Bottom) << origin.X << origin.Y;

  // For an MDI child, closing minimises instead of hiding. Both the form's state and the window
  // itself are asked.
  child->Close();
  EXPECT_EQ(child->GetWindowState(), wsMinimized);
  EXPECT_TRUE(IsIconic(child->GetHandle()));
  main->Hide();
}

TEST_F(FormFrame, AnMDIFormsNewWindowHoldsItsChildrenWhereTheyWere) {
  const TOwned<TForm> main(Application().CreateForm<TForm>());
  main->SetFormStyle(fsMDIForm);
  main->SetBounds(50, 50, 600, 400);
  main->Show();
  std::vector<TOwned<TForm>> children;
  for (const TRect& bounds : {Bounds(10, 20, 200, 150), Bounds(60, 70, 220, 160)}) {
    children.emplace_back(Create<TForm>(nullptr));
    children.back()->SetFormStyle(fsMDIChild);
    children.back()->SetBoundsRect(bounds);
    children.back()->Show();
  }
  const HWND formerClient = main->GetClientHandle();
  // The child shown last is the active one. It is noted here so that the same can be asked of the
  // new window.
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(formerClient, WM_MDIGETACTIVE, 0, 0)),
            children[1]->PeekHandle());
  // The new border style gives the main form a new window, and with it a new client window. The
  // assertion below stops the test if that did not happen, as the rest would then prove nothing.
  main->SetBorderStyle(bsSingle);
  Pump();
  ASSERT_NE(main->GetClientHandle(), formerClient);
  for (const TOwned<TForm>& child : children) {
    // Each child must already have a window after the change, before its parent and visibility are
    // asked.
    ASSERT_TRUE(child->PeekHandle());
    EXPECT_EQ(GetAncestor(child->PeekHandle(), GA_PARENT), main->GetClientHandle());
    EXPECT_TRUE(IsWindowVisible(child->PeekHandle()));
  }
  EXPECT_EQ(children[0]->GetBoundsRect(), Bounds(10, 20, 200, 150));
  EXPECT_EQ(children[1]->GetBoundsRect(), Bounds(60, 70, 220, 160));
  // Which child is active has to survive the change too, not just the places.
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(main->GetClientHandle(), WM_MDIGETACTIVE, 0, 0)),
            children[1]->PeekHandle());
  children.clear();
  main->Hide();
}

}  // namespace
}  // namespace lumora::test
