/*
 * Runs the controls that wrap native Windows controls through real mouse and keyboard input and
 * compares three views of their state: the control's own properties, the answers of its window to
 * messages, and the events it raised. Handlers append to a shared log, whose order and count
 * matter as much as its contents. Many tests take a control's window away and give it a new one,
 * so state held by the window has to be saved and restored. Others read and write form text or
 * compare screenshots.
 */
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/text.h"
#include "host/ui/standard/bit_btn.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/combo_box_ex.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/list_view.h"
#include "host/ui/standard/memo.h"
#include "host/ui/standard/scroll_bar.h"
#include "host/ui/standard/tree_view.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;

// Asks the window itself instead of the control, so the two can be compared. The buffer holds at
// most 63 characters and the terminator.
std::wstring WindowText(TWinControl& control) {
  std::array<wchar_t, 64> text{};
  Send(control.GetHandle(), WM_GETTEXT, text.size(), AsLParam(text.data()));
  return text.data();
}

class SystemControls : public TFormFixture {
 protected:
  template <class T>
  T* AddList(const TRect& bounds) {
    T* const list = Add<T>(bounds);
    list->GetItems().SetText(L"one\ntwo\nthree");
    return list;
  }

  // The handler is attached last, so filling the list and setting the style cannot reach the log.
  // The height matters to the simple styles, whose list is part of the control.
  template <class T, class Style>
  T* AddCombo(int top, Style style, int height = 21) {
    T* const combo = AddList<T>(Bounds(10, top, 100, height));
    combo->SetStyle(style);
    combo->OnChange = Logs("change");
    return combo;
  }

  TListView* AddListView(const TRect& bounds) {
    auto* const view = Add<TListView>(bounds);
    view->GetColumns().Add()->SetCaption(L"Name");
    view->GetColumns().Add()->SetCaption(L"Size");
    view->AddRow({L"a", L"1"});
    view->AddRow({L"b", L"2"});
    return view;
  }

  /// Takes the control's window away, and gives it a new one.
  void Reparent(TWinControl& control) {
    // Window handles taken before this call are stale afterwards, and whatever the user did in the
    // old window survives only if the control carried it over.
    control.SetParent(nullptr);
    control.SetParent(Form.Get());
  }
};

TEST_F(SystemControls, PublishedDefaultsAreWhatTheConstructorsSet) {
  for (const auto name :
       SplitNames(L"TBitBtn TButton TColorDialog TComboBox TComboBoxEx TEdit TListBox "
                  L"TListView TMemo TOpenDialog TSaveDialog TScrollBar TTreeView")) {
    ASSERT_NE(FindClass(name), nullptr) << ToUtf8(name);
    TComponent& component = *CreateComponent(*FindClass(name), Form.Get());
    for (const TProperty& property : component.ClassType().GetProperties()) {
      // A new component must have nothing to store among properties with a declared default. If
      // one does, the constructor and the declaration disagree. Properties without a default are
      // passed over.
      EXPECT_FALSE(property.DefaultValue && property.NeedsStoring(component))
          << ToUtf8(name) << '.' << ToUtf8(property.Name);
    }
  }
}

TEST_F(SystemControls, AnEditReportsEachChangeOnce) {
  auto* const edit = Add<TEdit>(Bounds(10, 10, 100, 21));
  edit->OnChange = [&](TObject*) { Log.push_back(ToUtf8(edit->GetText())); };
  ShowForm();
  edit->SetFocus();
  TypeText(L"ab");
  edit->SetReadOnly(true);
  TypeText(L"c");
  // Changing the border must neither lose the typed text nor count as a change, while setting the
  // text from code does count.
  edit->SetBorderStyle(bsNone);
  EXPECT_EQ(WindowText(*edit), L"ab");
  edit->SetText(L"x");
  Pump();
  EXPECT_THAT(Log, ElementsAre("a", "ab", "x"));
}

TEST_F(SystemControls, AMemosLinesAndTextAgree) {
  auto* const memo = Add<TMemo>(Bounds(10, 10, 100, 80));
  memo->GetLines().Add(L"one");
  ShowForm();
  memo->SetFocus();
  // The added line ends with a line break, so the end of the memo is the start of a second line,
  // where "two" goes.
  PressKey(VK_END, {VK_CONTROL});
  TypeText(L"two");
  EXPECT_THAT(memo->GetLines().GetStrings(), ElementsAre(L"one", L"two"));
  memo->GetLines().Delete(0);
  // The remaining line ends with a break although none was typed after it.
  EXPECT_EQ(WindowText(*memo), L"two\r\n");
}

TEST_F(SystemControls, TheSelectionStaysWithItsItem) {
  // List boxes and combo boxes answer different messages for the selected index, so each control
  // is paired with its own.
  const std::vector<std::pair<TCustomListControl*, UINT>> lists{
      {AddList<TListBox>(Bounds(200, 10, 100, 80)), LB_GETCURSEL},
      {AddCombo<TComboBox>(10, csDropDown), CB_GETCURSEL},
      {AddCombo<TComboBox>(40, csOwnerDrawVariable), CB_GETCURSEL},
      {AddCombo<TComboBoxEx>(70, csExDropDownList), CB_GETCURSEL}};
  ShowForm();
  for (const auto& [list, query] : lists) {
    SCOPED_TRACE(list->GetTop());
    // Checks the control's index and the window's together, since either could be right while the
    // other is not.
    const auto expectIndex = [&, control = list, message = query](int index) {
      EXPECT_EQ(control->GetItemIndex(), index);
      EXPECT_EQ(Send(control->GetHandle(), message), index);
    };
    list->OnClick = Logs("click");
    list->SetItemIndex(1);
    // The choice follows the item, not the number: inserting in front moves index 1 to 2,
    // replacing the chosen text keeps 2, and deleting the first item brings it back to 1, even
    // through a new window.
    list->GetItems().Insert(0, L"zero");
    expectIndex(2);
    list->GetItems().Put(2, L"deux");
    expectIndex(2);
    list->GetItems().Delete(0);
    Reparent(*list);
    expectIndex(1);
    // A list box has no text of its own to report, while a combo box shows the chosen item.
    EXPECT_EQ(list->GetText(), Is<TListBox>(list) ? L"" : L"deux");
    EXPECT_THROW(list->GetItems().Delete(3), EListError);
    // Deleting the chosen item leaves no choice. Two items remain, so index 2 is then out of range
    // and selects nothing.
    list->GetItems().Delete(1);
    expectIndex(-1);
    list->SetItemIndex(2);
    expectIndex(-1);
  }
  Pump();
  // Changes made by code must stay silent; only the user's actions raise these events.
  EXPECT_THAT(Log, IsEmpty());
}

TEST_F(SystemControls, AListBoxReportsTheUsersChoice) {
  auto* const list = AddList<TListBox>(Bounds(10, 10, 100, 80));
  list->OnClick = [&](TObject*) { Log.push_back(std::to_string(list->GetItemIndex())); };
  list->OnDblClick = Logs("double");
  ShowForm();
  DoubleClick(list->ClientToScreen({10, 18}));
  // The first press selects the second row and reports it; the second press adds only the double
  // click, not another choice.
  EXPECT_THAT(TakeLog(), ElementsAre("1", "double"));
  // A choice made by keyboard raises the same event as one made by mouse.
  PressKey(VK_DOWN);
  EXPECT_THAT(Log, ElementsAre("2"));
}

TEST_F(SystemControls, AComboBoxDropsDownAndReportsThePick) {
  const std::vector<TCustomCombo*> combos{
      AddCombo<TComboBox>(10, csDropDown), AddCombo<TComboBox>(40, csDropDownList),
      AddCombo<TComboBox>(70, csOwnerDrawFixed), AddCombo<TComboBoxEx>(100, csExDropDown),
      AddCombo<TComboBoxEx>(130, csExDropDownList)};
  ShowForm();
  for (TCustomCombo* const combo : combos) {
    SCOPED_TRACE(combo->GetTop());
    const int height = combo->GetHeight();
    combo->SetDropDownCount(2);
    // The combo is 100 wide, so x = 92 falls on its drop-down button.
    Click(combo->ClientToScreen({92, 10}));
    // The open list is a window of its own, so it is looked up by a point just below the combo.
    const HWND list = WindowFromPoint(ToSystem(combo->ClientToScreen({20, height + 5})));
    RECT rows{};
    GetClientRect(list, &rows);
    // A window that does not know the message answers 0; the lower bound of 1 turns that into a
    // failed expectation instead of a division by zero.
    EXPECT_EQ(rows.bottom / std::max<LRESULT>(1, Send(list, LB_GETITEMHEIGHT)), 2);
    // Five pixels above the bottom of a two-row list is its second row, "two".
    Click(ScreenPoint(list, {20, rows.bottom - 5}));
    EXPECT_THAT(TakeLog(), ElementsAre("change"));
    EXPECT_EQ(combo->GetText(), L"two");
    EXPECT_EQ(combo->GetHeight(), height);
    EXPECT_EQ(Form->GetActiveControl(), combo);
  }
}

TEST_F(SystemControls, OnlyAnEditableComboBoxHoldsFreeText) {
  auto* const combo = AddCombo<TComboBox>(10, csDropDown);
  // Text that equals an item selects that item, here index 1.
  combo->SetText(L"two");
  EXPECT_EQ(combo->GetItemIndex(), 1);
  ShowForm();
  combo->SetFocus();
  // Moves the caret behind the text, so that "s" is appended and gives "twos". That matches no
  // item, which is why the index becomes -1.
  PressKey(VK_END);
  TypeText(L"s");
  EXPECT_THAT(Log, ElementsAre("change"));
  EXPECT_EQ(combo->GetItemIndex(), -1);
  combo->GetItems().Add(L"four");
  // Neither a new item nor a new window may replace the free text.
  Reparent(*combo);
  EXPECT_EQ(WindowText(*combo), L"twos");
  combo->SetStyle(csDropDownList);
  // This style takes only texts from the list, and "five" is not among them.
  combo->SetText(L"five");
  EXPECT_EQ(combo->GetText(), L"");
}

TEST_F(SystemControls, AListViewKeepsWhatTheUserDid) {
  TListView* const view = AddListView(Bounds(10, 10, 200, 100));
  view->OnClick = Logs("click");
  view->OnDblClick = Logs("double");
  ShowForm();
  // The message reads the left member as the part of the item wanted; zero asks for the bounds of
  // the whole row.
  RECT row{};
  Send(view->GetHandle(), LVM_GETITEMRECT, 1, AsLParam(&row));
  DoubleClick(view->ClientToScreen({70, row.top + 4}));
  EXPECT_THAT(Log, ElementsAre("click", "double"));
  // Changes the width in the window only, as dragging a column header would, so the control must
  // fetch it before the window goes.
  Send(view->GetHandle(), LVM_SETCOLUMNWIDTH, 1, 77);
  Reparent(*view);
  EXPECT_EQ(view->GetItemIndex(), 1);
  EXPECT_EQ(Send(view->GetHandle(), LVM_GETNEXTITEM, -1, LVNI_SELECTED), 1);
  EXPECT_EQ(Send(view->GetHandle(), LVM_GETCOLUMNWIDTH, 1), 77);
}

TEST_F(SystemControls, ATreeViewKeepsWhatTheUserDid) {
  auto* const tree = Add<TTreeView>(Bounds(10, 10, 200, 100));
  TTreeNode& root = tree->AddChild(nullptr, L"root");
  const TWeak leaf(&tree->AddChild(&root, L"leaf"));
  ShowForm();
  Click(tree->ClientToScreen({30, 8}));
  PressKey(VK_RIGHT);
  EXPECT_TRUE(root.GetExpanded());
  Reparent(*tree);
  tree->SetFocus();
  // Tests two things at once: the down key reaches the leaf only if the root is still selected and
  // still expanded in the new window.
  PressKey(VK_DOWN);
  EXPECT_EQ(tree->GetSelected(), leaf);
  tree->Clear();
  // The selected node died with the rest, so the tree must report none.
  EXPECT_EQ(tree->GetSelected(), nullptr);
}

TEST_F(SystemControls, AScrollBarStaysInItsRange) {
  auto* const bar = Add<TScrollBar>(Bounds(10, 10, 200, 17));
  bar->OnChange = [&](TObject*) { Log.push_back(std::to_string(bar->GetPosition())); };
  ShowForm();
  bar->SetFocus();
  // The position starts at 0, so the left key changes nothing and logs nothing. Then come a step
  // of 1, a page of 10 and the end at 100.
  for (const WORD key : {VK_LEFT, VK_RIGHT, VK_NEXT, VK_END}) PressKey(key);
  // Lowering the maximum pulls the position from 100 to 40 and reports it once. Turning the bar
  // then swaps its width and height but must not report again.
  bar->SetMax(40);
  bar->SetKind(sbVertical);
  EXPECT_THAT(Log, ElementsAre("1", "11", "100", "40"));
  EXPECT_EQ(GetScrollPos(bar->GetHandle(), SB_CTL), 40);
  EXPECT_EQ(bar->GetHeight(), 200);
}

TEST_F(SystemControls, AHandlerMayFreeItsControlOrTheForm) {
  const TRect place = Bounds(10, 10, 100, 80);
  // Destroys the control while its own event is still running, so the code that raised the event
  // must not touch the control afterwards.
  const auto frees = [](TObject* sender) { static_cast<TControl*>(sender)->Free(); };
  auto* const button = Add<TButton>(place);
  button->OnClick = [this](TObject*) { Form.Reset(); };
  auto* const bar = Add<TScrollBar>(place);
  // Away from the minimum, so a click near the left end has something to lower and raises the
  // change event.
  bar->SetPosition(50);
  bar->OnChange = frees;
  auto* const tree = Add<TTreeView>(place);
  tree->AddChild(nullptr, L"root");
  // All controls cover the same place, and later ones lie in front. A braced list is evaluated
  // from left to right, so reversing it gives the order in which clicks reach them. The button was
  // added first and lies at the back.
  const std::vector<TWeak<TControl>> frontToBack = [&] {
    std::vector<TWeak<TControl>> controls{bar,
                                          tree,
                                          AddListView(place),
                                          AddList<TListBox>(place),
                                          AddCombo<TComboBox>(10, csSimple, 80),
                                          Add<TEdit>(place),
                                          Add<TBitBtn>(place)};
    std::ranges::reverse(controls);
    return controls;
  }();
  ShowForm();
  const TPoint point = Form->ClientToScreen({20, 42});
  for (const TWeak<TControl>& control : frontToBack) {
    SCOPED_TRACE(ToUtf8(control->ClassName()));
    control->OnClick = frees;
    Click(point);
    // Stops the test at once, because a control still alive would catch the clicks meant for those
    // behind it.
    ASSERT_FALSE(control);
  }
  // Only the button is left here, and its handler destroys the whole form.
  Click(point);
  EXPECT_FALSE(Form);
}

TEST_F(SystemControls, AFormFileMayGiveTheChoiceBeforeTheItems) {
  // The reader sets properties in the order of the text, so index and text arrive while the lists
  // are empty and must wait for the items. Likewise the caption 'Yes' must outlast the kind that
  // follows it.
  ReadComponent(*Form, R"(object Form: TForm
    object ByIndex: TComboBox  ItemIndex = 1  Style = csOwnerDrawFixed  Items.Strings = ('a' 'b') end
    object ByText: TComboBox  Text = 'b'  Style = csDropDownList  Items.Strings = ('a' 'b') end
    object Yes: TBitBtn  Caption = 'Yes'  Kind = bkOK end
    object Memo: TMemo  Lines.Strings = ('x' 'y') end
    object View: TListView  Columns = <item Caption = 'Name' Width = 70 end> end
  end)");
  for (const auto name : {L"ByIndex", L"ByText"}) {
    const auto& combo = dynamic_cast<TComboBox&>(*Form->FindComponent(name));
    EXPECT_EQ(combo.GetItemIndex(), 1);
    EXPECT_EQ(combo.GetText(), L"b");
  }
  const std::string text = WriteComponent(*Form);
  for (const char* const part : {"'Yes'", "ModalResult", "'y'", "Width = 70"})
    EXPECT_THAT(text, testing::HasSubstr(part));
  const auto copy = CreateOwned<TForm>();
  ReadComponent(*copy, text);
  // Writing what was read must reproduce the text exactly, or a form would change with each load
  // and save.
  EXPECT_EQ(WriteComponent(*copy), text);
}

TEST_F(SystemControls, AFailedReadingLeavesNoChoiceForTheNextOne) {
  ReadComponent(*Form, R"(object Form: TForm
    object List: TListBox  Items.Strings = ('a' 'b' 'c')  ItemIndex = 1 end
  end)");
  auto& list = dynamic_cast<TListBox&>(*Form->FindComponent(L"List"));
  // The reading fails at an unknown component, after index 2 has already been read for the list.
  // The old choice, 1, must stay in force.
  EXPECT_THROW(ReadComponent(*Form, R"(inherited Form: TForm
    inherited List: TListBox  ItemIndex = 2 end
    inherited Nothing: TButton end
  end)"),
               EFormFileError);
  EXPECT_EQ(list.GetItemIndex(), 1);
  list.SetItemIndex(0);
  ReadComponent(*Form, R"(inherited Form: TForm
    inherited List: TListBox  Items.Strings = ('x' 'y' 'z') end
  end)");
  // New items without an index leave no choice. Had the 2 from the failed reading been kept, 'z'
  // would now be selected.
  EXPECT_EQ(list.GetItemIndex(), -1);
}

TEST_F(SystemControls, PaintToShowsOwnerDrawnPartsAndScrollBars) {
  auto* const combo = AddCombo<TComboBox>(10, csOwnerDrawFixed);
  combo->SetItemIndex(1);
  auto* const extended = AddCombo<TComboBoxEx>(40, csExDropDownList);
  extended->SetItemIndex(1);
  auto* const button = Add<TBitBtn>(Bounds(10, 70, 80, 25));
  button->SetKind(bkOK);
  auto* const memo = Add<TMemo>(Bounds(10, 100, 100, 80));
  memo->SetScrollBars(ssVertical);
  // Puts the focus on a button that is not compared, so no caret or focus frame gets into the
  // captures.
  Form->SetActiveControl(Add<TButton>(Bounds(200, 10, 80, 25)));
  ShowForm();
  for (TWinControl* const control : std::vector<TWinControl*>{combo, extended, button, memo}) {
    TBitmap copy(300, 300);
    const HDC dc = copy.GetCanvas().GetHandle();
    // Painting away from the origin shows that the control respects the offset in everything it
    // draws, scroll bars included.
    control->PaintTo(dc, 150, 150);
    const TRect inside = {4, 4, control->GetWidth() - 4, 17};  // One row, without the border.
    const TPoint corner = Form->ClientToScreen(control->GetBoundsRect().TopLeft());
    EXPECT_TRUE(SameImage({dc, inside.Moved({150, 150})}, CaptureScreen(inside.Moved(corner))))
        << ToUtf8(control->ClassName());
  }
}

TEST_F(SystemControls, AllLookTheSameInNewWindows) {
  Form->SetClientHeight(330);
  AddCombo<TComboBox>(10, csDropDown)->SetText(L"free");
  AddCombo<TComboBox>(40, csDropDownList)->SetItemIndex(0);
  AddCombo<TComboBox>(70, csOwnerDrawFixed)->SetItemIndex(1);
  AddCombo<TComboBoxEx>(100, csExDropDown)->SetItemIndex(2);
  AddCombo<TComboBoxEx>(130, csExDropDownList)->SetItemIndex(1);
  AddCombo<TComboBox>(160, csSimple, 75)->SetColor(clYellow);
  AddCombo<TComboBoxEx>(245, csExSimple, 75);
  Add<TButton>(Bounds(120, 10, 80, 25))->SetCaption(L"&Plain");
  Add<TBitBtn>(Bounds(210, 10, 80, 25))->SetKind(bkOK);
  Add<TBitBtn>(Bounds(300, 10, 80, 25))->SetKind(bkCancel);
  Add<TEdit>(Bounds(120, 45, 120, 21))->SetText(L"Edit");
  Add<TScrollBar>(Bounds(250, 45, 130, 17))->SetPosition(30);
  auto* const memo = Add<TMemo>(Bounds(120, 75, 120, 90));
  memo->SetScrollBars(ssVertical);
  memo->SetText(L"A line that is long enough to wrap\r\nAnother");
  AddList<TListBox>(Bounds(250, 75, 130, 90))->SetItemIndex(2);
  AddListView(Bounds(120, 175, 120, 100))->SetItemIndex(0);
  auto* const tree = Add<TTreeView>(Bounds(250, 175, 130, 100));
  tree->AddChild(&tree->AddChild(&tree->AddChild(nullptr, L"root"), L"branch"), L"leaf");
  tree->FullExpand();
  Form->SetActiveControl(tree);
  ShowForm();
  // With no active control, focus cannot be a difference between the two captures.
  Form->SetActiveControl(nullptr);
  const TScreenshot before = CaptureClient(*Form);
  // Guards against two equal but empty pictures: the simple combo box covers 100 by 75 = 7500
  // pixels, most of them yellow.
  EXPECT_GT(before.Count(clYellow), 4000);
  // Works on a copy of the list, since each step removes a control from the form and adds it
  // again. The cast holds because every control added above is windowed.
  for (TControl* const control : Snapshot(Form->GetControls())) {
    Reparent(static_cast<TWinControl&>(*control));
  }
  Pump();
  EXPECT_TRUE(SameImage(CaptureClient(*Form), before));
}

}  // namespace
}  // namespace lumora::test
