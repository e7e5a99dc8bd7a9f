/*
 * Tests TluNoteBook through a book with the pages A, B and C, which the fixture rebuilds after a
 * case has used it up. State() gives the pages and the index as one string, and ExpectToShow()
 * counts pixels on the screen, since each of the three has its own colour. A transition plays
 * inside the call of SetPageIndex, so whatever is to happen during it is handed to Midway before
 * that call.
 */
#include "controls/lu_controls/notebook.h"

#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/text.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/shape.h"
#include "host/ui/standard/speed_button.h"
#include "tests/engine/transition_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

constexpr TColor PageColors[] = {clRed, clLime, clBlue};

// Receives the components that are read back, so that one named Book ends up in the field
// described as Book. The tests do not read Edit and Shape, which bring TEdit and TShape into the
// form's description.
class TBookForm : public TForm {
  LU_CLASS
 public:
  TWeak<TluNoteBook> Book;
  TWeak<TluAnimationList> List;
  TWeak<TluAnimation> Fade;
  TWeak<TEdit> Edit;
  TWeak<TShape> Shape;
};

const TClassInfo& TBookForm::Class() {
  static const auto info = DescribeClass<TBookForm, TForm>(
      L"TBookForm", {Field(L"Book", &TBookForm::Book), Field(L"List", &TBookForm::List),
                     Field(L"Fade", &TBookForm::Fade), Field(L"Edit", &TBookForm::Edit),
                     Field(L"Shape", &TBookForm::Shape)});
  return info;
}

class NoteBook : public TTransitionFixture {
 protected:
  NoteBook() { AddBook(); }

  /// The pages A, B and C, with B shown.
  void AddBook() {
    // The client area is 210 - 10 = 200 by 130 - 10 = 120 pixels, the size that the pixel counts
    // below rely on.
    Book = Add<TluNoteBook>({10, 10, 210, 130});
    Pages().SetStrings({L"A", L"B", L"C"});
    for (int i = 0; i < 3; ++i) Book->GetPage(i).SetColor(PageColors[i]);
    // The index is set before the animation and the event, so the setup plays no transition and
    // logs no "changed".
    Book->SetPageIndex(1);
    Book->SetAnimation(Animation);
    Book->OnPageChanged = Logs("changed");
  }

  TStrings& Pages() { return Book->GetPages(); }

  /// The captions, a visible page's in brackets, and PageIndex.
  std::string State() {
    std::string state;
    for (const TluPage* const page : Book->GetPageList()) {
      const std::string caption = ToUtf8(page->GetCaption());
      state += page->GetVisible() ? '[' + caption + ']' : caption;
    }
    return state + std::to_string(Book->GetPageIndex());
  }

  // The colour must cover the whole client area, so a leftover of another page or of a cover fails
  // the count.
  void ExpectToShow(TColor color) {
    Pump();
    EXPECT_EQ(CaptureClient(*Book).Count(ColorToRGB(color)), 200 * 120);
    ExpectNothingLeft();
  }

  TWeak<TluNoteBook> Book;
};

TEST_F(NoteBook, EditsOfPagesLeaveOnlyThePageAtPageIndexVisible) {
  TStringList others;
  others.SetStrings({L"X", L"Y"});
  // Each edit starts from "A[B]C1". Deleting a string puts the index to 0 whichever page went, so
  // Delete(2) gives "[A]B0". Moving strings keeps the index, so Move(1, 2) shows C in B's place,
  // "A[C]B1", without an event.
  const struct {
    std::function<void()> Edit;
    std::string State;
    // The number of OnPageChanged calls, which does not follow from the state: Delete(0) and
    // freeing page 0 both end in "[B]C0", the first with one event, the second with none.
    std::size_t Events;
  } cases[] = {
      {[&] { Book = Add<TluNoteBook>({}); }, "[Default]0", 0},
      {[&] { Pages().Add(L"X"); }, "ABC[X]3", 1},
      {[&] { Pages().Insert(0, L"X"); }, "[X]ABC0", 1},
      {[&] { Pages().Insert(1, L"X"); }, "A[X]BC1", 0},
      {[&] { Pages().Put(1, L"X"); }, "A[X]C1", 0},
      {[&] { Pages().Delete(0); }, "[B]C0", 1},
      {[&] { Pages().Delete(1); }, "[A]C0", 1},
      {[&] { Pages().Delete(2); }, "[A]B0", 1},
      {[&] { Pages().Move(0, 2); }, "C[B]A1", 0},
      {[&] { Pages().Move(1, 2); }, "A[C]B1", 0},
      {[&] { Pages().Clear(); }, "1", 0},
      {[&] { Book->SetPages(&others); }, "X[Y]1", 2},
      {[&] { Book->SetPages(&Pages()); }, "A[B]C1", 0},
      {[&] { Book->SetPages(nullptr); }, "A[B]C1", 0},
      {[&] { Book->GetPage(0).Free(); }, "[B]C0", 0},
      {[&] { Book->GetPage(1).Free(); }, "[A]C0", 1},
      {[&] { Book->GetPage(2).Show(); }, "AB[C]2", 1},
      {[&] { Book->SetActivePage(L"c"); }, "AB[C]2", 1},
      {[&] { Book->SetActivePage(L"X"); }, "A[B]C1", 0},
      {[&] { EXPECT_THROW(Pages().Insert(4, L"X"), EListError); }, "A[B]C1", 0},
      {[&] { EXPECT_THROW(Pages().Delete(3), EListError); }, "A[B]C1", 0},
      {[&] { EXPECT_THROW(Pages().Move(1, 3), EListError); }, "A[B]C1", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    test.Edit();
    EXPECT_EQ(State(), test.State);
    EXPECT_EQ(TakeLog().size(), test.Events);
    // The book owns one component for each string, so an edit that leaves a page behind or loses
    // one shows up here.
    EXPECT_EQ(std::ssize(Book->GetComponents()), Pages().GetCount());
    Book->Free();
    AddBook();
  }
}

TEST_F(NoteBook, IsReadBackEqualAndSwitchesToExactlyTheNewPage) {
  Book->SetName(L"Book");
  Animation->SetName(L"Fade");
  for (TluPage* const page : Book->GetPageList()) {
    Add<TEdit>({10, 10, 110, 34}, page)->SetText(page->GetCaption());
    Add<TShape>({150, 70, 190, 110}, page)->SetAnchors({akRight, akBottom});
  }
  // The pages grow by 40 each way after the shapes are anchored, which moves a shape from (150,
  // 70) to (190, 110), on the hidden pages too.
  Book->SetSize(240, 160);
  const std::string file = WriteComponent(*Form);
  const TOwned copy = CreateOwned<TBookForm>();
  ReadComponent(*copy, file);
  // The first line names the root's class, which is TBookForm in the copy, so the comparison
  // starts after it.
  const auto body = [](const std::string& text) { return text.substr(text.find('\n')); };
  EXPECT_EQ(body(WriteComponent(*copy)), body(file));

  Book = copy->Book;
  EXPECT_EQ(State(), "A[B]C1");
  EXPECT_TRUE(Book->GetPage(2).HandleAllocated());
  EXPECT_EQ(Book->GetPage(2).GetControls().front()->GetBoundsRect(), TRect(190, 110, 230, 150));

  // A focused edit would put its caret into the screenshots.
  for (TluPage* const page : Book->GetPageList()) page->SetEnabled(false);
  copy->SetBounds(100, 100, 400, 300);
  copy->Show();
  PumpUntil([&] { return CaptureClient(*Book).GetPixel(1, 1) == ColorToRGB(clLime); });
  // Blue rises from 0 in clLime to 255 in clBlue, and 102 is 40 percent of 255, so the frame is
  // expected about that far along.
  Midway([&] { EXPECT_NEAR(GetBValue(CaptureClient(*Book).GetPixel(1, 1)), 102, 10); });
  TScreenshot lastFrame = CaptureClient(*Book);
  copy->Fade->OnFinish = [&](TObject*) { lastFrame = CaptureClient(*Book); };
  Book->SetPageIndex(2);
  // Everything is painted anew, so the last frame is compared with the page as it paints itself
  // and not with pixels left by the transition.
  RedrawWindow(copy->GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  Pump();
  EXPECT_EQ(lastFrame.GetPixel(1, 1), ColorToRGB(clBlue));
  EXPECT_TRUE(SameImage(lastFrame, CaptureClient(*Book)));
}

TEST_F(NoteBook, ShowsNoPageForAStoredIndexOutsideThePages) {
  // The file's single page replaces A, B and C. The stored index 1 then has no page, as only 0 is
  // valid, so the index becomes -1.
  ReadComponent(*Book, "object TluNoteBook PageIndex = 1 object TluPage Caption = 'X' end end");
  EXPECT_EQ(State(), "X-1");
  EXPECT_THROW(Book->GetActivePage(), EListError);
}

// As for the page that shows already, the transition plays between two equal looks.
TEST_F(NoteBook, AnIndexOutsideThePagesChangesNothingButStillPlays) {
  ShowForm();
  Animation->OnStart = Logs("start");
  for (const int index : {3, -1}) {
    Midway([&] { EXPECT_EQ(CaptureClient(*Book).Count(ColorToRGB(clLime)), 200 * 120); });
    Book->SetPageIndex(index);
  }
  EXPECT_EQ(State(), "A[B]C1");
  EXPECT_THAT(TakeLog(), ElementsAre("start", "start"));
}

TEST_F(NoteBook, APageTakesItsBackgroundFromTheNotebooksList) {
  TBitmap tile(8, 8);
  tile.GetCanvas().GetBrush().SetColor(clYellow);
  tile.GetCanvas().FillRect({0, 0, 8, 8});
  auto* const list = Create<TluImageList>(Form.Get());
  list->GetImages().Add()->GetPicture().Assign(tile);
  Book->SetBGImageList(list);
  Book->GetPage(1).SetBGImageIndex(0);
  ShowForm();
  ExpectToShow(clYellow);
  list->Free();
  Book->InvalidatePage(1);
  ExpectToShow(clLime);
}

TEST_F(NoteBook, FiftyClicksDuringTransitionsEndOnTheLastPageClicked) {
  std::vector<TButton*> buttons;
  int clicks = 0;
  // Clicks go to buttons 2, 0, 1 and round again, so each asks for another page than the one
  // before. The 50th is chosen with clicks at 49: (49 + 2) % 3 = 0, which is page A.
  const std::function<void()> clickNext = [&] { Click(CenterOf(*buttons[(clicks + 2) % 3])); };
  for (int i = 0; i < 3; ++i) {
    buttons.push_back(Add<TButton>(Bounds(10 + 60 * i, 200, 50, 25)));
    buttons.back()->OnClick = [&, i](TObject*) {
      // Not sooner: a tick of the running transition would let the next click overtake this one.
      if (++clicks < 50) Midway(clickNext);
      Book->SetPageIndex(i);
    };
  }
  ShowForm();
  clickNext();
  PumpUntil([&] { return clicks == 50 && !TimerEnabled(); });
  EXPECT_EQ(Log.size(), 50U);
  EXPECT_EQ(State(), "[A]BC0");
  ExpectToShow(clRed);
}

TEST_F(NoteBook, AnythingMayHappenDuringASwitch) {
  // Every pass switches from B to C, with the action run either during the transition or in
  // OnPageChanged. Deleting page C sends the index to 0, so red shows; freeing B leaves C, which
  // is blue.
  const struct {
    std::function<void()> Action;
    /// The colour that shows in the end, if the notebook is still there.
    TColor Color;
  } cases[] = {
      {[&] { Book->SetPageIndex(0); }, clRed},   {[&] { Pages().Delete(2); }, clRed},
      {[&] { Book->GetPage(2).Free(); }, clRed}, {[&] { Book->GetPage(1).Free(); }, clBlue},
      {[&] { Pages().Clear(); }, clBtnFace},     {[&] { Book->Free(); }, clNone},
      {[&] { Form.Reset(); }, clNone},
  };
  for (const auto& test : cases) {
    for (const bool fromEvent : {false, true}) {
      SCOPED_TRACE(testing::Message() << &test - cases << (fromEvent ? " from the event" : ""));
      ShowForm();
      if (fromEvent) Book->OnPageChanged = Once(test.Action);
      if (!fromEvent) Midway(test.Action);
      Book->SetPageIndex(2);
      // Book is null once the action has freed it or its form, and then only leftovers are looked
      // for.
      if (Book) ExpectToShow(test.Color);
      ExpectNothingLeft();
      Renew();
      AddBook();
    }
  }
}

TEST_F(NoteBook, AnExceptionFromOnPageChangedReachesTheCallerAndRemovesTheCover) {
  ShowForm();
  Book->OnPageChanged = [](TObject*) { throw EInvalidOperation(L"Refused"); };
  EXPECT_THROW(Book->SetPageIndex(2), EInvalidOperation);
  // The page has already been switched when the event is raised, so C shows in spite of the
  // exception.
  ExpectToShow(clBlue);
}

TEST_F(NoteBook, TheFocusFollowsTheSwitchAndOneAskedForByOnExitWins) {
  std::vector<TEdit*> edits;
  for (TluPage* const page : Book->GetPageList()) edits.push_back(Add<TEdit>({0, 0, 50, 20}, page));
  ShowForm();
  edits[1]->SetFocus();
  Book->SetPageIndex(2);
  EXPECT_TRUE(edits[2]->Focused());
  // This runs while SetPageIndex(1) is taking the focus off page C, and its request for page 0
  // must win over the outer one.
  edits[2]->OnExit = Once([&] { Book->SetPageIndex(0); });
  Book->SetPageIndex(1);
  EXPECT_EQ(State(), "[A]BC0");
  EXPECT_TRUE(edits[0]->Focused());
}

TEST_F(NoteBook, ClicksPassThroughAPageButReachItsWindowlessControls) {
  auto* const button = Add<TSpeedButton>({0, 0, 30, 30}, &Book->GetPage(1));
  button->OnClick = Logs("button");
  Book->OnClick = Logs("notebook");
  ShowForm();
  Click(CenterOf(*button));
  Click(CenterOf(*Book));
  EXPECT_THAT(Log, ElementsAre("button", "notebook"));
}

}  // namespace
}  // namespace lumora::test
