// A form class that derives from another, each with a form file among the program's resources.

#include <algorithm>
#include <cstring>

#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/text.h"
#include "host/ui/screen.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/panel.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using namespace host;
using testing::ElementsAre;

class TBaseDialog : public TForm {
  LU_CLASS
 public:
  TWeak<TPanel> Buttons;
  TWeak<TButton> OkButton;
  std::vector<std::wstring> Events;

 private:
  void FormCreate(TObject* /*sender*/) { Events.push_back(L"created " + GetCaption()); }
};

const TClassInfo& TBaseDialog::Class() {
  static const auto info = DescribeClass<TBaseDialog, TForm>(
      L"TBaseDialog", {
                          Field(L"Buttons", &TBaseDialog::Buttons),
                          Field(L"OkButton", &TBaseDialog::OkButton),
                          Method(L"FormCreate", &TBaseDialog::FormCreate),
                      });
  return info;
}

class TNameDialog : public TBaseDialog {
  LU_CLASS
 public:
  TWeak<TButton> CancelButton;
  TWeak<TEdit> NameEdit;
};

const TClassInfo& TNameDialog::Class() {
  static const auto info = DescribeClass<TNameDialog, TBaseDialog>(
      L"TNameDialog", {
                          Field(L"CancelButton", &TNameDialog::CancelButton),
                          Field(L"NameEdit", &TNameDialog::NameEdit),
                      });
  return info;
}

/// Its file names a component that its ancestor does not make.
class TLostDialog : public TBaseDialog {
  LU_CLASS
};

const TClassInfo& TLostDialog::Class() {
  static const auto info = DescribeClass<TLostDialog, TBaseDialog>(L"TLostDialog");
  return info;
}

/// Its file has a fault, which the form file of a class derived from it shares.
class TMiddleDialog : public TBaseDialog {
  LU_CLASS
};

const TClassInfo& TMiddleDialog::Class() {
  static const auto info = DescribeClass<TMiddleDialog, TBaseDialog>(L"TMiddleDialog");
  return info;
}

class TLeafDialog : public TMiddleDialog {
  LU_CLASS
};

const TClassInfo& TLeafDialog::Class() {
  static const auto info = DescribeClass<TLeafDialog, TMiddleDialog>(L"TLeafDialog");
  return info;
}

/// Its file cannot be parsed.
class TBrokenDialog : public TBaseDialog {
  LU_CLASS
};

const TClassInfo& TBrokenDialog::Class() {
  static const auto info = DescribeClass<TBrokenDialog, TBaseDialog>(L"TBrokenDialog");
  return info;
}

using InheritedForm = TFormFixture;

TEST_F(InheritedForm, ReadsItsAncestorsFileThenItsOwn) {
  const TOwned base(Create<TBaseDialog>(nullptr));
  EXPECT_EQ(base->OkButton->GetCaption(), L"OK");
  EXPECT_THAT(base->Events, ElementsAre(L"created Dialog"));

  const TOwned dialog(Create<TNameDialog>(nullptr));
  EXPECT_EQ(dialog->GetName(), L"NameDialog");
  EXPECT_THAT(dialog->Events, ElementsAre(L"created Name"));
  ASSERT_TRUE(dialog->OkButton && dialog->CancelButton && dialog->NameEdit);
  EXPECT_EQ(dialog->OkButton->GetCaption(), L"Save");
  EXPECT_EQ(dialog->OkButton->GetParent(), dialog->Buttons.Get());
  EXPECT_EQ(dialog->CancelButton->GetParent(), dialog->Buttons.Get());
  EXPECT_EQ(dialog->GetComponents().size(), 4U);
  EXPECT_EQ(dialog->GetClientRect(), (TRect{0, 0, 400, 120}));
  EXPECT_EQ(dialog->OkButton->GetBoundsRect(), Bounds(310, 8, 80, 25));

  // The anchors hold from the size that the files gave.
  dialog->SetClientWidth(500);
  EXPECT_EQ(dialog->OkButton->GetLeft(), 410);
  EXPECT_EQ(dialog->CancelButton->GetLeft(), 320);
}

TEST_F(InheritedForm, IsWrittenAsInheritedAndReadBackAlike) {
  const TOwned dialog(Create<TNameDialog>(nullptr));
  auto* const extra = Create<TButton>(dialog.Get());
  extra->SetName(L"Extra");
  extra->SetParent(dialog->Buttons);
  dialog->OkButton->SetCaption(L"Keep");

  const std::string written = WriteComponent(*dialog);
  for (const char* const header :
       {"\n  inherited Buttons: TPanel\n", "\n    inherited OkButton: TButton\n",
        "\n    inherited CancelButton: TButton\n", "\n    object Extra: TButton\n",
        "\n  inherited NameEdit: TEdit\n"}) {
    EXPECT_NE(written.find(header), std::string::npos) << header;
  }
  const TOwned copy(Create<TNameDialog>(nullptr));
  ReadComponent(*copy, written);
  EXPECT_EQ(copy->OkButton->GetCaption(), L"Keep");
  EXPECT_EQ(WriteComponent(*copy), written);

  // A form of the ancestor class has not what the descendant made.
  std::string base = written;
  base.replace(base.find("TNameDialog"), std::strlen("TNameDialog"), "TBaseDialog");
  const auto line =
      1 + std::ranges::count(base.substr(0, base.find("inherited CancelButton")), '\n');
  const TOwned ancestor(Create<TBaseDialog>(nullptr));
  try {
    ReadComponent(*ancestor, base);
    ADD_FAILURE() << "Read into what is not there";
  } catch (const EFormFileError& error) {
    EXPECT_EQ(error.GetMessage(), Format(L"Line %d: Inherited component CancelButton not found",
                                         static_cast<int>(line)));
  }
  EXPECT_EQ(ancestor->GetComponents().size(), 2U);
  EXPECT_EQ(ancestor->OkButton->GetCaption(), L"OK");
}

TEST_F(InheritedForm, AFaultLeavesTheComponentsThatWereThereWhereTheyWere) {
  const TOwned dialog(Create<TNameDialog>(nullptr));
  const TWeak<TButton> ok = dialog->OkButton.Get();
  const std::string_view moved = R"(inherited NameDialog: TNameDialog
  object Box: TPanel
    inherited OkButton: TButton
      Left = 1
    end
  end
  inherited Nothing: TButton
  end
end
)";
  try {
    ReadComponent(*dialog, moved);
    ADD_FAILURE() << "Read into what is not there";
  } catch (const EFormFileError& error) {
    EXPECT_EQ(error.GetMessage(), L"Line 7: Inherited component Nothing not found");
  }
  // It has left the panel that the reading made before that went.
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->GetParent(), dialog->Buttons.Get());
  EXPECT_EQ(ok->GetLeft(), 310);
  EXPECT_FALSE(dialog->FindComponent(L"Box"));
  EXPECT_FALSE(ok->IsLoading());
}

TEST_F(InheritedForm, AFaultNamesTheClassWhoseFileHasIt) {
  const std::size_t forms = Screen().GetForms().size();
  const auto message = [](auto create) {
    try {
      create();
      return std::wstring(L"made");
    } catch (const EFormFileError& error) {
      return error.GetMessage();
    }
  };
  const std::wstring wrong = L"TMiddleDialog's form file, line 12: TButton has no property Wrong";
  EXPECT_EQ(message([] { Create<TMiddleDialog>(nullptr); }), wrong);
  EXPECT_EQ(message([] { Create<TLeafDialog>(nullptr); }), wrong);
  EXPECT_TRUE(message([] {
                Create<TBrokenDialog>(nullptr);
              }).starts_with(L"TBrokenDialog's form file, line 4: "));
  EXPECT_EQ(Screen().GetForms().size(), forms);
}

TEST_F(InheritedForm, OneThatCannotBeReadLeavesNothingBehind) {
  const auto round = [] {
    try {
      Create<TLostDialog>(nullptr);
      ADD_FAILURE() << "Made without its components";
    } catch (const EFormFileError& error) {
      EXPECT_EQ(error.GetMessage(),
                L"TLostDialog's form file, line 7: Inherited component HelpButton2 not found");
    }
    Pump();
    return std::tuple(CountGdiObjects(), CountWindows(), Screen().GetForms().size());
  };
  round();
  const auto before = round();
  for (int i = 0; i < 10; ++i) round();
  EXPECT_EQ(round(), before);
}

}  // namespace
}  // namespace lumora::test
