/*
 * Tests TluPageViewer, whose pages are separate components linked to it by items. AddViewer()
 * builds three pages with the second shown, and Describe() writes linked and unlinked pages as a
 * string, in which "12*3" is that starting state. Some tests edit items, pages and the index,
 * while others act inside a transition, which plays within SetPageIndex, or read form files.
 * Several try to put the viewer inside one of its own pages, by parent, by item and by file, and
 * expect an exception.
 */
#include "controls/lu_controls.h"
#include "engine/lu_utils.h"
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/text.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/panel.h"
#include "tests/engine/transition_fixture.h"

namespace lumora::test {
namespace {

/// A form that names the viewer's class, and not that of its pages.
class TViewerForm : public TForm {
  LU_CLASS
 public:
  TWeak<TluPageViewer> Viewer;
  TWeak<TluAnimationList> List;
};

const TClassInfo& TViewerForm::Class() {
  static const auto info = DescribeClass<TViewerForm, TForm>(
      L"TViewerForm", {Field(L"Viewer", &TViewerForm::Viewer), Field(L"List", &TViewerForm::List)});
  return info;
}

/// Its form file has a viewer with one page.
class TViewerAncestor : public TForm {
  LU_CLASS
 public:
  TWeak<TluPageViewer> Viewer;
};

const TClassInfo& TViewerAncestor::Class() {
  static const auto info = DescribeClass<TViewerAncestor, TForm>(
      L"TViewerAncestor", {Field(L"Viewer", &TViewerAncestor::Viewer)});
  return info;
}

/// Its form file moves the viewer into that page.
class TViewerDescendant : public TViewerAncestor {
  LU_CLASS
};

const TClassInfo& TViewerDescendant::Class() {
  static const auto info = DescribeClass<TViewerDescendant, TViewerAncestor>(L"TViewerDescendant");
  return info;
}

constexpr TColor Colors[] = {clRed, clLime, clBlue};

// The viewer is not made in the constructor, since some tests first replace the form or read the
// viewer from a file.
class PageViewer : public TTransitionFixture {
 protected:
  /// Three pages of different colours, of which the middle one is shown.
  void AddViewer() {
    Viewer = Add<TluPageViewer>({10, 10, 210, 130});
    for (const TColor color : Colors) Pages().Add()->GetPage()->SetColor(color);
    Viewer->SetPageIndex(1);
    Viewer->SetAnimation(Animation);
  }

  TluPageViewerItems& Pages() const { return Viewer->GetPages(); }
  TluPageViewerPage& Page(int index) const { return *Pages()[index].GetPage(); }
  int CountOnScreen(TColor color) const { return CaptureClient(*Viewer).Count(color); }

  /// The pages by the numbers in their names: those linked, then the others; "*" marks the visible.
  std::string Describe() const {
    const auto describe = [](const TControl& page) {
      // "luPageViewerPage" has 16 characters, so "luPageViewerPage2" becomes "2", or "2*" when
      // visible. A page with a shorter name makes substr throw.
      return ToUtf8(page.GetName()).substr(16) + (page.GetVisible() ? "*" : "");
    };
    std::string text;
    for (int i = 0; i < Pages().GetCount(); ++i) text += describe(Page(i));
    for (TComponent* const component : Form->GetComponents()) {
      const auto* const page = dynamic_cast<TluPageViewerPage*>(component);
      // The form's components include pages that no item links, for which GetPageIndex is
      // negative. They follow with a plus, so "13*+2" means that page 2 has lost its item but
      // still exists.
      if (page && Viewer->GetPageIndex(page) < 0) text += "+" + describe(*page);
    }
    return text;
  }

  TWeak<TluPageViewer> Viewer;
};

TEST_F(PageViewer, PagesComeAndGoWithTheirItems) {
  // Each edit starts from "12*3". Deleting item 1 and then adding one gives "132*", since the new
  // page takes the free number 2 and is shown.
  const struct {
    std::function<void()> Edit;
    std::string Running;
    // Equal to Running unless given, so it has to be declared after it. The two differ where an
    // item goes by itself: freeing item 1 or clearing the items leaves the pages on the form at
    // run time, while at design time they go too. Delete removes the page in both.
    std::string Designing = Running;
  } cases[] = {
      {[&] { Pages().Add(); }, "1234*"},
      {[&] { Pages().Insert(1); }, "14*23"},
      {[&] { Pages().Delete(0); }, "2*3"},
      {[&] { Pages().Delete(1); }, "13*"},
      {[&] { Pages().Delete(1), Pages().Delete(1); }, "1*"},
      {[&] { Pages().Delete(1), Pages().Add(); }, "132*"},
      {[&] { Page(0).Free(); }, "2*3"},
      {[&] { Page(1).Free(); }, "13*"},
      {[&] { Page(2).Free(); }, "12*"},
      {[&] { Page(0).Free(), Page(0).Free(), Page(0).Free(), Pages().Add(); }, "1*"},
      {[&] { Pages()[1].Free(); }, "13*+2", "13*"},
      {[&] { Pages().Clear(); }, "+1+2+3", ""},
      {[&] { Pages()[1].SetIndex(0); }, "2*13"},
      {[&] { Page(2).Show(); }, "123*"},
      {[&] { Viewer->SetPageIndex(3), Viewer->SetActivePage(nullptr); }, "12*3"},
      {[&] {
         TluPageViewerItems some(nullptr);
         for (const int index : {1, 0}) some.Add()->Assign(Pages()[index]);
         Viewer->SetPages(some);
       },
       "2*1+3", "2*1"},
  };
  for (const auto& [edit, running, designing] : cases) {
    for (const bool design : {false, true}) {
      Renew();
      // Set before the viewer is added, so that it and its pages are created on a form already in
      // that state.
      Form->SetDesigning(design);
      AddViewer();
      edit();
      EXPECT_EQ(Describe(), design ? designing : running) << (design ? "designing" : "running");
      EXPECT_EQ(Viewer->GetActivePage(),
                Pages().GetCount() > 0 ? &Page(Viewer->GetPageIndex()) : nullptr);
    }
  }
}

TEST_F(PageViewer, IsReadBackEqualAndSwitchesToExactlyTheNewPage) {
  Form = TOwned<TForm>(Create<TViewerForm>(nullptr));
  PlaceForm();
  Create<TluAnimationList>(Form.Get())->SetName(L"List");
  AddViewer();
  Viewer->SetName(L"Viewer");
  Page(1).SetColor(clWindow);
  for (int i = 0; i < 3; ++i) {
    Add<TButton>(Bounds(10 * i, 5, 80, 25), &Page(i))->SetText(L"Button");
    Add<TEdit>(Bounds(10 * i, 40, 80, 21), &Page(i))->SetText(L"Edit");
    Add<TLabel>(Bounds(10 * i, 80, 80, 20), &Page(i))->SetText(L"Label");
  }
  const std::string text = WriteComponent(*Form);
  Form = TOwned<TForm>(Create<TViewerForm>(nullptr));
  ReadComponent(*Form, text);
  EXPECT_EQ(WriteComponent(*Form), text);
  const auto& form = static_cast<TViewerForm&>(*Form);
  Viewer = form.Viewer;
  EXPECT_EQ(Describe(), "12*3");
  EXPECT_EQ(Page(1).GetColor(), clWindow) << "Not the parent's colour";

  // The focus stays off the pages, where a caret would blink.
  auto* const outside = Add<TButton>({300, 10, 380, 35});
  outside->SetTabOrder(0);
  ShowForm();
  Viewer->SetPageIndex(2);
  Pump();
  const TScreenshot expected = CaptureClient(*Viewer);
  // Guards against a blank reference picture, with which the comparison at the end would prove
  // little.
  EXPECT_GT(expected.Count(clBlue), 0);
  Viewer->SetPageIndex(0);
  Pump();

  List = form.List;
  Viewer->SetAnimation(AddAnimation());
  Viewer->OnChangePage = [&](TObject*) { EXPECT_EQ(CountOnScreen(clBlue), 0) << "Still covered"; };
  // Halfway, each pixel of the background must be a mixture: neither the old page's pure red nor
  // the new one's pure blue may be there.
  Midway([&] { EXPECT_EQ(CountOnScreen(clRed) + CountOnScreen(clBlue), 0); });
  Viewer->SetPageIndex(2);
  // No messages are pumped in between: when SetPageIndex returns, the new page and its controls
  // must already be painted.
  EXPECT_TRUE(SameImage(CaptureClient(*Viewer), expected));
}

TEST_F(PageViewer, AnIndexOutsideThePagesIsIgnoredWithoutATransition) {
  AddViewer();
  ShowForm();
  Animation->OnStart = Logs("start");
  Viewer->OnChangePage = Logs("change");
  for (const int index : {3, -1}) Viewer->SetPageIndex(index);
  EXPECT_EQ(Describe(), "12*3");
  EXPECT_THAT(TakeLog(), testing::IsEmpty());
  // The page already shown does play a transition, but raises no OnChangePage.
  Viewer->SetPageIndex(1);
  EXPECT_THAT(TakeLog(), testing::ElementsAre("start"));
}

TEST_F(PageViewer, FiftyClicksDuringTransitionsEndOnTheLastPageClicked) {
  AddViewer();
  std::vector<TButton*> buttons;
  int clicks = 0;
  // The buttons come in the order 0, 2, 1, so each click asks for a different page. The 50th is
  // chosen with clicks at 49: 49 * 2 % 3 = 98 % 3 = 2, the blue page.
  const std::function<void()> clickNext = [&] { Click(CenterOf(*buttons[clicks * 2 % 3])); };
  for (int i = 0; i < 3; ++i) {
    buttons.push_back(Add<TButton>(Bounds(300, 40 * i, 80, 30)));
    buttons.back()->OnClick = [&, i](TObject*) {
      if (++clicks < 50) Midway(clickNext);
      Viewer->SetPageIndex(i);
    };
  }
  ShowForm();
  clickNext();
  PumpUntil([&] { return clicks == 50 && !TimerEnabled(); });
  EXPECT_EQ(Describe(), "123*");
  EXPECT_EQ(CountOnScreen(clBlue), 200 * 120);
  ExpectNothingLeft();
}

TEST_F(PageViewer, AnythingMayHappenDuringASwitch) {
  const struct {
    std::function<void()> Action;
    std::optional<TColor> Shown;
  } cases[] = {
      {[&] { Viewer->SetPageIndex(0); }, clRed},
      {[&] { Page(2).Free(); }, clLime},
      {[&] { Pages().Delete(1); }, clBlue},
      {[&] { Viewer->SetColor(clYellow), Pages().Clear(); }, clYellow},
      {[&] { Animation->Free(); }, clBlue},
      {[&] { Viewer->Free(); }, {}},
      {[&] { Form.Reset(); }, {}},
  };
  for (const auto& [action, shown] : cases) {
    for (const bool fromEvent : {false, true}) {
      // The last action may have destroyed the viewer or the whole form, so each pass begins with
      // new ones.
      Renew();
      AddViewer();
      ShowForm();
      if (fromEvent) Viewer->OnChangePage = Once(action);
      if (!fromEvent) Midway(action);
      Viewer->SetPageIndex(2);
      Pump();
      ExpectNothingLeft();
      // Shown is empty where the viewer does not outlive the action. This has to come before the
      // count, which goes through Viewer, null by then.
      if (!shown) continue;
      EXPECT_EQ(CountOnScreen(*shown), 200 * 120) << *shown << " " << fromEvent;
    }
  }
}

TEST_F(PageViewer, AnExceptionFromOnChangePageReachesTheCallerAndLeavesNoCover) {
  AddViewer();
  ShowForm();
  Viewer->OnChangePage = [](TObject*) { throw EInvalidOperation(L"Refused"); };
  EXPECT_NO_THROW(Viewer->SetPageIndex(1)) << "The same page fires no event";
  EXPECT_THROW(Viewer->SetPageIndex(0), EInvalidOperation);
  // The deletion is carried out although the event throws: afterwards page 1 is gone and page 2 is
  // shown.
  EXPECT_THROW(Pages().Delete(0), EInvalidOperation);
  EXPECT_EQ(Describe(), "2*3");
  ExpectNothingLeft();
}

// A page lies inside its viewer wherever it is, since the viewer may show it at any time: the
// viewer going into it would be a circle, which showing the page, or freeing it, would meet.
TEST_F(PageViewer, CannotGoIntoAPageOfItsOwnWhereverThatLies) {
  AddViewer();
  Viewer->SetAnimation(nullptr);
  TluPageViewerPage& unshown = *Pages().Add()->GetPage();
  auto* const elsewhere = Add<TPanel>({250, 10, 350, 100});
  Page(0).SetParent(elsewhere);
  auto* const inner = Create<TPanel>(Form.Get());
  inner->SetParent(&unshown);
  // With no parent, neither this page nor inner leads up to the viewer, and page 0 leads to
  // another panel. Only the link between page and viewer can tell that the viewer must not go
  // there.
  unshown.SetParent(nullptr);
  for (TWinControl* const into : std::initializer_list<TWinControl*>{&unshown, inner, &Page(0)}) {
    EXPECT_THROW(Viewer->SetParent(into), EInvalidOperation);
    EXPECT_EQ(Viewer->GetParent(), Form.Get());
  }
  // Showing the pages brings them back into the viewer, which would meet a circle if one of the
  // refused parents had been kept.
  for (const int index : {3, 0, 1}) Viewer->SetPageIndex(index);
  EXPECT_EQ(inner->GetParent(), &unshown);
  unshown.Free();
  Page(1).Free();
  EXPECT_EQ(Viewer->GetActivePage()->GetParent(), Viewer.Get());
}

TEST_F(PageViewer, APageThatHoldsItsViewerIsRefusedAndTheItemsStayAsTheyWere) {
  AddViewer();
  Viewer->SetAnimation(nullptr);
  auto* const holder = Create<TluPageViewerPage>(Form.Get());
  holder->SetName(L"luPageViewerPage9");
  holder->SetParent(Form.Get());
  auto* const panel = Add<TPanel>({}, holder);
  Viewer->SetParent(panel);
  TluPageViewerItems others(nullptr);
  others.Add()->SetPage(&Page(0));
  // The first item is acceptable and only this one is refused, so a failing Assign must not leave
  // the first one applied.
  others.Add()->SetPage(holder);
  const std::string before = Describe();
  EXPECT_THROW(Pages()[2].SetPage(holder), EInvalidOperation);
  EXPECT_THROW(Pages().Assign(others), EInvalidOperation);
  EXPECT_THROW(Pages()[1].Assign(others[1]), EInvalidOperation);
  EXPECT_EQ(Describe(), before);
  EXPECT_EQ(Pages().GetCount(), 3);
}

TEST_F(PageViewer, AFileThatPutsTheViewerInsideItsOwnPageIsRefusedWithItsLine) {
  Form = TOwned<TForm>(Create<TViewerForm>(nullptr));
  try {
    ReadComponent(*Form, R"(object TViewerForm
  object Page1: TluPageViewerPage
    object Viewer: TluPageViewer
      Pages = <
        item
          Page = Page1
        end>
    end
  end
end
)");
    ADD_FAILURE();
  } catch (const EFormFileError& error) {
    EXPECT_EQ(error.GetMessage(),
              L"Line 6: Page1 cannot be a page of a viewer that lies inside it");
  }
  // The refused file leaves none of the components that it had begun to create.
  EXPECT_TRUE(Form->GetComponents().empty());
  // Where one file links the page and the next moves the viewer into it, the viewer sees it last.
  try {
    Create<TViewerDescendant>(nullptr)->Free();
    ADD_FAILURE();
  } catch (const EFormFileError& error) {
    EXPECT_EQ(error.GetMessage(),
              L"TViewerAncestor's form file, line 2: Page1 cannot be a page of "
              L"a viewer that lies inside it");
  }
  // Read alone, the ancestor's file links the page without complaint, so it is the move in the
  // descendant's file that closes the circle.
  const TOwned ancestor(Create<TViewerAncestor>(nullptr));
  EXPECT_EQ(ancestor->Viewer->GetPages()[0].GetPage()->GetParent(), ancestor->Viewer.Get());
}

// Set by hand, a page's viewer may still lie inside it; controls then still go into the viewer.
TEST_F(PageViewer, AViewerInsideItsOwnPageStillTakesControls) {
  AddViewer();
  Viewer->SetAnimation(nullptr);
  auto* const holder = Create<TluPageViewerPage>(Form.Get());
  holder->SetParent(Form.Get());
  Viewer->SetParent(holder);
  // Written straight to the field, this link meets no refusal such as SetPage gives.
  holder->PageViewer = Viewer.Get();
  auto* const button = Add<TButton>({}, Viewer);
  EXPECT_EQ(button->GetParent(), Viewer.Get());
  // The holder contains the viewer, so going into it would close a circle.
  EXPECT_THROW(holder->SetParent(Viewer), EInvalidOperation);
}

TEST_F(PageViewer, APageFillsItAndShowsItsPicture) {
  AddViewer();
  TBitmap picture(8, 8);
  FillRect(picture.GetCanvas(), {0, 0, 8, 8}, clYellow);
  Viewer->SetBGImages(Create<TluImageList>(Form.Get()));
  Viewer->GetBGImages()->GetImages().Add()->GetPicture().Assign(picture);
  Page(1).SetBGImageIndex(0);
  // Neither this alignment nor the small bounds may count: the shown page has to fill the viewer,
  // also after the width has changed from 200 to 250.
  Page(1).SetAlign(alNone);
  Page(1).SetBounds(5, 5, 10, 10);
  ShowForm();
  Viewer->SetWidth(250);
  Pump();
  EXPECT_EQ(CountOnScreen(clYellow), 250 * 120);
}

}  // namespace
}  // namespace lumora::test
