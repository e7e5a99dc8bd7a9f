// What the IDE writes into nearly every form file: its bookkeeping, the properties that are only
// stored, and what the host refuses.

#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/text.h"
#include "host/ui/form.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using namespace host;
using testing::HasSubstr;
using testing::Not;

/// A form class with handlers for the events that are only stored.
class THandlersForm : public TForm {
  // Brings in the declaration of Class, which is defined below the class.
  LU_CLASS
 private:
  // One empty method stands behind all the handler names. The tests look at the names that are
  // read and written, and do not raise the events.
  void Handle(TObject* /*sender*/) {}
};

// Publishes the names that the form texts give as handlers, as in OnDragDrop = Dropped. A test
// that uses a new handler name needs an entry here.
const TClassInfo& THandlersForm::Class() {
  using Self = THandlersForm;
  // Built on the first call and kept until the program ends, so the reference returned stays
  // valid.
  static const auto info =
      DescribeClass<Self, TForm>(L"THandlersForm", {
                                                       Method(L"Popped", &Self::Handle),
                                                       Method(L"Dropped", &Self::Handle),
                                                       Method(L"Ended", &Self::Handle),
                                                       Method(L"Gestured", &Self::Handle),
                                                       Method(L"Docking", &Self::Handle),
                                                       Method(L"DockDropped", &Self::Handle),
                                                       Method(L"SiteInfo", &Self::Handle),
                                                       Method(L"Undocked", &Self::Handle),
                                                       Method(L"Placed", &Self::Handle),
                                                       Method(L"Resizing", &Self::Handle),
                                                   });
  return info;
}

/// A form that holds one object of `type`, with `lines` among its properties.
std::string FormWith(std::string_view type, std::string_view lines) {
  return "object Form1: THandlersForm\n  object Subject: " + std::string(type) + "\n" +
         std::string(lines) + "  end\nend\n";
}

/// Reads `text` into a new form, and gives what that form writes.
std::string ReadAndWrite(const std::string& text) {
  // The form is a THandlersForm whatever class the text names, and is gone when the function
  // returns. A second call therefore starts from a fresh form and shows what the text alone
  // carries.
  const TOwned form = CreateOwned<THandlersForm>();
  ReadComponent(*form, text);
  return WriteComponent(*form);
}

// DesignSize stands both on the form and on a panel, and the Explicit properties both on a panel
// and on a label, so the dropping is tried at more than one depth.
TEST(FormFileProperties, TheDesignersBookkeepingIsReadAndDroppedButOldCreateOrderIsKept) {
  const std::string text = R"(object Form1: TForm
  Left = 0
  Top = 0
  Caption = 'Form1'
  ClientHeight = 200
  ClientWidth = 300
  OldCreateOrder = True
  DesignSize = (
    300
    200)
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 284
    Height = 41
    Anchors = [akLeft, akTop, akRight]
    DesignSize = (
      284
      41)
    ExplicitLeft = 4
    ExplicitTop = 6
    ExplicitWidth = 200
    ExplicitHeight = 30
    object Label1: TLabel
      Left = 200
      Top = 8
      Width = 31
      Height = 13
      Anchors = [akTop, akRight]
      ExplicitLeft = 150
    end
  end
end
)";
  const std::string written = ReadAndWrite(text);
  EXPECT_THAT(written, HasSubstr("  OldCreateOrder = True\n"));
  // Six spaces is the depth of a property of Label1, which lies in a panel in the form. The value
  // is that of Left; the ExplicitLeft of 150 has not taken its place.
  EXPECT_THAT(written, HasSubstr("      Left = 200\n"));
  EXPECT_THAT(written, Not(HasSubstr("DesignSize")));
  EXPECT_THAT(written, Not(HasSubstr("Explicit")));
  // What was written once must come out unchanged when it is read and written again.
  EXPECT_EQ(ReadAndWrite(written), written);
}

TEST(FormFileProperties, StoredOnlyPropertiesArePublishedWhereTheClassLibraryHasThem) {
  // The lines are grouped by the classes that share them: these go to every control below, the
  // next two groups only to some.
  const std::string drag =
      "    DragCursor = crHandPoint\n    DragKind = dkDock\n    DragMode = dmAutomatic\n"
      "    Touch.InteractiveGestures = [igPan]\n    OnContextPopup = Popped\n"
      "    OnDragDrop = Dropped\n    OnEndDrag = Ended\n    OnGesture = Gestured\n"
      "    OnStartDock = Docking\n";
  const std::string look = "    Ctl3D = False\n    ParentCtl3D = False\n";
  const std::string site =
      "    DockSite = True\n    OnDockDrop = DockDropped\n"
      "    OnGetSiteInfo = SiteInfo\n    OnUnDock = Undocked\n"
      "    OnAlignPosition = Placed\n";
  // Each control gets just the groups its class publishes, so TPanel is tried with all three and
  // OnCanResize, while TButton is tried with the first alone. A line the class lacks would be
  // refused with an exception, as the later tests show.
  const std::pair<std::string_view, std::string> cases[] = {
      {"TEdit", drag + look},
      {"TMemo", drag + look},
      {"TButton", drag},
      {"TBitBtn", drag},
      {"TListBox", drag + look},
      {"TComboBox", drag + look},
      {"TComboBoxEx", drag},
      {"TListView", drag},
      {"TTreeView", drag},
      {"TScrollBar", drag + look},
      {"TLabel", drag},
      {"TImage", drag},
      {"TPaintBox", drag},
      {"TShape", drag},
      {"TGroupBox", drag + look + site},
      {"TPanel", drag + look + site + "    OnCanResize = Resizing\n"},
      {"TScrollBox", drag + look + site + "    OnCanResize = Resizing\n"},
  };
  for (const auto& [type, lines] : cases) {
    const std::string written = ReadAndWrite(FormWith(type, lines));
    std::istringstream expected(lines);
    // Looked for line by line, so the writer is free to choose the order of the properties. The
    // line end in the pattern keeps a value from matching as the start of a longer one.
    for (std::string line; std::getline(expected, line);) {
      EXPECT_THAT(written, HasSubstr(line + "\n")) << type;
    }
    EXPECT_EQ(ReadAndWrite(written), written) << type;
  }

  const std::string form =
      "object Form1: THandlersForm\n  Ctl3D = False\n  DockSite = True\n  DragKind = dkDock\n"
      "  PopupMenu = Form1\n  ShowHint = True\n  OnCanResize = Resizing\n"
      "  OnContextPopup = Popped\n  OnGetSiteInfo = SiteInfo\nend\n";
  // Compares one pass with two passes, which asks that the writing is settled after the first. The
  // next line then looks for one of the properties by name.
  EXPECT_EQ(ReadAndWrite(form), ReadAndWrite(ReadAndWrite(form)));
  EXPECT_THAT(ReadAndWrite(form), HasSubstr("  OnGetSiteInfo = SiteInfo\n"));
}

// The values are tried on a published property and have to come back under the same identifier,
// not as a number or a neighbouring value.
TEST(FormFileProperties, TheHostsEnumerationsTakeEveryValueOfTheClassLibrary) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"TPanel", "Align = alCustom"},
      {"TPanel", "BevelOuter = bvSpace"},
      {"TPanel", "Color = clMoneyGreen"},
      {"TPanel", "Color = clMenuHighlight"},
      {"TPanel", "Cursor = crHSplit"},
      {"TPanel", "Cursor = crSQLWait"},
      {"TButton", "ModalResult = mrYesToAll"},
      {"TBitBtn", "Kind = bkClose"},
      {"TBitBtn", "Kind = bkAll"},
      {"TShape", "Pen.Style = psAlternate"},
  };
  for (const auto& [type, line] : cases) {
    const std::string written = ReadAndWrite(FormWith(type, "    " + std::string(line) + "\n"));
    EXPECT_THAT(written, HasSubstr("    " + std::string(line) + "\n"));
  }
  for (const std::string_view line :
       {"Position = poDefault", "Position = poDefaultPosOnly", "Position = poDefaultSizeOnly",
        "Position = poDesktopCenter", "Position = poMainFormCenter", "Position = poOwnerFormCenter",
        "BorderStyle = bsToolWindow", "BorderStyle = bsSizeToolWin"}) {
    // These belong to the form itself, so they are written without FormWith and stand two spaces
    // in, not four.
    const std::string written =
        ReadAndWrite("object Form1: THandlersForm\n  " + std::string(line) + "\nend\n");
    EXPECT_THAT(written, HasSubstr("  " + std::string(line) + "\n"));
  }
  // A control's frame is none or single, as in the class library.
  for (const std::string_view type : {"TEdit", "TScrollBox"}) {
    // The form above accepts bsToolWindow for its BorderStyle, but the property of a control has a
    // type of its own, TBorderStyle. The message has to name that type.
    try {
      ReadAndWrite(FormWith(type, "    BorderStyle = bsToolWindow\n"));
      // Reached only when nothing was raised. The exception is caught by hand here and in the
      // tests below because its message is compared, which EXPECT_THROW alone does not do.
      ADD_FAILURE() << type;
    } catch (const EFormFileError& error) {
      EXPECT_EQ(error.GetMessage(),
                L"Line 3: BorderStyle takes no bsToolWindow, which is not a value of TBorderStyle");
    }
  }
}

TEST(FormFileProperties, WhatTheHostDoesNotModelIsRefusedWithItsLine) {
  // For a name with a dot the message gives the part before it: Margins.Left is refused as
  // Margins. DockSite and OnCanResize are refused here although the panel takes them, so the
  // refusal goes by class and not by name alone.
  const std::tuple<std::string_view, std::string_view, std::wstring_view> cases[] = {
      {"TButton", "Images = Form1", L"TButton has no property Images"},
      {"TButton", "Action = Form1", L"TButton has no property Action"},
      {"TPanel", "Margins.Left = 4", L"TPanel has no property Margins"},
      {"TTreeView", "ReadOnly = True", L"TTreeView has no property ReadOnly"},
      {"TPanel", "BorderSpacing.Around = 6", L"TPanel has no property BorderSpacing"},
      {"TEdit", "AnchorSideLeft.Control = Form1", L"TEdit has no property AnchorSideLeft"},
      {"TGroupBox", "ChildSizing.LeftRightSpacing = 6", L"TGroupBox has no property ChildSizing"},
      {"TLabel", "DockSite = True", L"TLabel has no property DockSite"},
      {"TEdit", "OnCanResize = Resizing", L"TEdit has no property OnCanResize"},
  };
  for (const auto& [type, line, message] : cases) {
    try {
      // The accepted Left = 1 stands before the refused line, so the number 4 has to be that of
      // the property itself and not that of the object or of its first property.
      ReadAndWrite(FormWith(type, "    Left = 1\n    " + std::string(line) + "\n"));
      ADD_FAILURE() << line;
    } catch (const EFormFileError& error) {
      EXPECT_EQ(error.GetMessage(), L"Line 4: " + std::wstring(message));
    }
  }
  try {
    ReadAndWrite("object Form1: THandlersForm\n  BorderIcons = [biSystemMenu]\nend\n");
    ADD_FAILURE() << "BorderIcons";
  } catch (const EFormFileError& error) {
    EXPECT_EQ(error.GetMessage(), L"Line 2: THandlersForm has no property BorderIcons");
  }
}

TEST(FormFileProperties, ComponentsMayHaveNamesInAnyScript) {
  const std::string written = ReadAndWrite(
      "object Form1: THandlersForm\n  object Bouton\xC3\xA9: TButton\n    Caption = 'x'\n  "
      "end\nend\n");
  EXPECT_THAT(written, HasSubstr("  object Bouton\xC3\xA9: TButton\n"));
  EXPECT_EQ(ReadAndWrite(written), written);
  // ReadAndWrite gives only text, so a form is read once more to find the component by its wide
  // name.
  const TOwned form = CreateOwned<THandlersForm>();
  ReadComponent(*form, written);
  EXPECT_NE(form->FindComponent(L"Bouton\u00E9"), nullptr);
  EXPECT_THROW(form->SetName(L"\u00D7"), EComponentError);
}

// Written, such a control would go to the form, and read back differently.
TEST(FormFileProperties, AControlInsideAComponentThatHoldsNoControlsIsRefusedWithItsLine) {
  // A label is a control and a timer is not, and neither may hold one. The line reported is 3,
  // where the inner object begins.
  for (const std::string_view holder : {"TLabel", "TTimer"}) {
    try {
      ReadAndWrite(FormWith(holder, "    object Inner: TButton\n    end\n"));
      ADD_FAILURE() << holder;
    } catch (const EFormFileError& error) {
      EXPECT_EQ(error.GetMessage(), L"Line 3: A TButton cannot lie inside a " + FromUtf8(holder) +
                                        L", which holds no controls");
    }
  }
  // Other components may lie anywhere, as in the IDE; they are written inside the form.
  const std::string written =
      ReadAndWrite(FormWith("TPanel", "    object Inner: TTimer\n    end\n"));
  // Two spaces after the line end mean that the timer is written beside Subject. Inside it there
  // would be four, and the line end in the pattern rules that out.
  EXPECT_THAT(written, HasSubstr("\n  object Inner: TTimer\n"));
}

TEST(FormFileProperties, AValueThatThePropertyCannotTakeIsRefusedWithItsName) {
  // The first five values have the wrong kind or name an unknown element. The two integers are too
  // large for a signed 64-bit number, 1e999 is beyond a double, and 3.5E38 is just beyond a
  // single, whose largest value is about 3.4E38. For Font.Height the message names the last part,
  // Height, unlike the refusal of an unknown property.
  const std::pair<std::string_view, std::wstring_view> values[] = {
      {"Caption = 12", L"Caption takes a string"},
      {"Anchors = akLeft", L"Anchors takes a set"},
      {"Anchors = [akLeft, akMiddle]",
       L"Anchors takes no akMiddle, which is not a value of TAnchorKind"},
      {"OnClick = 'Clicked'", L"OnClick takes a handler's name"},
      {"PopupMenu = 3", L"PopupMenu takes a component's name"},
      {"Left = 99999999999999999999", L"Left takes no 99999999999999999999, which is too large"},
      {"Left = -$FFFFFFFFFFFFFFFFF", L"Left takes no -$FFFFFFFFFFFFFFFFF, which is too large"},
      {"Font.Height = 1e999", L"Height takes no 1e999, which is out of range"},
      {"Font.Height = -3.5E38s", L"Height takes no -3.5E38s, which is out of range"},
  };
  for (const auto& [line, message] : values) {
    try {
      ReadAndWrite(FormWith("TButton", "    Left = 1\n    " + std::string(line) + "\n"));
      ADD_FAILURE() << line;
    } catch (const EFormFileError& error) {
      EXPECT_EQ(error.GetMessage(), L"Line 4: " + std::wstring(message));
    }
  }
  try {
    ReadAndWrite("object Form1: THandlersForm\n  ClientWidth = 'wide'\nend\n");
    ADD_FAILURE() << "ClientWidth";
  } catch (const EFormFileError& error) {
    EXPECT_EQ(error.GetMessage(), L"Line 2: ClientWidth takes a number or an identifier");
  }
}

}  // namespace
}  // namespace lumora::test
