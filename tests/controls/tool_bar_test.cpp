/*
 * Drives a tool bar with simulated mouse input and checks its layout, its pixels and the order of
 * its events. The fixture builds the bar with three items and logs what they report; the tests
 * then change a property, move or click, and compare screenshots, item rectangles or the log. Most
 * pixel checks are relative to an item's rectangle, so they follow the item when the layout moves
 * it. Tests with an animation wait for the transition to end, or stop it, before they judge the
 * final picture.
 */
#include "controls/lu_controls/tool_bar.h"

#include <climits>

#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/ui/standard/panel.h"
#include "tests/controls/button_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A black bar of 300 x 70 with a red, a green and a blue item of 32 x 32, whose hints name them
/// "a", "b" and "c". It logs its events. The fourth image is white.
class ToolBar : public TTransitionFixture {
 protected:
  ToolBar() {
    Bar->SetColor(clBlack);
    Bar->SetImages(AddImages(32));
    for (int i = 0; i < 3; ++i) AddItem();
    Bar->OnMouseEnterItem = [this](auto* item) { Log.push_back("enter " + NameOf(*item)); };
    Bar->OnMouseLeaveItem = [this](auto* item) { Log.push_back("leave " + NameOf(*item)); };
    Bar->OnChange = Logs("change");
  }

  TluPngImageList* AddImages(int size) {
    auto* const list = Create<TluPngImageList>(Form.Get());
    list->SetSize({size, size});
    for (const TColor color : {clRed, clLime, clBlue, clWhite}) {
      TBitmap bitmap(size, size);
      Fill(bitmap.GetCanvas(), {0, 0, size, size}, color);
      list->GetPngImages().Add()->GetPngImage().Assign(bitmap);
    }
    return list;
  }

  void AddItem() {
    TluToolBarExItem& item = *Bar->GetItems().Add();
    // The remainder keeps a fourth item on red, as the white image is kept for tests that ask for
    // it.
    item.SetImageIndex(item.GetIndex() % 3);
    item.SetHint(std::wstring(1, static_cast<wchar_t>(L'a' + item.GetIndex())));
    item.OnClick = Logs("click " + NameOf(item));
  }

  // NameOf reads the first letter of the hint, so an item must have a hint before it is named or
  // logged.
  static std::string NameOf(const TluToolBarExItem& item) {
    return {static_cast<char>(item.GetHint()[0])};
  }
  TluToolBarExItem& Item(int index) { return Bar->GetItems()[index]; }
  TPoint At(int index) {
    // An item is 32 pixels wide and high, so adding 16 gives its centre.
    return Bar->ClientToScreen(Item(index).ItemRect.TopLeft() + TPoint{16, 16});
  }
  void MoveOff() { MoveMouse(Bar->ClientToScreen({1, 1})); }
  // The hint window is the first component that the bar owns. The cast throws if something else
  // takes that place.
  THintWindow& Hint() { return dynamic_cast<THintWindow&>(*Bar->GetComponents()[0]); }

  /// What the screen shows at a point that is given from the item's top-left corner.
  COLORREF ColorAt(int index, int x = 16, int y = 16) {
    const TRect rect = Item(index).ItemRect;
    return CaptureClient(*Bar).GetPixel(rect.Left + x, rect.Top + y);
  }
  // The glow spreads beyond the image, so a pixel two columns left of the item is black unless it
  // glows.
  bool Glows(int index) { return ColorAt(index, -2) != Black; }

  // Compares what a transition left on the screen with a full repaint, which reveals pixels that
  // the last frame failed to restore.
  void ExpectCleanEnd() {
    WaitForTransitions();
    const TScreenshot shown = CaptureClient(*Bar);
    Bar->Repaint();
    EXPECT_TRUE(SameImage(shown, CaptureClient(*Bar)));
  }

  // A weak reference, which turns null when an event handler frees the bar.
  TWeak<TluToolBarEx> Bar = Add<TluToolBarEx>({20, 60, 320, 130});
};

TEST_F(ToolBar, CentresItsItemsAndKeepsRoomForAnimatedGlows) {
  ShowForm();
  // Three items of 32 and two gaps of 10 take 116 pixels, so the first starts at (300 - 116) / 2 =
  // 92.
  EXPECT_EQ(Item(0).ItemRect, (TRect{92, 10, 124, 42}));
  EXPECT_EQ(Item(1).ItemRect, (TRect{134, 10, 166, 42}));
  EXPECT_EQ(Item(2).ItemRect, (TRect{176, 10, 208, 42}));
  EXPECT_EQ(Bar->ItemAtPos(123, 41), 0);
  // The right edge is exclusive: 124 is the first column past the item and belongs to the gap.
  EXPECT_EQ(Bar->ItemAtPos(124, 41), -1);

  Bar->SetItemAnimation(Animation);
  // While an animated glow is shown, a smaller or negative spacing is raised to 20.
  for (const int spacing : {-1, 5}) {
    Bar->SetItemSpacing(spacing);
    EXPECT_EQ(Bar->GetItemSpacing(), 20);
  }
  Bar->SetShowGlow(false);
  Bar->SetItemSpacing(0);
  // Without the glow a spacing of 0 is allowed, and (300 - 96) / 2 = 102.
  EXPECT_EQ(Item(0).ItemRect.Left, 102);
  Bar->SetItemSpacing(INT_MAX);
  // With so huge a gap just one item fits, centred at (300 - 32) / 2 = 134. The sum of widths and
  // gaps must not overflow on the way.
  EXPECT_EQ(Item(0).ItemRect.Left, 134);
  EXPECT_FALSE(Item(1).IsVisible);
}

TEST_F(ToolBar, FitsItsHeightAndScales) {
  Bar->SetShowReflection(false);
  EXPECT_EQ(Bar->GetHeight(), 70);
  Bar->SetAutoSize(true);
  EXPECT_EQ(Bar->GetHeight(), 67);
  Bar->SetShowReflection(true);
  EXPECT_EQ(Bar->GetHeight(), 60);
  Bar->ScaleForPPI(192);
  EXPECT_EQ(Bar->GetHeight(), 70);
  // The image list keeps its 32 pixels while the bar's width and spacing double: 3 * 32 + 2 * 20 =
  // 136, and (600 - 136) / 2 = 232.
  EXPECT_EQ(Item(0).ItemRect, (TRect{232, 20, 264, 52}));
}

TEST_F(ToolBar, ReflectionsAreBlendedAndFollowTheItem) {
  ShowForm();
  // The reflection starts at a third of the colour just below the item and has halved 8 rows
  // later. At that rate it is gone after 16 rows, so row 50 is black.
  EXPECT_NEAR(GetRValue(ColorAt(0, 16, 32)), 255.0 / 3, 2);
  EXPECT_NEAR(GetRValue(ColorAt(0, 16, 40)), 255.0 / 6, 2);
  EXPECT_EQ(ColorAt(0, 16, 50), Black);
  Item(0).SetEnabled(false);
  EXPECT_NEAR(GetRValue(ColorAt(0, 16, 32)), 255.0 / 4, 2);
  // The list has images 0 to 3, so index 4 leaves nothing to reflect.
  Item(0).SetImageIndex(4);
  EXPECT_TRUE(Item(0).FReflectionBitmap->Empty());
  Bar->SetShowReflection(false);
  EXPECT_TRUE(Item(1).FReflectionBitmap->Empty());
  EXPECT_EQ(ColorAt(1, 16, 32), Black);
}

TEST_F(ToolBar, TheItemUnderTheMouseGlowsInItsActiveImage) {
  Item(0).SetActiveImageIndex(3);
  // There is no image 9, so the item keeps its own green image when it is hot.
  Item(1).SetActiveImageIndex(9);
  Item(1).SetGlowColor(clRed);
  Item(2).SetEnabled(false);
  Bar->SetShowHandPointCursor(true);
  ShowForm();
  const TScreenshot plain = CaptureClient(*Bar);
  MoveMouse(At(0));
  EXPECT_EQ(ColorAt(0), White);
  EXPECT_EQ(GetRValue(ColorAt(0, -2)), 0);
  EXPECT_GT(GetBValue(ColorAt(0, -2)), 60);
  EXPECT_GT(GetBValue(ColorAt(0, -2, 44)), 0) << "The glow's reflection";
  EXPECT_EQ(Bar->GetCursor(), crHandPoint);
  MoveMouse(At(1));
  EXPECT_EQ(ColorAt(0), Red);
  EXPECT_EQ(ColorAt(1), Green);
  EXPECT_GT(GetRValue(ColorAt(1, -2)), 60);
  MoveMouse(At(2));
  EXPECT_EQ(Bar->GetCursor(), crDefault);
  // The disabled third item takes the mouse without an enter or leave event of its own.
  EXPECT_THAT(TakeLog(), ElementsAre("enter a", "leave a", "enter b", "leave b"));

  MoveMouse(At(0));
  MoveMouseAway();
  // The bar learns from a message that the mouse has left, so the loop must run before the picture
  // is compared.
  PumpUntil([this] { return Bar->MouseInItem == -1; });
  EXPECT_TRUE(SameImage(CaptureClient(*Bar), plain));
}

TEST_F(ToolBar, HoverPlaysATransitionThatLayoutChangesStop) {
  Item(0).SetActiveImageIndex(3);
  Bar->SetItemAnimation(Animation);
  ShowForm();
  // Red turns to white, so the green channel climbs from 0 to 255 and is near 128 halfway. The
  // check is set up before the move that starts the transition.
  Midway([this] { EXPECT_NEAR(GetGValue(ColorAt(0)), 128, 64); });
  MoveMouse(At(0));
  ExpectCleanEnd();
  EXPECT_EQ(ColorAt(0), White);

  // A minute is long enough that the transition is surely still running when the layout changes.
  Animation->SetTime(60000);
  const std::function<void()> changes[] = {[this] { Bar->SetWidth(320); },
                                           [this] { Bar->IncScroll(); }, [this] { AddItem(); }};
  for (const auto& change : changes) {
    MoveMouse(At(1));
    MoveOff();
    EXPECT_TRUE(Item(1).FSlot.IsRunning());
    change();
    EXPECT_FALSE(TimerEnabled());
    ExpectCleanEnd();
  }
}

TEST_F(ToolBar, ShowsHintsCentredBelowOrAboveItself) {
  Bar->SetShowItemHints(true);
  Bar->SetHintColor(clBlue);
  Bar->GetHintFont().SetColor(clWhite);
  Item(1).SetHint(L"be & have");
  ShowForm();
  MoveMouse(At(1));
  ASSERT_TRUE(IsWindowVisible(Hint().GetHandle()));
  // The centre of the hint lies under the centre of the item, and its top touches the bar's lower
  // edge at 70.
  EXPECT_EQ(Hint().GetLeft() + Hint().GetWidth() / 2, At(1).X);
  EXPECT_EQ(Hint().GetTop(), Bar->ClientToScreen({0, 70}).Y);
  const TScreenshot hint = CaptureWindow(Hint().GetHandle());
  EXPECT_EQ(hint.GetPixel(0, 0), Blue);
  // Fewer blue pixels than the window has means that text was drawn on the background.
  EXPECT_LT(hint.Count(Blue), hint.GetWidth() * hint.GetHeight());
  Click(At(1), TInputButton::Right);
  EXPECT_FALSE(IsWindowVisible(Hint().GetHandle()));

  MoveOff();
  Bar->SetAlign(alBottom);
  MoveMouse(At(0));
  EXPECT_EQ(Hint().GetCaption(), L"a");
  // A bar at the bottom of the form has its hint above it, ending where the bar begins.
  EXPECT_EQ(Hint().GetBoundsRect().Bottom, Bar->ClientToScreen({}).Y);
  Bar->GetItems().Delete(0);
  EXPECT_FALSE(IsWindowVisible(Hint().GetHandle()));
}

TEST_F(ToolBar, ScrollsByItsButtonsAsFarAsThereAreItems) {
  Bar->SetScrollArrowColor(clGray);
  ShowForm();
  // Two items and a gap take 74 of the 78 pixels, so the first shown item starts at column 2,
  // which is where firstShown looks.
  Bar->SetWidth(78);
  const auto firstShown = [this] { return CaptureClient(*Bar).GetPixel(2, 10); };
  const auto count = [this](COLORREF color) { return CaptureClient(*Bar).Count(color); };
  EXPECT_EQ(firstShown(), Red);
  EXPECT_EQ(count(White), 0);
  // Two of the three items fit, so one step reaches the end and the second click must change
  // nothing.
  for (int i = 0; i < 2; ++i) {
    Click(Bar->ClientToScreen({72, 55}));
    EXPECT_EQ(firstShown(), Green);
  }
  EXPECT_GT(count(White), 0) << "The arrow under the mouse";
  Click(Bar->ClientToScreen({4, 55}));
  EXPECT_EQ(firstShown(), Red);

  Bar->SetArrowImages(AddImages(8));
  Click(Bar->ClientToScreen({72, 55}));
  EXPECT_EQ(CaptureClient(*Bar).GetPixel(4, 59), Red);
  EXPECT_EQ(CaptureClient(*Bar).GetPixel(70, 59), White);
  // The two items left fit without scrolling, so the bar must go back to the first one and drop
  // its arrows.
  Bar->GetItems().Delete(2);
  EXPECT_EQ(firstShown(), Red);
  EXPECT_EQ(count(White), 0);
  Bar->SetWidth(35);
  EXPECT_FALSE(Item(0).IsVisible || Item(1).IsVisible);
}

TEST_F(ToolBar, AReleaseSelectsAndOnlyAnotherItemIsAChange) {
  ShowForm();
  MoveMouse(At(1));
  MouseDown();
  EXPECT_EQ(Bar->GetItemIndex(), -1);
  MouseUp();
  Click(At(1));
  Click(At(1), TInputButton::Right);
  MoveOff();
  // Both left clicks are reported, but the second finds the item already selected and brings no
  // change. The right click adds nothing.
  EXPECT_THAT(TakeLog(), ElementsAre("enter b", "click b", "change", "click b", "leave b"));
  EXPECT_FALSE(Glows(1));
}

TEST_F(ToolBar, AHeldItemKeepsItsLookHoweverItWasSelected) {
  Bar->SetHoldSelectedItem(true);
  Bar->SetItemAnimation(Animation);
  // Neither 7 nor -3 may start a transition or raise an event.
  Bar->SetItemIndex(7);
  ShowForm();
  Bar->SetItemIndex(-3);
  EXPECT_FALSE(TimerEnabled());
  EXPECT_THAT(TakeLog(), IsEmpty());
  Bar->SetItemIndex(0);
  ExpectCleanEnd();
  EXPECT_TRUE(Glows(0));

  MoveMouse(At(2));
  MouseDown();
  // With HoldSelectedItem the press already selects, whereas without it the selection waits for
  // the release.
  EXPECT_EQ(Bar->GetItemIndex(), 2);
  MouseUp();
  ExpectCleanEnd();
  Animation->SetTime(60000);
  MoveOff();
  // The held item looks the same with and without the mouse, so leaving it must not start a
  // transition.
  EXPECT_FALSE(TimerEnabled());
  EXPECT_FALSE(Glows(0));
  EXPECT_TRUE(Glows(2));
}

TEST_F(ToolBar, OnChangeMayPumpFurtherClicks) {
  Bar->SetHoldSelectedItem(true);
  // The bar gets an animation of its own, so that Animation belongs to the page alone.
  Bar->SetItemAnimation(AddAnimation());
  auto* const page = Add<TluPanel>({20, 150, 120, 250});
  page->SetBGChangeAnimation(Animation);
  Bar->OnChange = [&](TObject*) {
    // The click on the third item arrives while the page is still turning red, so this handler
    // runs again inside itself. The inner call paints the page blue, and the outer one must not
    // bring its red back when it resumes.
    if (Bar->GetItemIndex() == 0) Midway([this] { Click(At(2)); });
    page->ColorChange(Bar->GetItemIndex() == 0 ? clRed : clBlue);
  };
  ShowForm();
  Click(At(0));
  ExpectCleanEnd();
  EXPECT_EQ(CaptureClient(*page).Count(Blue), 100 * 100);
  EXPECT_FALSE(Glows(0));
  EXPECT_TRUE(Glows(2));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ToolBar, SelectionAndHoverStayWithTheirItems) {
  ShowForm();
  Bar->SetItemIndex(2);
  MoveMouse(At(1));
  const auto indexes = [this] { return std::pair(Bar->GetItemIndex(), Bar->MouseInItem); };
  // Selected c and hovered b are followed by item and not by position: a, b, c becomes c, a, b,
  // which gives 0 and 2. Deleting a gives 0 and 1, and inserting in front gives 1 and 2.
  Item(2).SetIndex(0);
  EXPECT_EQ(indexes(), std::pair(0, 2));
  Bar->GetItems().Delete(1);
  EXPECT_EQ(indexes(), std::pair(0, 1));
  Bar->GetItems().Insert(0);
  EXPECT_EQ(indexes(), std::pair(1, 2));
  Bar->GetItems().Clear();
  // An item added after Clear must not inherit the old selection or hover.
  AddItem();
  EXPECT_EQ(indexes(), std::pair(-1, -1));
}

TEST_F(ToolBar, HidesAHintThatCannotHaveAWindowWithoutRaising) {
  ShowForm();
  // A panel that lies on no form cannot give a window to what it holds.
  auto* const unplaced = Create<TPanel>(Form.Get());
  Hint().SetParent(unplaced);
  // Marked visible by hand, so that the click has a hint to hide although no window exists for it.
  Hint().SetVisible(true);
  Click(At(1));
  EXPECT_FALSE(Hint().GetVisible());
  EXPECT_FALSE(Hint().HandleAllocated());
}

TEST_F(ToolBar, AnyEventMayDeleteTheItemsOrFreeTheBar) {
  // The form owns the list, so it outlives each bar that a run frees.
  TluPngImageList* const images = Bar->GetImages();
  ShowForm();
  for (int run = 0; run < 8; ++run) {
    SCOPED_TRACE(run);
    // Runs 0 to 3 clear the items and 4 to 7 free the bar, while run % 4 picks the event that does
    // it.
    const bool freeBar = run >= 4;
    if (Bar) Bar->Free();
    MoveMouseAway();
    Bar = Add<TluToolBarEx>({20, 60, 320, 130});
    Bar->SetImages(images);
    Bar->SetItemAnimation(Animation);
    Bar->SetShowItemHints(true);
    Bar->SetHoldSelectedItem(freeBar);
    for (int i = 0; i < 3; ++i) AddItem();
    const auto remove = [&](auto*) { freeBar ? Bar->Free() : Bar->GetItems().Clear(); };
    if (run % 4 == 0) Bar->OnMouseEnterItem = remove;
    if (run % 4 == 1) Bar->OnMouseLeaveItem = remove;
    if (run % 4 == 2) Item(2).OnClick = remove;
    if (run % 4 == 3) Bar->OnChange = remove;
    // Both points are worked out before the first click, because At needs the items that a handler
    // may remove. The second click also makes the mouse leave the first item.
    for (const TPoint point : {At(1), At(2)}) Click(point);
    EXPECT_FALSE(TimerEnabled());
    ASSERT_EQ(!Bar, freeBar);
    if (freeBar) continue;
    EXPECT_EQ(Bar->GetItems().GetCount(), 0);
    EXPECT_EQ(Bar->GetItemIndex(), -1);
    EXPECT_EQ(Bar->MouseInItem, -1);
    EXPECT_FALSE(Hint().GetVisible());
  }
}

TEST_F(ToolBar, DoesNotStoreItsHintWindow) {
  // The bar owns the hint window as a component, but it must not end up in the stored form.
  EXPECT_THAT(WriteComponent(*Bar), testing::Not(testing::HasSubstr("HintWindow")));
}

TEST_F(ToolBar, KeepsALoadedSelectionWithoutEvents) {
  Bar->SetItemIndex(0);
  TakeLog();
  // ItemIndex comes before Items in the text, so the selection must survive the reading of the
  // items.
  ReadComponent(*Bar, R"(object Bar: TluToolBarEx
    ItemIndex = 1
    Items = <item end item ImageIndex = 2 end>
  end)");
  EXPECT_EQ(Bar->GetItemIndex(), 1);
  EXPECT_THAT(TakeLog(), IsEmpty());
  Bar->GetItems().Delete(0);
  EXPECT_EQ(Bar->GetItemIndex(), 0);
}

#if LUMORA_EDITION_12
TEST_F(ToolBar, AVirtualListReplacesThePngsAltogether) {
  auto* const collection = Create<TImageCollection>(Form.Get());
  auto* const list = Create<TVirtualImageList>(Form.Get());
  list->SetSize({32, 32});
  list->SetImageCollection(collection);
  Bar->SetAutoSize(true);
  Bar->SetVirtualImages(list);
  ShowForm();
  TBitmap wide(32, 16);
  Fill(wide.GetCanvas(), {0, 0, 32, 16}, clBlue);
  collection->Add(L"Wide", wide);
  EXPECT_EQ(ColorAt(0), Blue);
  // The collection has no second image, and the green PNG must not stand in for it while a virtual
  // list is set.
  EXPECT_EQ(ColorAt(1), Black);
  EXPECT_NEAR(GetBValue(ColorAt(0, 16, 40)), 255.0 / 6, 2);
  MoveMouse(At(0));
  EXPECT_TRUE(Glows(0));
  Bar->SetShowReflection(false);
  EXPECT_EQ(Bar->GetHeight(), 62);
  list->Free();
  Bar->Repaint();
  // Once the virtual list is freed, the bar draws its PNGs again.
  EXPECT_EQ(ColorAt(1), Green);
}
#endif

}  // namespace
}  // namespace lumora::test
