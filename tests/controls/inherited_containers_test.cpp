// Components that hold pages, items or images, read `inherited` into what is there already.

#include "controls/lu_controls/notebook.h"
#include "controls/lu_controls/page_viewer.h"
#include "controls/lu_controls/tool_bar.h"
#include "controls/lu_imagelist.h"
#include "controls/lu_pngimagelist.h"
#include "engine/lu_ani/animation_list.h"
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/graphics/image_list.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/edit.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using namespace host;

/// Its form file has a notebook with two pages, and an edit on the second, which is shown.
class TBookAncestor : public TForm {
  LU_CLASS
 public:
  // The fields are filled by name when the form is read, through the `Field` entries below. They
  // are weak, so the form's own list of components stays the owner.
  TWeak<TluNoteBook> Book;
  TWeak<TEdit> Edit1;
};

const TClassInfo& TBookAncestor::Class() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const auto info = DescribeClass<TBookAncestor, TForm>(
      L"TBookAncestor",
      {Field(L"Book", &TBookAncestor::Book), Field(L"Edit1", &TBookAncestor::Edit1)});
  return info;
}

/// Its form file moves the notebook.
class TBookDescendant : public TBookAncestor {
  LU_CLASS
};

const TClassInfo& TBookDescendant::Class() {
  // Adds no fields: `Book` and `Edit1` come from the ancestor's description.
  static const auto info = DescribeClass<TBookDescendant, TBookAncestor>(L"TBookDescendant");
  return info;
}

/// A form that names each class that holds children or items.
class THolderForm : public TForm {
  LU_CLASS
 public:
  TWeak<TluNoteBook> Book;
  TWeak<TluPageViewer> Viewer;
  TWeak<TluToolBarEx> Bar;
  TWeak<TluPngImageList> Pngs;
  TWeak<TluImageList> Pictures;
  TWeak<TImageList> System;
  TWeak<TluAnimationList> List;
  TWeak<TluAnimationList> Spare;
};

// A field takes part in reading only through its entry here, so a new member of the form needs one
// as well.
const TClassInfo& THolderForm::Class() {
  using Self = THolderForm;
  static const auto info = DescribeClass<Self, TForm>(
      L"THolderForm", {Field(L"Book", &Self::Book), Field(L"Viewer", &Self::Viewer),
                       Field(L"Bar", &Self::Bar), Field(L"Pngs", &Self::Pngs),
                       Field(L"Pictures", &Self::Pictures), Field(L"System", &Self::System),
                       Field(L"List", &Self::List), Field(L"Spare", &Self::Spare)});
  return info;
}

using InheritedContainers = TFormFixture;

/// The text of a form with a notebook, a page viewer and a tool bar, each with a control or an
/// item, three kinds of image lists with two images each, and animations A, B and C in a list.
std::string HoldersText() {
  const TOwned form = CreateOwned<THolderForm>();
  form->SetName(L"Holders");
  auto* const book = Create<TluNoteBook>(form.Get());
  book->SetName(L"Book");
  book->SetParent(form.Get());
  // Setting the strings creates the pages. They get names so that a form file can refer to one of
  // them with `inherited`.
  book->GetPages().SetStrings({L"A", L"B"});
  book->GetPage(0).SetName(L"First");
  book->GetPage(1).SetName(L"Second");
  auto* const edit = Create<TEdit>(form.Get());
  edit->SetName(L"OnPage");
  edit->SetParent(&book->GetPage(1));
  // The notebook shows the page that holds the edit, while the viewer below shows the page without
  // the button. Both a shown and a hidden child are thus part of the text.
  book->SetPageIndex(1);

  auto* const viewer = Create<TluPageViewer>(form.Get());
  viewer->SetName(L"Viewer");
  viewer->SetBounds(220, 0, 150, 150);
  viewer->SetParent(form.Get());
  for (int i = 0; i < 2; ++i) viewer->GetPages().Add();
  auto* const button = Create<TButton>(form.Get());
  button->SetName(L"OnViewer");
  button->SetParent(viewer->GetPages()[1].GetPage());
  viewer->SetPageIndex(0);

  auto* const pngs = Create<TluPngImageList>(form.Get());
  pngs->SetName(L"Pngs");
  // Set before the images are added, because a later change of size would empty the list.
  pngs->SetSize({16, 16});
  auto* const pictures = Create<TluImageList>(form.Get());
  pictures->SetName(L"Pictures");
  auto* const system = Create<TImageList>(form.Get());
  system->SetName(L"System");
  for (const TColor color : {clRed, clBlue}) {
    TBitmap bitmap(16, 16);
    bitmap.GetCanvas().GetBrush().SetColor(color);
    bitmap.GetCanvas().FillRect({0, 0, 16, 16});
    pngs->GetPngImages().Add()->GetPngImage().Assign(bitmap);
    pictures->GetImages().Add()->GetPicture().Assign(bitmap);
    system->Add(bitmap, nullptr);
  }
  auto* const bar = Create<TluToolBarEx>(form.Get());
  bar->SetName(L"Bar");
  bar->SetBounds(0, 200, 300, 50);
  bar->SetParent(form.Get());
  bar->SetImages(pngs);
  for (int i = 0; i < 2; ++i) bar->GetItems().Add()->SetImageIndex(i);

  auto* const list = Create<TluAnimationList>(form.Get());
  list->SetName(L"List");
  // Stays empty here; the failing file further down tries to move animation B into it.
  Create<TluAnimationList>(form.Get())->SetName(L"Spare");
  for (const wchar_t* const name : {L"A", L"B", L"C"}) {
    auto* const animation = Create<TluAnimation>(form.Get());
    animation->SetName(name);
    // The list refers to the animation, whose owner is the form.
    list->Insert(*animation);
  }
  return WriteComponent(*form);
}

TEST_F(InheritedContainers, AnAncestorsNotebookKeepsItsPagesAndTheirControls) {
  // Creating the form reads its form files, the ancestor's first and then the descendant's, which
  // sets the Left of 20.
  const TOwned form(Create<TBookDescendant>(nullptr));
  // Both are dereferenced below, so the test has to stop here if one was not found.
  ASSERT_TRUE(form->Book && form->Edit1);
  TluNoteBook& book = *form->Book;
  EXPECT_EQ(book.GetLeft(), 20);
  ASSERT_EQ(book.GetPageList().GetCount(), 2);
  EXPECT_EQ(book.GetPage(0).GetName(), L"First");
  EXPECT_EQ(book.GetPage(1).GetName(), L"Second");
  EXPECT_EQ(book.GetPage(1).GetCaption(), L"B");
  EXPECT_EQ(form->Edit1->GetParent(), &book.GetPage(1));
  EXPECT_EQ(book.GetPageIndex(), 1);
  EXPECT_TRUE(book.GetPage(1).GetVisible());
  EXPECT_FALSE(book.GetPage(0).GetVisible());

  // Written with `inherited`, it reads back into a new form of its class.
  const std::string written = WriteComponent(*form);
  // The four spaces place the page inside the notebook, and `inherited` marks it as one that the
  // ancestor already has. Written as a new object, it would be added as a third page when read.
  EXPECT_NE(written.find("\n    inherited Second: TluPage\n"), std::string::npos) << written;
  const TOwned copy(Create<TBookDescendant>(nullptr));
  ReadComponent(*copy, written);
  EXPECT_EQ(WriteComponent(*copy), written);
  EXPECT_EQ(copy->Book->GetPageList().GetCount(), 2);
  // The edit must sit on the copy's own page, not merely on one of the same name.
  EXPECT_EQ(copy->Edit1->GetParent(), &copy->Book->GetPage(1));
}

TEST_F(InheritedContainers, EachKeepsWhatTheFileDoesNotName) {
  const std::string text = HoldersText();
  const TOwned form = CreateOwned<THolderForm>();
  ReadComponent(*form, text);
  // The comparison after the second reading relies on this one: if the first round trip changed
  // the text, the second could prove nothing.
  ASSERT_EQ(WriteComponent(*form), text);
  // The values given here repeat those already set, so the text must come out unchanged. What
  // matters is what is left out: page First, the items of the bar, the images of the three lists,
  // and animations B and C. Reading must neither clear a container before filling it nor drop
  // members that go unnamed. `PngWidth = 16` is the current size and so must not empty the list.
  ReadComponent(*form, R"(inherited Holders: THolderForm
  inherited Book: TluNoteBook
    Left = 0
    inherited Second: TluPage
      Caption = 'B'
    end
  end
  inherited Viewer: TluPageViewer
    Left = 220
  end
  inherited Bar: TluToolBarEx
    Left = 0
  end
  inherited Pngs: TluPngImageList
    PngWidth = 16
  end
  inherited Pictures: TluImageList
  end
  inherited System: TImageList
    Width = 16
  end
  inherited List: TluAnimationList
    inherited A: TluAnimation
    end
  end
end
)");
  EXPECT_EQ(WriteComponent(*form), text);
  // The page index is not in the file either, so the second page has to be shown again after the
  // reading.
  EXPECT_EQ(form->Book->GetPageIndex(), 1);
  EXPECT_TRUE(form->Book->GetPage(1).GetVisible());
  EXPECT_EQ(form->Viewer->GetPages().GetCount(), 2);
  EXPECT_EQ(form->Bar->GetItems().GetCount(), 2);
  EXPECT_EQ(form->System->GetCount(), 2);
}

TEST_F(InheritedContainers, AFailedReadingShowsThePagesAndItemsThatWereShown) {
  // Replaces the fixture's form, so the new one has to be placed before it is shown. The cast
  // below relies on its being a THolderForm.
  Form = TOwned<TForm>(CreateOwned<THolderForm>().Release());
  ReadComponent(*Form, HoldersText());
  PlaceForm();
  ShowForm();
  const auto& form = static_cast<THolderForm&>(*Form);
  auto* const edit = static_cast<TEdit*>(Form->FindComponent(L"OnPage"));
  // Takes what the text cannot tell as well: which page is visible, whether the edit has a window,
  // and what is on screen. Pending messages are handled first, so that the screenshot shows the
  // finished painting.
  const auto look = [&] {
    Pump();
    return std::tuple(WriteComponent(*Form), form.Book->GetPage(0).GetVisible(),
                      form.Book->GetPage(1).GetVisible(), edit->HandleAllocated(),
                      CaptureClient(*Form));
  };
  const auto before = look();
  // The file switches the page, moves the edit to the first page and B to the spare list, and
  // replaces the bar's two items with one. It then names a button that does not exist. That comes
  // last, so that the other changes have already been made when the reading fails, and all of them
  // have to be undone.
  EXPECT_THROW(ReadComponent(*Form, R"(inherited Holders: THolderForm
  inherited Book: TluNoteBook
    PageIndex = 0
    inherited First: TluPage
      inherited OnPage: TEdit
      end
    end
  end
  inherited Spare: TluAnimationList
    inherited B: TluAnimation
    end
  end
  inherited Bar: TluToolBarEx
    Items = <
      item
        ImageIndex = 1
      end>
  end
  inherited Nothing: TButton
  end
end
)"),
               EFormFileError);
  const auto after = look();
  // Compared one by one, so that a failure tells which part of the state was not restored.
  EXPECT_EQ(std::get<0>(after), std::get<0>(before));
  EXPECT_EQ(std::get<1>(after), std::get<1>(before));
  EXPECT_EQ(std::get<2>(after), std::get<2>(before));
  EXPECT_EQ(std::get<3>(after), std::get<3>(before));
  EXPECT_TRUE(SameImage(std::get<4>(after), std::get<4>(before)));
}

}  // namespace
}  // namespace lumora::test
