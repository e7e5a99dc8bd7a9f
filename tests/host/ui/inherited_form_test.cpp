// A form class that derives from another, each with a form file among the program's resources.

#include <algorithm>
#include <cstring>

#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/text.h"
#include "host/graphics/bitmap.h"
#include "host/ui/screen.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/image.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/list_view.h"
#include "host/ui/standard/memo.h"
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

/// The first of a chain of three form classes, each with a form file. Its constructor makes two
/// buttons that have no names.
class TChainBase : public TForm {
  LU_CLASS
 public:
  TChainBase() {
    for (const wchar_t* const caption : {L"First", L"Second"}) {
      auto* const button = Create<TButton>(this);
      button->SetParent(this);
      button->SetCaption(caption);
    }
  }

  TButton& Unnamed(int place) const { return dynamic_cast<TButton&>(*GetComponents().at(place)); }

  TWeak<TPanel> Bar;
  TWeak<TButton> Apply;
  TWeak<TPanel> Body;
  TWeak<TEdit> NameEdit;
  TWeak<TMemo> Notes;
  TWeak<TListView> List;

 private:
  void FormCreate(TObject* /*sender*/) {}
  void ApplyClick(TObject* /*sender*/) {}
};

const TClassInfo& TChainBase::Class() {
  using Self = TChainBase;
  static const auto info =
      DescribeClass<Self, TForm>(L"TChainBase", {
                                                    Field(L"Bar", &Self::Bar),
                                                    Field(L"Apply", &Self::Apply),
                                                    Field(L"Body", &Self::Body),
                                                    Field(L"NameEdit", &Self::NameEdit),
                                                    Field(L"Notes", &Self::Notes),
                                                    Field(L"List", &Self::List),
                                                    Method(L"FormCreate", &Self::FormCreate),
                                                    Method(L"ApplyClick", &Self::ApplyClick),
                                                });
  return info;
}

class TChainMiddle : public TChainBase {
  LU_CLASS
 public:
  TWeak<TButton> Close;

  void CloseClick(TObject* /*sender*/) {}
};

const TClassInfo& TChainMiddle::Class() {
  static const auto info = DescribeClass<TChainMiddle, TChainBase>(
      L"TChainMiddle", {
                           Field(L"Close", &TChainMiddle::Close),
                           Method(L"CloseClick", &TChainMiddle::CloseClick),
                       });
  return info;
}

class TChainLeaf : public TChainMiddle {
  LU_CLASS
 public:
  TWeak<TLabel> Remark;
};

const TClassInfo& TChainLeaf::Class() {
  static const auto info = DescribeClass<TChainLeaf, TChainMiddle>(
      L"TChainLeaf", {Field(L"Remark", &TChainLeaf::Remark)});
  return info;
}

/// Its class gives it an image with a picture, and no form file.
class TLogoForm : public TForm {
  LU_CLASS
 public:
  TLogoForm() {
    Logo = Create<TImage>(this);
    Logo->SetName(L"Logo");
    Logo->SetParent(this);
    Logo->GetPicture().Assign(TBitmap(3, 2));
  }

  TWeak<TImage> Logo;
};

const TClassInfo& TLogoForm::Class() {
  static const auto info =
      DescribeClass<TLogoForm, TForm>(L"TLogoForm", {Field(L"Logo", &TLogoForm::Logo)});
  return info;
}

/// Notes the data that an object defines beside its properties.
class TDataNotes final : public TFiler {
 public:
  TDataNotes(std::wstring path, std::vector<std::wstring>& out)
      : FPath(std::move(path)), FOut(out) {}

  void DefineInteger(const TStoredData<int>& data) override {
    Note(data, [](int value) { return std::to_wstring(value); });
  }
  void DefineStrings(const TStoredData<TLines>& data) override {
    Note(data, [](const TLines& lines) { return Join(lines); });
  }
  void DefineBinary(const TStoredData<TBytes>& data) override {
    Note(data, [](const TBytes& bytes) { return std::to_wstring(bytes.size()) + L" bytes"; });
  }

 private:
  static std::wstring Join(const TLines& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += line + L'|';
    return text;
  }

  template <class T, class Show>
  void Note(const TStoredData<T>& data, Show show) {
    FOut.push_back(FPath + std::wstring(data.Name) + L" = " +
                   (data.HasData ? show(data.Write()) : L"none"));
  }

  std::wstring FPath;
  std::vector<std::wstring>& FOut;
};

std::wstring Shown(const TPropertyValue& value) {
  if (const auto* const number = std::get_if<std::int64_t>(&value)) return std::to_wstring(*number);
  if (const auto* const real = std::get_if<double>(&value)) return std::to_wstring(*real);
  if (const auto* const text = std::get_if<std::wstring>(&value)) return L"'" + *text + L"'";
  if (const auto* const event = std::get_if<TEventBase>(&value)) {
    return *event ? L"handler " + std::wstring(event->GetHandlerName()) : L"no handler";
  }
  const auto* const component = dynamic_cast<TComponent*>(std::get<TPersistent*>(value));
  return component ? L"-> " + component->GetName() : L"-> none";
}

/// Every published value of `object`, of its parts and items, and its data.
void NoteValues(TPersistent& object, const std::wstring& path, std::vector<std::wstring>& out) {
  for (const TProperty& property : object.ClassType().GetProperties()) {
    const std::wstring name = path + std::wstring(property.Name);
    const TPropertyValue value = property.Get(object);
    if (property.Kind != TPropertyKind::SubObject) {
      out.push_back(name + L" = " + Shown(value));
      continue;
    }
    TPersistent& part = *std::get<TPersistent*>(value);
    if (auto* const collection = dynamic_cast<TCollection*>(&part)) {
      for (int i = 0; i < collection->GetCount(); ++i) {
        NoteValues(collection->GetItem(i), name + Format(L"[%d].", i), out);
      }
    }
    NoteValues(part, name + L'.', out);
  }
  TDataNotes data(path, out);
  object.DefineProperties(data);
}

/// The control, its values, and its children in their order, as the lines of a text.
void NoteTree(TControl& control, const std::wstring& indent, std::vector<std::wstring>& out) {
  out.push_back(indent + control.GetName() + L": " + std::wstring(control.ClassName()));
  NoteValues(control, indent + L"  ", out);
  if (const auto* const parent = dynamic_cast<TWinControl*>(&control)) {
    for (TControl* const child : parent->GetControls()) NoteTree(*child, indent + L"    ", out);
  }
}

/// The form as lines of text, for a test to compare.
std::string Snapshot(TForm& form) {
  std::vector<std::wstring> lines;
  NoteTree(form, {}, lines);
  // What the class made comes first, in the order made; a reading makes the rest in its order.
  const std::vector<TComponent*>& components = form.GetComponents();
  const auto added = std::ranges::find_if(components, [](const TComponent* component) {
    return !component->GetComponentState().Contains(csInherited);
  });
  std::vector<std::wstring> owned;
  for (auto component = components.begin(); component != components.end(); ++component) {
    owned.push_back(L"owns " + (*component)->GetName() + L": " +
                    std::wstring((*component)->ClassName()));
  }
  std::sort(owned.begin() + (added - components.begin()), owned.end());
  lines.insert(lines.end(), owned.begin(), owned.end());
  std::string text;
  for (const std::wstring& line : lines) text += ToUtf8(line) + '\n';
  return text;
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

TEST_F(InheritedForm, ADerivedFormIsWrittenAsWhatDiffersFromItsClass) {
  const TOwned leaf(Create<TChainLeaf>(nullptr));
  // Each class has had its file read, into what the ones before it made.
  EXPECT_EQ(leaf->Apply->GetCaption(), L"Go");
  EXPECT_EQ(leaf->Close->GetCaption(), L"Done");
  EXPECT_EQ(leaf->Notes->GetLines().GetText(), L"From the middle\r\n");
  EXPECT_EQ(leaf->Unnamed(1).GetCaption(), L"Second");
  // As its class makes it, a form has nothing to write but what it holds.
  EXPECT_EQ(WriteComponent(*leaf), R"(inherited ChainLeaf: TChainLeaf
  inherited TButton [0]
  end
  inherited TButton [1]
  end
  inherited Bar: TPanel
    inherited Apply: TButton
    end
    inherited Close: TButton
    end
  end
  inherited Body: TPanel
    inherited Remark: TLabel
    end
    inherited NameEdit: TEdit
    end
    inherited Notes: TMemo
    end
    inherited List: TListView
    end
  end
end
)");

  // Changed:
  leaf->Apply->SetCaption(L"Run");
  leaf->NameEdit->SetText(L"Ann");
  leaf->List->GetColumns().GetItem(0).SetWidth(90);
  leaf->Unnamed(1).SetCaption(L"Changed");
  // set back to the defaults of their properties, where the class set them otherwise:
  leaf->SetCaption(L"");
  leaf->Bar->SetAlign(alNone);
  leaf->Apply->SetAnchors({akLeft, akTop});
  leaf->Apply->OnClick = nullptr;
  leaf->Apply->PopupMenu = nullptr;
  leaf->Close->SetCaption(L"");
  leaf->NameEdit->Hint.clear();
  leaf->NameEdit->ShowHint = false;
  leaf->Notes->GetLines().Clear();
  // moved:
  leaf->NameEdit->SetParent(leaf->Bar);
  leaf->Unnamed(1).SetParent(leaf->Body);
  // and added, with a name and without one.
  auto* const added = Create<TButton>(leaf.Get());
  added->SetName(L"Added");
  added->SetParent(leaf->Body);
  added->OnClick = {leaf.Get(), &TChainMiddle::CloseClick, L"CloseClick"};
  auto* const unnamed = Create<TLabel>(leaf.Get());
  unnamed->SetParent(leaf->Bar);
  unnamed->SetCaption(L"No name");

  const std::string written = WriteComponent(*leaf);
  const TOwned copy(Create<TChainLeaf>(nullptr));
  ReadComponent(*copy, written);
  EXPECT_EQ(WriteComponent(*copy), written);
  EXPECT_EQ(Snapshot(*copy), Snapshot(*leaf)) << written;
}

TEST_F(InheritedForm, DataThatItsClassGivesAndItHasNotAreWrittenAsNone) {
  const TOwned form(Create<TLogoForm>(nullptr));
  form->Logo->GetPicture().Clear();
  const std::string written = WriteComponent(*form);
  EXPECT_NE(written.find("\n    Picture.Data = {}\n"), std::string::npos) << written;
  const TOwned copy(Create<TLogoForm>(nullptr));
  ReadComponent(*copy, written);
  EXPECT_TRUE(copy->Logo->GetPicture().IsEmpty());
}

TEST_F(InheritedForm, AComponentThatItsClassMakesKeepsItsName) {
  const std::pair<const wchar_t*, const wchar_t*> renamings[] = {
      {L"Renamed", L"TChainLeaf makes no TButton named Renamed"},
      {L"", L"TChainLeaf makes no unnamed TButton at place 8"},
  };
  for (const auto& [name, message] : renamings) {
    const TOwned leaf(Create<TChainLeaf>(nullptr));
    leaf->Close->SetName(name);
    try {
      WriteComponent(*leaf);
      ADD_FAILURE() << "Written under a name that the class does not give";
    } catch (const EWriteError& error) {
      EXPECT_EQ(error.GetMessage(), std::wstring(message) +
                                        L": the components that a form's class makes keep their "
                                        L"names");
    }
  }
}

TEST_F(InheritedForm, AnUnnamedComponentOfItsClassKeepsItsPlaceWhenOnesBeforeItGo) {
  const TOwned leaf(Create<TChainLeaf>(nullptr));
  leaf->Unnamed(0).Free();
  TButton& second = leaf->Unnamed(0);
  second.SetCaption(L"Changed");
  const std::string written = WriteComponent(*leaf);
  EXPECT_THAT(written, testing::HasSubstr("\n  inherited TButton [1]\n"));
  EXPECT_THAT(written, testing::Not(testing::HasSubstr("[0]")));
  const TOwned copy(Create<TChainLeaf>(nullptr));
  ReadComponent(*copy, written);
  EXPECT_EQ(copy->Unnamed(0).GetCaption(), L"First");
  EXPECT_EQ(copy->Unnamed(1).GetCaption(), L"Changed");
  // The text reads back into the form that it was written from, too.
  second.SetCaption(L"Second");
  ReadComponent(*leaf, written);
  EXPECT_EQ(second.GetCaption(), L"Changed");
}

TEST_F(InheritedForm, AnUnnamedInheritedComponentIsTheOneAtItsPlace) {
  const TOwned leaf(Create<TChainLeaf>(nullptr));
  ReadComponent(*leaf,
                "inherited ChainLeaf: TChainLeaf\n  inherited TButton [1]\n"
                "    Caption = 'Read'\n  end\nend\n");
  EXPECT_EQ(leaf->Unnamed(1).GetCaption(), L"Read");
  EXPECT_EQ(leaf->Unnamed(0).GetCaption(), L"First");
  // The place of a named one, or of none, is refused.
  for (const auto& [place, message] :
       {std::pair("[2]", L"Line 2: Inherited component TButton [2] not found"),
        std::pair("[99]", L"Line 2: Inherited component TButton [99] not found"),
        std::pair("", L"Line 2: An inherited component needs a name or a place")}) {
    try {
      ReadComponent(*leaf, "inherited ChainLeaf: TChainLeaf\n  inherited TButton " +
                               std::string(place) + "\n  end\nend\n");
      ADD_FAILURE() << place;
    } catch (const EFormFileError& error) {
      EXPECT_EQ(error.GetMessage(), message);
    }
  }
  EXPECT_EQ(leaf->GetComponents().size(), 10U);
}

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
