// What a class does at the end of a reading, it does after a failed one too, so that a failed
// reading that names a component leaves it as it was.

#include <functional>
#include <ostream>
#include <set>

#include "controls/lu_controls.h"
#include "controls/lu_image.h"
#include "controls/lu_pngimagelist.h"
#include "engine/lu_form.h"
#include "engine/lu_utils.h"
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/text.h"
#include "host/graphics/image_collection.h"
#include "host/graphics/virtual_image_list.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/panel.h"
#include "tests/support/arrangement.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

/// Registers, while it lives, the classes of what `owner` owns that are not registered yet.
class TRegisteredClasses : TImmovable {
 public:
  // The owner's own class is not registered, just the classes of what it owns.
  explicit TRegisteredClasses(const TComponent& owner) { Register(owner); }
  ~TRegisteredClasses() {
    for (const TClassInfo* const type : FAdded) UnregisterClass(*type);
  }

 private:
  void Register(const TComponent& owner) {
    for (const TComponent* const component : owner.GetComponents()) {
      // A class that was registered before is left out of the set, so the destructor doesn't take
      // it away from others.
      if (!FindClass(component->ClassName())) {
        RegisterClass(component->ClassType());
        FAdded.insert(&component->ClassType());
      }
      // Goes down to what the component owns itself, since that may be written to the form file as
      // well.
      Register(*component);
    }
  }

  std::set<const TClassInfo*> FAdded;
};

// Creates a named component that the stage owns. A control also gets its bounds and the stage as
// its parent; for other components the bounds are ignored.
template <class T>
T* Make(TForm& stage, std::wstring_view name, const TRect& bounds = {}) {
  T* const component = Create<T>(&stage);
  component->SetName(name);
  if constexpr (std::derived_from<T, TControl>) {
    component->SetBoundsRect(bounds);
    component->SetParent(&stage);
  }
  return component;
}

void Fill(TPicture& picture, TColor color, TSize size) {
  TBitmap bitmap(size.Width, size.Height);
  FillRect(bitmap.GetCanvas(), {0, 0, size.Width, size.Height}, color);
  picture.Assign(bitmap);
}

TluPngImageList* MakePngs(TForm& stage, int size) {
  auto* const pngs = Make<TluPngImageList>(stage, L"Pngs");
  // Set to the same size as the bitmaps, so that the images are shown unscaled.
  pngs->SetSize({size, size});
  for (const TColor color : {clRed, clBlue}) {
    TBitmap bitmap(size, size);
    FillRect(bitmap.GetCanvas(), {0, 0, size, size}, color);
    pngs->GetPngImages().Add()->GetPngImage().Assign(bitmap);
  }
  return pngs;
}

// The word inherited asks for a component that is already there. None is called Nothing, so the
// reading fails at this point, after the lines for Subject have been carried out.
constexpr std::string_view NothingThere = "  inherited Nothing: TButton\n  end\n";

// One case: a component, a change to it, and the fault that ends the reading. Change and Fault are
// pasted into a form file, so their lines carry the indentation and line ends they need.
struct TEnding {
  std::string_view Name;
  /// Makes, on a form named Stage, the component named Subject and what it needs.
  std::function<void(TForm& stage)> Make;
  /// What the failed reading sets in Subject.
  std::string Change;
  /// What fails after that; by default an object that is not there.
  std::string_view Fault = NothingThere;
};

// Found by GoogleTest when it prints a parameter, so that a failure shows the name and not the
// bytes of the struct.
void PrintTo(const TEnding& ending, std::ostream* out) { *out << ending.Name; }

class ReadingEnds : public TFormFixture, public testing::WithParamInterface<TEnding> {
 protected:
  /// The form's text, and where its controls lie, what they show and what windows they have.
  auto Look() {
    // Lets waiting messages be handled first, so that late layout and painting don't differ
    // between the two looks.
    Pump();
    // The test takes these apart by position, so its four checks depend on this order.
    return std::tuple(WriteComponent(*Form), DescribeArrangement(*Form), DescribeWindows(),
                      CaptureClient(*Form));
  }
};

TEST_P(ReadingEnds, AsItWasAfterAFailedReadingThatNamesTheComponent) {
  // The component is built on a form that is never shown, and reaches Form as text. The first
  // reading succeeds and gives the state that the failed one must leave alone.
  const TOwned stage = CreateOwned<TForm>();
  stage->SetName(L"Stage");
  stage->SetBounds(100, 100, 420, 320);
  GetParam().Make(*stage);
  const std::string text = WriteComponent(*stage);
  const std::string subject(ToUtf8(std::wstring(stage->FindComponent(L"Subject")->ClassName())));
  // Made once the stage is complete, since it looks at what is there, and before the first
  // reading. It has to live until the second reading is over.
  const TRegisteredClasses classes(*stage);
  ReadComponent(*Form, text);
  // Shown before the first look, so that there are windows and pixels to compare.
  ShowForm();
  const auto before = Look();

  // For the label this gives inherited Subject: TluXLabel with the new caption, then the fault,
  // inside inherited Stage. The word inherited makes the reader change what is there and not
  // create it.
  const std::string failed = "inherited Stage: TForm\n  inherited Subject: " + subject + "\n" +
                             GetParam().Change + "  end\n" + std::string(GetParam().Fault) +
                             "end\n";
  // The reading has to fail, and with this exception; otherwise the comparisons below would prove
  // nothing.
  EXPECT_THROW(ReadComponent(*Form, failed), EFormFileError) << failed;
  const auto after = Look();
  EXPECT_EQ(std::get<0>(after), std::get<0>(before)) << "The text, after\n" << failed;
  EXPECT_EQ(std::get<1>(after), std::get<1>(before)) << "The arrangement, after\n" << failed;
  EXPECT_EQ(std::get<2>(after), std::get<2>(before)) << "The windows, after\n" << failed;
  EXPECT_TRUE(SameImage(std::get<3>(after), std::get<3>(before))) << failed;
}

// Each Change gives Subject something other than what Make set. With equal values, a class that
// doesn't restore itself would still pass.
const TEnding Endings[] = {
    {"XButton",
     [](TForm& stage) {
       auto* const button = Make<TluXButton>(stage, L"Subject");
       Fill(button->GetImageNormal(), clRed, {3, 2});
       button->SetBounds(8, 8, 70, 70);
     },
     "    Left = 20\n"},
    {"ToolBar",
     [](TForm& stage) {
       auto* const bar = Make<TluToolBarEx>(stage, L"Subject", {0, 100, 300, 70});
       bar->SetImages(MakePngs(stage, 32));
       bar->SetShowReflection(true);
       // The items must exist before the second one can be selected. The reading then leaves a
       // single item and selects the first, so both the items and the selection have to come back.
       for (int i = 0; i < 2; ++i) bar->GetItems().Add()->SetImageIndex(i);
       bar->SetItemIndex(1);
     },
     "    ItemIndex = 0\n    Items = <\n      item\n        ImageIndex = 1\n      end>\n"},
    {"Image",
     [](TForm& stage) {
       Fill(Make<TluImage>(stage, L"Subject", {8, 8, 60, 40})->GetPicture(), clRed, {30, 20});
     },
     "    Picture.Data = {\n      "
     "07544269746D61704E000000424D4E0000000000000036000000280000000300\n"
     "      0000020000000100180000000000180000000000000000000000000000000000\n"
     "      0000FFFFFF0000000080800000000000FF00FF00FF0000000000}\n"},
    {"ListBox",
     [](TForm& stage) {
       auto* const list = Make<TListBox>(stage, L"Subject", {8, 8, 100, 80});
       // The strings come first, because index 1 needs an entry to select. The reading replaces
       // three entries with one.
       list->GetItems().SetStrings({L"a", L"b", L"c"});
       list->SetItemIndex(1);
     },
     "    Items.Strings = (\n      'x')\n    ItemIndex = 0\n"},
    {"ComboBox",
     [](TForm& stage) {
       auto* const combo = Make<TComboBox>(stage, L"Subject", {8, 8, 100, 21});
       combo->GetItems().SetStrings({L"a", L"b"});
       // The text is one of the entries, and the reading replaces both.
       combo->SetText(L"b");
     },
     "    Items.Strings = (\n      'x')\n    Text = 'x'\n"},
#if LUMORA_EDITION_12
    {"VirtualImageList",
     [](TForm& stage) {
       auto* const collection = Make<TImageCollection>(stage, L"Collection");
       TPicture picture;
       Fill(picture, clRed, {16, 16});
       collection->Add(L"Red", *picture.GetGraphic());
       auto* const list = Make<TVirtualImageList>(stage, L"Subject");
       list->SetImageCollection(collection);
       list->SetSize({40, 40});
       // The list has no look of its own, so a view shows it: if the width stayed at 24, the
       // view's place and pixels would tell.
       Make<TluPngImageView>(stage, L"View", {8, 8, 40, 40})->SetVirtualImageList(list);
     },
     "    Width = 24\n"},
#endif
    {"AnimationForm",
     [](TForm& stage) {
       Fill(Make<TluAnimationForm>(stage, L"Subject")->GetMask(), clRed, {300, 200});
     },
     "    MaskColor = clBlue\n"},
    {"LayeredSplashForm",
     [](TForm& stage) {
       auto* const storage = Make<TluPngImageStorage>(stage, L"Storage");
       TBitmap bitmap(60, 40);
       FillRect(bitmap.GetCanvas(), {0, 0, 60, 40}, clRed);
       storage->GetPngImages().Add()->GetPngImage().Assign(bitmap);
       auto* const splash = Make<TluLayeredSplashForm>(stage, L"Subject");
       splash->SetPngImageStorage(storage);
       // The reading sets -1, which takes away the image chosen here.
       splash->SetPngImageIndex(0);
     },
     "    PngImageIndex = -1\n"},
    {"PageViewer",
     [](TForm& stage) {
       auto* const viewer = Make<TluPageViewer>(stage, L"Subject", {8, 8, 200, 150});
       for (int i = 0; i < 3; ++i) viewer->GetPages().Add();
       viewer->SetPageIndex(0);
     },
     "    PageIndex = 1\n"},
    {"PageViewerWithAPageThatIsNotThere",
     [](TForm& stage) {
       auto* const viewer = Make<TluPageViewer>(stage, L"Subject", {8, 8, 200, 150});
       for (int i = 0; i < 3; ++i) viewer->GetPages().Add();
       // This case needs no missing object: Page = Nope names a page that doesn't exist, after
       // PageIndex has already been changed.
       viewer->SetPageIndex(0);
     },
     "    PageIndex = 1\n    Pages = <\n      item\n        Page = Nope\n      end>\n", ""},
    {"NoteBook",
     [](TForm& stage) {
       auto* const book = Make<TluNoteBook>(stage, L"Subject", {8, 8, 200, 150});
       book->GetPages().SetStrings({L"A", L"B"});
       // Make puts the edit on the stage, and it is then moved to the second page, which is not
       // showing. If the failed reading left that page open, the edit would appear.
       Make<TEdit>(stage, L"OnPage", {4, 4, 80, 23})->SetParent(&book->GetPage(1));
       book->SetPageIndex(0);
     },
     "    PageIndex = 1\n"},
    {"Panel",
     [](TForm& stage) {
       auto* const panel = Make<TPanel>(stage, L"Subject", {8, 8, 200, 150});
       Make<TEdit>(stage, L"Edit1", {4, 4, 80, 23})->SetParent(panel);
       // Added second, so it comes after Edit1 in the tab order. The reading puts it first, and
       // the old order has to be restored although the change was made in a child of Subject.
       Make<TEdit>(stage, L"Edit2", {4, 40, 80, 23})->SetParent(panel);
     },
     "    inherited Edit2: TEdit\n      TabOrder = 0\n    end\n"},
    {"XLabel",
     [](TForm& stage) {
       auto* const label = Make<TluXLabel>(stage, L"Subject", {8, 8, 100, 20});
       // A short caption, so that a width fitted to the longer one would show in the arrangement.
       label->SetCaption(L"Short");
     },
     "    Caption = 'A caption that is much longer'\n"},
};

// The names become parts of test names, so they must differ from one another and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Classes, ReadingEnds, testing::ValuesIn(Endings),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace lumora::test
