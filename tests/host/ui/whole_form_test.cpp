// A whole form, from its file to the screen and back.

#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/graphics/image_collection.h"
#include "host/ui/screen.h"
#include "host/ui/standard/bit_btn.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/image.h"
#include "host/ui/standard/paint_box.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using namespace host;
using testing::ElementsAre;

// A form class as an application would write it. The reader ties components and handlers to it by
// the names listed in Class(), and the weak fields own nothing. Events records the order in which
// the handlers ran.
class TOrderForm : public TForm {
  LU_CLASS
 public:
  TWeak<TImage> Logo;
  TWeak<TPaintBox> Badge;
  TWeak<TImageCollection> Badges;
  TWeak<TEdit> NameEdit;
  TWeak<TButton> SendButton;
  std::vector<std::wstring> Events;

 private:
  // Records the caption to show that the properties were already read when this handler ran.
  void FormCreate(TObject* /*sender*/) { Events.push_back(L"created " + GetCaption()); }
  void SendClick(TObject* /*sender*/) { Events.push_back(L"sent " + NameEdit->GetText()); }
  void BadgePaint(TObject* /*sender*/) {
    Badges->Draw(Badge->GetCanvas(), Badge->GetClientRect(), 0);
  }
};

// Built once, on first use. A handler named in a form file but absent from this list makes the
// reading fail.
const TClassInfo& TOrderForm::Class() {
  static const auto info = DescribeClass<TOrderForm, TForm>(
      L"TOrderForm", {
                         Field(L"Logo", &TOrderForm::Logo),
                         Field(L"Badge", &TOrderForm::Badge),
                         Field(L"Badges", &TOrderForm::Badges),
                         Field(L"NameEdit", &TOrderForm::NameEdit),
                         Field(L"SendButton", &TOrderForm::SendButton),
                         Method(L"FormCreate", &TOrderForm::FormCreate),
                         Method(L"SendClick", &TOrderForm::SendClick),
                         Method(L"BadgePaint", &TOrderForm::BadgePaint),
                     });
  return info;
}

// The owner exists before the reading starts, so an exception also destroys the half-read form.
TOwned<TOrderForm> ReadOrderForm(const std::string& text = ReadData("forms/order.form")) {
  TOwned form = CreateOwned<TOrderForm>();
  ReadComponent(*form, text);
  return form;
}

class WholeForm : public TFormFixture {
 protected:
  // Hands the form to the fixture, which drops its previous one. The reference stays valid only
  // while Form holds this form.
  TOrderForm& ShowOrderForm() {
    TOrderForm* const order = ReadOrderForm().Release();
    Form = TOwned<TForm>(order);
    ShowForm();
    return *order;
  }
};

TEST_F(WholeForm, ShownWithNoActiveControlComesBackSo) {
  ShowForm();
  Add<TEdit>({8, 8, 100, 23})->SetName(L"Edit1");  // After the form has chosen none.
  ASSERT_EQ(Form->GetActiveControl(), nullptr);
  const std::string text = WriteComponent(*Form);
  ASSERT_THAT(text, testing::HasSubstr("Visible = True"));
  const TOwned copy = CreateOwned<TForm>();
  ReadComponent(*copy, text);
  Pump();
  EXPECT_TRUE(copy->GetShowing());
  // The copy already holds the edit when it is shown, unlike the first form, yet it must not make
  // the edit its active control.
  EXPECT_EQ(WriteComponent(*copy), text);
}

TEST_F(WholeForm, IsReadUsedScaledAndWrittenBack) {
  TOrderForm& order = ShowOrderForm();
  EXPECT_EQ(CaptureClient(*order.Logo).Count(clRed), 40 * 40);
  EXPECT_EQ(CaptureClient(*order.Badge).Count(clBlue), 40 * 40);

  TypeText(L"Ada");
  Click(CenterOf(*order.SendButton));
  // Alt+N must bring the focus back to the edit without adding an event.
  PressKey('N', {VK_MENU});
  EXPECT_TRUE(order.NameEdit->Focused());
  EXPECT_THAT(order.Events, ElementsAre(L"created Order's form", L"sent Ada"));

  // From 96 to 144 pixels per inch everything grows by 1.5, so a button of 80 by 30 becomes 120 by
  // 45.
  order.ScaleForPPI(144);
  EXPECT_EQ(order.GetClientRect(), (TRect{0, 0, 600, 300}));
  EXPECT_EQ(order.NameEdit->GetFont().GetHeight(), -18);
  order.SetClientWidth(700);
  // The right edge, 565 + 120 = 685, keeps 15 pixels from the new width of 700.
  EXPECT_EQ(order.SendButton->GetBoundsRect(), Bounds(565, 180, 120, 45));
  EXPECT_EQ(order.NameEdit->GetWidth(), 595);
  // The last column of the widened form is blue, so the badge followed the right edge and was
  // painted there.
  EXPECT_EQ(CaptureClient(order).GetPixel(699, 59), COLORREF{clBlue});

  // Written while hidden, so the copy does not show itself on reading and still has its 144 pixels
  // per inch when checked.
  order.Hide();
  const std::string written = WriteComponent(order);
  const TOwned copy = ReadOrderForm(written);
  EXPECT_EQ(WriteComponent(*copy), written);
  EXPECT_EQ(copy->NameEdit->GetText(), L"Ada");
  EXPECT_EQ(copy->GetCurrentPPI(), 144);

  copy->Show();  // On this screen it goes back to 96 pixels per inch.
  EXPECT_EQ(copy->SendButton->GetBoundsRect().Size(), (TSize{80, 30}));
  EXPECT_EQ(copy->SendButton->GetCurrentPPI(), 96);
  EXPECT_EQ(CaptureClient(*copy->Logo).Count(clRed), 40 * 40);
}

TEST_F(WholeForm, LeavesNoHandleBehindWhetherItsFileIsWholeOrNot) {
  std::string broken = ReadData("forms/order.form");
  // Turns the first "SendClick" into "LostClick", a handler the class does not have, so the
  // reading must fail.
  broken.replace(broken.find("SendClick"), 4, "Lost");
  const auto round = [&] {
    ShowOrderForm();
    Form.Reset();
    EXPECT_THROW(ReadOrderForm(broken), EFormFileError);
    // Lets pending messages run before anything is counted.
    Pump();
    return std::tuple(CountGdiObjects(), CountWindows(), Screen().GetForms().size());
  };
  // The first round is not measured, because first use may create objects that stay for good.
  round();
  const auto before = round();
  for (int i = 0; i < 20; ++i) round();
  // This is the 21st round after the measured one, so even a single handle lost per round would
  // show as a difference of 21.
  EXPECT_EQ(round(), before);
}

TEST_F(WholeForm, SurvivesAButtonThatRaisesOrFreesIt) {
  TOrderForm& order = ShowOrderForm();
  order.SendButton->OnClick = [](TObject*) { throw Exception(L"raised"); };
  Click(CenterOf(*order.SendButton));
  // The exception ends up in the report and the form lives on, which the second click needs.
  EXPECT_THAT(TakeReported(), ElementsAre("raised"));

  order.SendButton->OnClick = [&](TObject*) { order.Free(); };
  Click(CenterOf(*order.SendButton));
  // The owner notices that the form freed itself and becomes empty, so nothing is destroyed twice.
  EXPECT_FALSE(Form);
}

TEST_F(WholeForm, ThatSizesItselfAroundAnchoredChildrenShowsTheSizesOfItsFile) {
  // The panel ends 20 pixels before the right edge and 46 before the bottom, so fitting the form
  // to its child would change the size. The stored sizes must win, also for the children anchored
  // to opposite sides.
  constexpr std::string_view text = R"(object Form1: TForm
  Left = 395
  Height = 319
  Top = 104
  Width = 488
  AutoSize = True
  Caption = 'New Size'
  ClientHeight = 319
  ClientWidth = 488
  object Panel1: TPanel
    Left = 0
    Height = 273
    Top = 0
    Width = 468
    Anchors = [akTop, akLeft, akRight, akBottom]
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 5
      Height = 20
      Top = 6
      Width = 6
      Anchors = [akTop, akLeft, akBottom]
      Caption = '1'
    end
  end
end
)";
  std::string written(text);
  std::vector<std::string> rounds;
  // Each round reads what the previous one wrote, so a drift of even one pixel would show.
  for (int round = 0; round < 4; ++round) {
    Form = CreateOwned<TForm>();
    ReadComponent(*Form, written);
    const auto* const panel = static_cast<TControl*>(Form->FindComponent(L"Panel1"));
    const auto* const label = static_cast<TControl*>(Form->FindComponent(L"Label1"));
    EXPECT_EQ(Form->GetClientRect(), (TRect{0, 0, 488, 319})) << "round " << round;
    EXPECT_EQ(panel->GetBoundsRect(), (TRect{0, 0, 468, 273})) << "round " << round;
    EXPECT_EQ(label->GetTop(), 6) << "round " << round;
    EXPECT_EQ(label->GetHeight(), 20) << "round " << round;
    written = WriteComponent(*Form);
    rounds.push_back(written);
  }
  // Compares with the first written text, not with the literal above, which may order or spell
  // things differently.
  EXPECT_THAT(rounds, testing::Each(rounds.front()));
}

TEST_F(WholeForm, ReadsBitmapsWithOrWithoutTheirLengthAndWritesTheLength) {
  // bitmaps.form stores a 3 x 2 BMP file as the IDE does; bitmaps_unsized.form as written before.
  const std::vector<TColor> pixels = {clRed, clLime, clBlue, clWhite, clBlack, clOlive};
  // Collects the pixels row by row from the top, the order of the list above: red, lime, blue,
  // then white, black, olive.
  const auto colors = [](TBitmap& bitmap) {
    std::vector<TColor> found;
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
      for (int x = 0; x < bitmap.GetWidth(); ++x)
        found.push_back(bitmap.GetCanvas().GetPixel(x, y));
    }
    return found;
  };
  const std::string stored = ReadData("forms/bitmaps.form");
  for (const std::string file : {"forms/bitmaps.form", "forms/bitmaps_unsized.form"}) {
    Form = CreateOwned<TForm>();
    ReadComponent(*Form, ReadData(file));
    auto* const image = static_cast<TImage*>(Form->FindComponent(L"Image1"));
    auto* const button = static_cast<TBitBtn*>(Form->FindComponent(L"BitBtn1"));
    EXPECT_EQ(colors(image->GetPicture().GetBitmap()), pixels) << file;
    EXPECT_EQ(colors(button->GetGlyph()), pixels) << file;
    // Both files must give the text of the first, so one read without lengths is written with
    // them.
    EXPECT_EQ(WriteComponent(*Form), stored) << file;
  }
}

}  // namespace
}  // namespace lumora::test
