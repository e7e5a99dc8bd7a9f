/*
 * Provides a form filled with varied controls, and a check that compares the capture of part of a
 * control with the screen. The controls are created by the member initialisers, and the
 * constructor then fills them and nests more inside. CapturesAsShown reads real screen pixels, so
 * the form has to be showing first; ShowScrolled does that and moves the scroll box as well.
 */
#pragma once

#include <string>

#include "engine/lu_grab.h"
#include "engine/lu_utils/control_geometry.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/combo_box_ex.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/list_view.h"
#include "host/ui/standard/memo.h"
#include "host/ui/standard/panel.h"
#include "host/ui/standard/scroll_bar.h"
#include "host/ui/standard/scroll_box.h"
#include "host/ui/standard/tree_view.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {

inline TScreenshot PixelsOf(const TBitmap& bitmap) {
  return {bitmap.GetCanvas().GetHandle(), {0, 0, bitmap.GetWidth(), bitmap.GetHeight()}};
}

/// Whether the capture of a part of a windowed control is what the screen shows there.
inline testing::AssertionResult CapturesAsShown(TWinControl& control, const TRect& part) {
  // The negated client origin is the window's own corner in client coordinates, so part counts
  // from the outer edge, borders included.
  const TPoint corner = control.ClientToScreen(-GetClientOrigin(control));
  const TScreenshot shown = CaptureScreen(part.Moved(corner));
  const TScreenshot captured = PixelsOf(*GrabToBitmap(&control, part));
  return SameImage(captured, shown);
}

/// A form, not yet shown, with one of each control that is captured in a way of its own.
class TCaptureForm : public TFormFixture {
 protected:
  TCaptureForm() {
    Form->SetClientWidth(560);
    Form->SetClientHeight(360);
    Form->SetActiveControl(Button);  // A caret would blink.
    Button->SetCaption(L"Button");
    Edit->SetText(L"An edit");
    Add<TLabel>(Bounds(430, 12, 100, 20))->SetCaption(L"On the form");
    Memo->SetScrollBars(ssBoth);
    FillLists();
    FillContainers();
  }

  /// Shows the form, with the scroll box scrolled both ways.
  void ShowScrolled() {
    ShowForm();
    // The edit on the sheet starts at (15, 15) in the box and moves to (-15, -10), so its left and
    // top are cut off and a piece stays visible.
    ScrollBox->SetScrollPosition({30, 25});
    Pump();
  }

  TButton* Button = Add<TButton>(Bounds(430, 320, 100, 26));
  TEdit* Edit = Add<TEdit>(Bounds(10, 10, 130, 24));
  TComboBox* ComboBox = Add<TComboBox>(Bounds(150, 10, 130, 24));
  TComboBoxEx* ComboBoxEx = Add<TComboBoxEx>(Bounds(290, 10, 130, 24));
  TMemo* Memo = Add<TMemo>(Bounds(10, 50, 130, 120));
  TListBox* ListBox = Add<TListBox>(Bounds(150, 50, 130, 120));
  TListView* ListView = Add<TListView>(Bounds(290, 50, 130, 120));
  TTreeView* TreeView = Add<TTreeView>(Bounds(430, 50, 120, 120));
  TScrollBox* ScrollBox = Add<TScrollBox>(Bounds(10, 180, 180, 130));
  TPanel* Outer = Add<TPanel>(Bounds(200, 180, 220, 130));
  // Has to be declared after Outer, its parent, since members are initialised in order. Its right
  // edge, 90 + 180 = 270, passes the 220 of Outer.
  TPanel* Inner = Add<TPanel>(Bounds(90, 40, 180, 70), Outer);
  // Gets no items, unlike ListBox.
  TListBox* EmptyListBox = Add<TListBox>(Bounds(430, 180, 120, 60));
  TScrollBar* ScrollBar = Add<TScrollBar>(Bounds(10, 324, 180, 17));

 private:
  void FillLists() {
    for (const wchar_t* const caption : {L"Name", L"Size"}) {
      TListColumn& column = *ListView->GetColumns().Add();
      column.SetCaption(caption);
      // Two columns of 80 are wider than the list view's 130.
      column.SetWidth(80);
    }
    TTreeNode& root = TreeView->AddChild(nullptr, L"Root");
    for (int i = 0; i < 14; ++i) {
      const std::wstring text = L"Line " + std::to_wstring(i);
      Memo->GetLines().Add(text);
      ListView->AddRow({text, L"12"});
      TreeView->AddChild(&root, text);
      for (TStrings* const items :
           {&ListBox->GetItems(), &ComboBox->GetItems(), &ComboBoxEx->GetItems()}) {
        items->Add(text);
      }
    }
    // Comes after the loop, as a tree node without children has nothing to expand.
    root.Expand();
    ListBox->SetItemIndex(2);
    ComboBox->SetItemIndex(3);
    ComboBoxEx->SetItemIndex(4);
  }

  // The children reach beyond their parents, and the last beyond its grandparent.
  void FillContainers() {
    TPanel* const sheet = Add<TPanel>(Bounds(10, 10, 260, 200), ScrollBox);
    sheet->SetColor(clYellow);
    Add<TEdit>(Bounds(5, 5, 100, 24), sheet)->SetText(L"Scrolled away");
    Add<TLabel>(Bounds(8, 8, 100, 20), Outer)->SetCaption(L"On a panel");
    Inner->SetColor(clAqua);
    Inner->SetCaption(L"Inner");
    // Its bottom, 54 + 24 = 78, passes Inner's height of 70, and its right edge, 90 + 60 + 100 =
    // 250 within Outer, passes the width of 220.
    Add<TEdit>(Bounds(60, 54, 100, 24), Inner)->SetText(L"Cut off twice");
  }
};

}  // namespace lumora::test
