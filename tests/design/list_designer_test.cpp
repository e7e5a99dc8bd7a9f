/*
 * Drives the design window of an animation list with real clicks, and checks that the list, the
 * rows on the screen and what the designer is told stay in step. Open has to run first, because
 * Press, Box and Rows all look into Window, which Open fills in. Window is a weak reference, so a
 * test can tell from it whether the form has been freed. Changes are made both through the
 * window's buttons and behind its back, and Rows then gives the state as text that is easy to
 * compare.
 */
#include "design/lu_anilistdesigner.h"
#include "engine/lu_anidesignerform.h"
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/scope_guard.h"
#include "host/ui/screen.h"
#include "tests/design/design_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListDesigner : public TDesignFixture {
 protected:
  ListDesigner() { List->SetName(L"List"); }

  /// Opens the window as a designer does, and inserts some animations with its button.
  void Open(int insertions = 0) {
    TluAnimationListEditor editor;
    editor.Attach(&Designer, *List);
    editor.ExecuteVerb(0);
    // The editor does not hand its form back, so it is taken from the end of the screen's list of
    // forms.
    Window = dynamic_cast<TluAniListDesignerForm*>(Screen().GetForms().back());
    SetForegroundWindow(Window->GetHandle());
    PumpUntil([this] { return GetActiveWindow() == Window->GetHandle(); });
    for (int i = 0; i < insertions; ++i) Press(L"Insert");
  }

  void Press(std::wstring_view caption) {
    // Buttons are found by caption. A caption that no button has clicks nothing and raises no
    // failure here.
    for (TComponent* const component : Window->GetComponents()) {
      const auto* const button = dynamic_cast<TSpeedButton*>(component);
      if (button && button->GetCaption() == caption) Click(CenterOf(*button));
    }
  }

  // This relies on the list box being the last component the window made; the reference cast
  // throws if another one comes last.
  TListBox& Box() { return dynamic_cast<TListBox&>(*Window->GetComponents().back()); }
  TPoint RowPoint(int row) {
    const auto height = static_cast<int>(SendMessageW(Box().GetHandle(), LB_GETITEMHEIGHT, 0, 0));
    // Aims at the middle of the row: with rows 16 high, row 1 gives y = 16 + 8 = 24. The row is
    // not checked against the count, so a large one gives a point below the items.
    return Box().ClientToScreen({20, row * height + height / 2});
  }
  /// The selected row has a star.
  std::vector<std::wstring> Rows() {
    std::vector<std::wstring> rows;
    for (int i = 0; i < Box().GetItems().GetCount(); ++i) {
      rows.push_back(Box().GetItems().Get(i) + (i == Box().GetItemIndex() ? L"*" : L""));
    }
    return rows;
  }

  TluAnimationList* List = Create<TluAnimationList>(Form.Get());
  TWeak<TluAniListDesignerForm> Window;
};

TEST_F(ListDesigner, InsertsRenamesAndDeletesForTheFormFile) {
  Open(3);
  EXPECT_EQ(Window->GetCaption(), L"Editing component -List");
  EXPECT_THAT(Rows(), ElementsAre(L"luAnimation1", L"luAnimation2", L"luAnimation3*"));
  Click(RowPoint(0));
  EXPECT_THAT(Designer.Selections, ElementsAre(&List->GetItem(0)));
  List->GetItem(1).SetName(L"Kept");
  EXPECT_THAT(Rows(), ElementsAre(L"luAnimation1*", L"Kept", L"luAnimation3"));
  // The row that moves up into the gap gets the selection; when the last row goes, the one before
  // it does.
  Press(L"Delete");
  EXPECT_THAT(Rows(), ElementsAre(L"Kept*", L"luAnimation3"));
  Click(RowPoint(1));
  Press(L"Delete");
  EXPECT_THAT(Rows(), ElementsAre(L"Kept*"));

  Window->Close();
  // Closing unhooks the item at once, while the form is freed later by the message loop, so this
  // is checked before pumping.
  EXPECT_FALSE(List->GetItem(0).OnInternalChange);
  PumpUntil([this] { return !Window; });
  // Three insertions, a rename and two deletions are told as a single modification.
  EXPECT_EQ(Designer.Modifications, 1);

  RegisterClass(TluAnimationList::Class());
  const TScopeGuard unregister([] { UnregisterClass(TluAnimationList::Class()); });
  const auto copy = CreateOwned<TForm>();
  ReadComponent(*copy, WriteComponent(*Form));
  const auto& read = dynamic_cast<TluAnimationList&>(*copy->FindComponent(L"List"));
  ASSERT_EQ(read.GetCount(), 1);
  EXPECT_EQ(read.GetItem(0).GetName(), L"Kept");
}

TEST_F(ListDesigner, ADoubleClickOpensTheEditorOnlyOnARow) {
  Open();
  DoubleClick(RowPoint(0));
  Press(L"Delete");
  EXPECT_THAT(Designer.Selections, IsEmpty());

  Press(L"Insert");
  const auto closer = CreateOwned<TTimer>();
  closer->SetInterval(20);
  // The double click on a row does not return until the editor is closed, so a timer running in
  // the editor's message loop has to close it.
  closer->OnTimer = [this](TObject*) {
    auto* const editor = dynamic_cast<TluAnimationDesignerForm*>(Screen().GetForms().back());
    if (!editor || editor->GetModalResult() != mrNone) return;
    Log.push_back(editor->GetAnimationItem() == &List->GetItem(0) ? "edited" : "another");
    // Cleared before closing, so that what is found afterwards was told once the editor was on its
    // way out: first no selection, then the item.
    Designer.Selections.clear();
    editor->Close();
  };
  DoubleClick(RowPoint(5));
  EXPECT_THAT(TakeLog(), IsEmpty());
  DoubleClick(RowPoint(0));
  EXPECT_THAT(TakeLog(), ElementsAre("edited"));
  ASSERT_GE(Designer.Selections.size(), 2U);
  EXPECT_EQ(Designer.Selections[0], nullptr);
  EXPECT_EQ(Designer.Selections[1], &List->GetItem(0));
}

TEST_F(ListDesigner, FollowsRemovalsMadeElsewhere) {
  Open(3);
  List->GetItem(0).Free();
  EXPECT_THAT(Rows(), ElementsAre(L"luAnimation2", L"luAnimation3*"));
  TluAnimation& moved = List->GetItem(1);
  Create<TluAnimationList>(Form.Get())->Insert(moved);
  EXPECT_FALSE(moved.OnInternalChange);
  // The moved item took the selection with it, so this deletes nothing, neither the remaining row
  // nor the item in its new list.
  Press(L"Delete");
  EXPECT_THAT(Rows(), ElementsAre(L"luAnimation2"));
  EXPECT_NE(Form->FindComponent(L"luAnimation3"), nullptr);
  List->Free();
  EXPECT_FALSE(Window);
}

TEST_F(ListDesigner, AListHasOneWindow) {
  Open();
  const TWeak first = Window;
  Window->SetWindowState(wsMinimized);
  Open();
  EXPECT_EQ(Window.Get(), first.Get());
  EXPECT_EQ(Window->GetWindowState(), wsNormal);

  Window->Close();
  Open();  // Before the closed one has been freed.
  // The new window must outlive the delayed freeing of the old one.
  PumpUntil([&] { return !first; });
  EXPECT_TRUE(Window);
}

}  // namespace
}  // namespace lumora::test
