/*
 * Works the modal page editor of a notebook by mouse and keyboard, and checks the notebook, the
 * dialog's controls and the designer's count of modifications. A test hands Edit a script, which
 * is queued and then runs inside the dialog's own message loop while Execute is waiting. The
 * dialog is reached through the global luNBPagesForm, which is empty again once Execute has
 * returned. TakeModified is called between steps to tell which of them were reported.
 */
#include "controls/lu_imagelist.h"
#include "design/lu_NBPagesEditor.h"
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/scope_guard.h"
#include "tests/design/design_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

std::vector<std::wstring> Lines(const TStrings& strings) {
  std::vector<std::wstring> lines;
  for (int i = 0; i < strings.GetCount(); ++i) lines.push_back(strings.Get(i));
  return lines;
}

class PagesDialog : public TDesignFixture {
 protected:
  /// Opens the dialog, runs `use` in it, and closes it.
  void Edit(const std::function<void(TluNBPagesForm&)>& use) {
    Later([&] {
      // Execute returns only when the dialog closes, so the guard closes it also when the script
      // throws.
      const TScopeGuard close([] { luNBPagesForm->Close(); });
      SetForegroundWindow(luNBPagesForm->GetHandle());
      PumpUntil([] { return GetActiveWindow() == luNBPagesForm->GetHandle(); });
      use(*luNBPagesForm);
    });
    Execute(*Book);
    EXPECT_FALSE(luNBPagesForm);
  }

  /// Clicks the swatch and, if the system's dialog comes up, has it choose `color`.
  static bool PickColor(TluNBPagesForm& dialog, TColor color) {
    // The system's dialog is confirmed as it comes up, so the wanted colour has to be in the
    // swatch beforehand.
    dialog.Shape1->GetBrush().SetColor(color);
    const auto timer = CreateOwned<TTimer>();
    timer->SetInterval(20);
    timer->OnTimer = [&](TObject*) {
      // This is the system's window class for dialogs. While there is none, the handle is null,
      // which counts as not visible, and the next tick tries again.
      const HWND window = FindWindowW(L"#32770", nullptr);
      if (!IsWindowVisible(window)) return;
      timer->SetEnabled(false);
      PostMessageW(window, WM_COMMAND, IDOK, 0);
    };
    Click(CenterOf(*dialog.Shape1));
    // The stopped timer doubles as the answer: it is still running if no dialog was there to
    // confirm.
    return !timer->GetEnabled();
  }

  // Reading also resets the count, so a check covers just the steps since the one before.
  bool TakeModified() { return std::exchange(Designer.Modifications, 0) > 0; }

  TluNoteBook* Book = Add<TluNoteBook>(Bounds(0, 0, 100, 100));
};

TEST_F(PagesDialog, EachChangeIsToldAndReachesTheFormFile) {
  const auto images = CreateOwned<TluImageList>();
  for (int i = 0; i < 2; ++i) images->GetImages().Add();
  Book->SetName(L"Book");
  Book->SetBGImageList(images.Get());
  // Drops what the preparation above may have counted.
  TakeModified();
  Edit([&](TluNBPagesForm& dialog) {
    EXPECT_THAT(Lines(dialog.IIndexBox->GetItems()), ElementsAre(L"-1", L"0", L"1"));
    EXPECT_EQ(dialog.CaptionEdit->GetText(), L"Default");
    // A single page has nowhere to go, so neither move may be told as a change.
    Click(CenterOf(*dialog.MoveUpButton));
    Click(CenterOf(*dialog.MoveDownButton));
    EXPECT_FALSE(TakeModified());

    Click(CenterOf(*dialog.AddButton));
    EXPECT_TRUE(TakeModified());
    // The added page is the selected one, and goes from index 1 to 0.
    Click(CenterOf(*dialog.MoveUpButton));
    EXPECT_TRUE(TakeModified());
    Click(CenterOf(*dialog.CaptionEdit));
    PressKey(VK_END);
    TypeText(L"x");
    EXPECT_TRUE(TakeModified());
    for (TComboBox* const box : {dialog.IIndexBox.Get(), dialog.BGDType.Get()}) {
      dialog.SetActiveControl(box);
      // One step down takes the image index from -1 to 0 and the draw type to luBGStretch, as the
      // copy read below confirms.
      PressKey(VK_DOWN);
      EXPECT_TRUE(TakeModified());
    }
    EXPECT_TRUE(PickColor(dialog, clRed));
    EXPECT_TRUE(TakeModified());
    EXPECT_THAT(Lines(dialog.PageListBox->GetItems()), ElementsAre(L"Page1x", L"Default"));

    dialog.SetActiveControl(dialog.PageListBox);
    PressKey(VK_DOWN);
    EXPECT_EQ(Book->GetPageIndex(), 1);
    EXPECT_EQ(dialog.CaptionEdit->GetText(), L"Default");
    // Item 0 is the text "-1", so the second page still has no image: the choices above went to
    // the first page alone.
    EXPECT_EQ(dialog.IIndexBox->GetItemIndex(), 0);
    EXPECT_EQ(dialog.BGDType->GetItemIndex(), 0);
  });

  RegisterClass(TluNoteBook::Class());
  const TScopeGuard unregister([] { UnregisterClass(TluNoteBook::Class()); });
  const auto copy = CreateOwned<TForm>();
  ReadComponent(*copy, WriteComponent(*Form));
  auto& read = dynamic_cast<TluNoteBook&>(*copy->FindComponent(L"Book"));
  EXPECT_THAT(Lines(read.GetPages()), ElementsAre(L"Page1x", L"Default"));
  EXPECT_EQ(read.GetPage(0).GetBGImageIndex(), 0);
  EXPECT_EQ(read.GetPage(0).GetBGDrawType(), luBGStretch);
  EXPECT_EQ(read.GetPage(0).GetColor(), clRed);
}

TEST_F(PagesDialog, CopesWithoutPagesAndWithoutASelection) {
  Book->GetPages().Clear();
  Edit([&](TluNBPagesForm& dialog) {
    EXPECT_EQ(dialog.IIndexBox->GetItems().GetCount(), 0);
    Click(CenterOf(*dialog.AddButton));
    Click(CenterOf(*dialog.DeleteButton));  // The only page stays.
    Click(CenterOf(*dialog.AddButton));
    Click(CenterOf(*dialog.AddButton));
    // Removes Page2, which was added last, and leaves no page selected. The steps that follow
    // therefore have nothing to act on.
    Click(CenterOf(*dialog.DeleteButton));
    TakeModified();
    Click(CenterOf(*dialog.DeleteButton));
    Click(CenterOf(*dialog.MoveDownButton));
    EXPECT_FALSE(PickColor(dialog, clRed));
    EXPECT_FALSE(TakeModified());
    EXPECT_EQ(Lines(dialog.PageListBox->GetItems()), Lines(Book->GetPages()));
  });
  EXPECT_THAT(Lines(Book->GetPages()), ElementsAre(L"Page0", L"Page1"));
}

TEST_F(PagesDialog, ClosesWhenTheNotebookIsFreed) {
  // Nothing closes the dialog here, so Execute can return only if the dialog goes with its
  // notebook.
  Later([this] { Book->Free(); });
  Execute(*Book);
  EXPECT_FALSE(luNBPagesForm);
}

}  // namespace
}  // namespace lumora::test
