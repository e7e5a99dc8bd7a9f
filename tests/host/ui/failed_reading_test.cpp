// A reading that fails half way puts the form back as it was, on the screen and in its values.

#include <algorithm>

#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/text.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/image_list.h"
#include "host/ui/standard/button.h"
#include "host/ui/win_control.h"
#include "tests/support/arrangement.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using namespace host;

// Image1 is empty and stretches what it gets; Outer holds Inner.
constexpr std::string_view Layout = R"(object Form1: TForm
  Caption = 'Before'
  object Label1: TLabel
    Left = 300
    Top = 8
    Caption = 'Label'
  end
  object Image1: TImage
    Left = 300
    Top = 40
    Width = 60
    Height = 40
    Stretch = True
  end
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 120
    Height = 60
    Caption = 'One'
    Color = clYellow
    object Edit2: TEdit
      Left = 4
      Top = 4
      Width = 60
      Height = 23
    end
  end
  object Edit1: TEdit
    Left = 8
    Top = 80
    Width = 100
    Height = 23
  end
  object Outer: TPanel
    Left = 8
    Top = 120
    Width = 200
    Height = 120
    Caption = 'Outer'
    object Inner: TPanel
      Left = 10
      Top = 10
      Width = 90
      Height = 50
      Caption = 'Inner'
      Color = clAqua
    end
  end
  object BitBtn1: TBitBtn
    Left = 300
    Top = 100
    Width = 80
    Height = 30
    Caption = 'Go'
  end
  object List1: TListView
    Left = 220
    Top = 200
    Width = 150
    Height = 80
    Columns = <
      item
        Caption = 'A'
      end
      item
        Caption = 'B'
        Width = 70
      end>
  end
end
)";

// A 3 x 2 bitmap, as a picture's and as a glyph's data.
constexpr std::string_view Bitmap =
    "{\n"
    "07544269746D61704E000000424D4E0000000000000036000000280000000300\n"
    "0000020000000100180000000000180000000000000000000000000000000000\n"
    "0000FFFFFF0000000080800000000000FF00FF00FF0000000000}";
// The same hex text as Bitmap without its first sixteen digits. Picture.Data in the cases takes
// the longer form and Glyph.Data this one, so the two are not interchangeable.
constexpr std::string_view Glyph =
    "{\n"
    "4E000000424D4E0000000000000036000000280000000300\n"
    "0000020000000100180000000000180000000000000000000000000000000000\n"
    "0000FFFFFF0000000080800000000000FF00FF00FF0000000000}";

// One case of the parameterised test. Name becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores, as GoogleTest requires.
struct TFault {
  std::string_view Name;
  /// What the file does before the fault.
  std::string Reading;
};

// The form is read from Layout and shown before each case, so a case works on components that
// already have their places and values.
class FailedReading : public TFormFixture, public testing::WithParamInterface<TFault> {
 protected:
  /// The whole form: its windows, its text, and what the screen shows of it. (The system's own
  /// message windows, such as those of the imaging component, come and go as they will.)
  auto Look() {
    // The messages still waiting are handled first, so that both looks at the form are taken in a
    // settled state.
    Pump();
    // The test picks these parts by position, from 0 to 4, so a new part belongs at the end unless
    // the indexes there change too.
    return std::tuple(DescribeArrangement(*Form), WriteComponent(*Form), CaptureClient(*Form),
                      Form->GetComponents().size(), DescribeWindows());
  }
};

// The order matters: the components are made and the text of the case is completed first, then the
// form is shown and looked at, and only then comes the reading that fails.
TEST_P(FailedReading, PutsTheFormBackAsItWas) {
  ReadComponent(*Form, Layout);
  // The image lists and the loose button are made in code because Layout does not have them. They
  // need names, since a case reaches them through "inherited" and a name.
  auto* const images = Create<TImageList>(Form.Get());
  images->SetName(L"Images");
  TBitmap strip(32, 16);
  strip.GetCanvas().GetBrush().SetColor(clRed);
  strip.GetCanvas().FillRect({0, 0, 16, 16});
  images->Add(strip, nullptr);
  Create<TButton>(Form.Get())->SetName(L"Loose");  // It has no parent.
  Create<TImageList>(Form.Get())->SetName(L"NoImages");
  // A case may give NoImages the images of Images.
  const std::string written = WriteComponent(*Form);
  // The offset 9 steps over "Bitmap = " and lands on the opening brace. The images are taken from
  // the form's own writing, so the case holds data in just the form that the writer gives.
  const std::size_t start = written.find("Bitmap = {") + 9;
  std::string reading = GetParam().Reading;
  if (const std::size_t at = reading.find("$images"); at != std::string::npos) {
    // The 7 is the length of "$images". The piece put in runs from the opening brace up to and
    // including the closing one, which is what the + 1 is for.
    reading.replace(at, 7, written.substr(start, written.find('}', start) + 1 - start));
  }
  ShowForm();
  // Taken after ShowForm, so that the look includes the windows and the picture of a form on the
  // screen.
  const auto before = Look();
  // The fault comes after all the lines of the case: a component is inherited that the form does
  // not have.
  const std::string text =
      "inherited Form1: TForm\n" + reading + "\n  inherited Nothing: TButton\n  end\nend\n";
  const auto line = 1 + std::ranges::count(text.substr(0, text.find("inherited Nothing")), '\n');
  try {
    ReadComponent(*Form, text);
    ADD_FAILURE() << "Read into what is not there";
  } catch (const EFormFileError& error) {
    // The exact message also shows that the lines of the case were accepted, because a refusal of
    // one of them would name another line and another reason.
    EXPECT_EQ(error.GetMessage(),
              Format(L"Line %d: Inherited component Nothing not found", static_cast<int>(line)));
  }
  const auto after = Look();
  // The parts are compared one by one, so that a failure tells whether windows, text, picture,
  // component count or the list of windows differs.
  EXPECT_EQ(std::get<0>(after), std::get<0>(before));
  EXPECT_EQ(std::get<1>(after), std::get<1>(before));
  EXPECT_TRUE(SameImage(std::get<2>(after), std::get<2>(before)));
  EXPECT_EQ(std::get<3>(after), std::get<3>(before));
  EXPECT_EQ(std::get<4>(after), std::get<4>(before));
  // An exception out of the reading must not leave the form in its loading state.
  EXPECT_FALSE(Form->IsLoading());
}

// Each text is set between the form's header and the fault, so it is indented by two spaces and
// has no line end after its last line. Together they cover controls moved to another parent, a
// parent and child changing places (Layout has Inner inside Outer), properties, pictures, image
// lists and a collection.
const TFault Faults[] = {
    {"ShownPanelIntoANewOne",
     "  object Box: TPanel\n    Left = 150\n    inherited Panel1: TPanel\n    end\n  end"},
    {"ParentlessIntoANewOne",
     "  object Box: TPanel\n    inherited Loose: TButton\n      Left = 3\n    end\n  end"},
    {"NestingSwapped",
     "  inherited Inner: TPanel\n    inherited Outer: TPanel\n      Left = 1\n    end\n  end"},
    {"EditOutAndBack", "  object Box: TPanel\n    inherited Edit1: TEdit\n    end\n  end"},
    {"TabOrder", "  inherited Outer: TPanel\n    TabOrder = 0\n  end"},
    {"PictureIntoAnEmptyImage",
     "  inherited Image1: TImage\n    Picture.Data = " + std::string(Bitmap) + "\n  end"},
    {"GlyphIntoAButton",
     "  inherited BitBtn1: TBitBtn\n    Glyph.Data = " + std::string(Glyph) + "\n  end"},
    {"Settings",
     "  Caption = 'After'\n  inherited Panel1: TPanel\n    Left = 50\n    Caption = 'Two'\n"
     "    Color = clRed\n    Visible = False\n    inherited Edit2: TEdit\n      Text = 'x'\n"
     "    end\n  end\n  inherited Label1: TLabel\n    Caption = 'Another'\n  end"},
    {"ImageListSize", "  inherited Images: TImageList\n    Width = 8\n  end"},
    {"ImagesIntoAnEmptyList", "  inherited NoImages: TImageList\n    Bitmap = $images\n  end"},
    {"CollectionItems",
     "  inherited List1: TListView\n    Columns = <\n      item\n        Caption = 'X'\n"
     "      end>\n  end"},
    {"ShownIntoHidden",
     "  inherited Outer: TPanel\n    Visible = False\n    inherited Panel1: TPanel\n    end\n"
     "  end"},
};

// Names the cases by their Name instead of a number, which gives for example
// Cases/FailedReading.PutsTheFormBackAsItWas/TabOrder.
INSTANTIATE_TEST_SUITE_P(Cases, FailedReading, testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace lumora::test
