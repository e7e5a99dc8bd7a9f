// The designer's tour.

#include "examples/designer/main_form.h"

#include <commctrl.h>

#include <algorithm>

#include "host/core/exceptions.h"
#include "host/ui/screen.h"

namespace designer {
namespace {

using examples::TTour;

// Compares class names, so the dialogs' own types are not needed here. A form that exists but is
// hidden does not count; with no match the result is null.
TCustomForm* FindShownForm(std::wstring_view className) {
  for (TCustomForm* const form : Screen().GetForms()) {
    if (form->ClassName() == className && form->GetShowing()) return form;
  }
  return nullptr;
}

/// Waits for a dialog, takes a screenshot and closes it.
void VisitDialog(TTour& tour, std::wstring_view className, std::wstring_view screenshot) {
  TTour::Expect([&] { return FindShownForm(className) != nullptr; });
  tour.Screenshot(screenshot);
  // Held weakly, so that the last wait can tell when the form has been freed, not just hidden.
  const TWeak dialog(FindShownForm(className));
  // Posted, not sent, so that the dialog handles it in its message loop and this call returns at
  // once.
  PostMessageW(dialog->GetHandle(), WM_CLOSE, 0, 0);
  TTour::Expect([&] { return !dialog; });
}

void ClickRow(const TControl& list, const RECT& row) {
  // A point 20 pixels in from the left, halfway down: a row from 32 to 48 is clicked at 40.
  TTour::Click(list, {row.left + 20, (row.top + row.bottom) / 2});
}

}  // namespace

void TMainForm::Tour(TTour& tour) {
  const auto runFirstVerb = [this] { TTour::Click(*FVerbs->GetControls().at(0)); };
  const auto countComponents = [this] { return FDesigner.GetRoot()->GetComponents().size(); };

  TTour::Expect([this] { return GetShowing(); });
  PickComponent(L"Title:");
  // Must stay ahead of the first verb, since nothing in the tour resets the modified flag
  // afterwards.
  TTour::Expect([this] { return !FDesigner.IsModified(); });
  tour.Screenshot(L"designer");

  PickComponent(L"Viewer:");
  // Counted before the click, so that the wait below can ask for exactly one component more.
  const std::size_t count = countComponents();
  runFirstVerb();
  TTour::Expect([&] { return countComponents() == count + 1 && FDesigner.IsModified(); });
  AwaitRefresh();
  tour.Screenshot(L"new-page");

  PickComponent(L"Fade:");
  OpenProperty(L"Effect");
  VisitDialog(tour, L"TluAnimationDesignerForm", L"animation-editor");

  PickComponent(L"Animations:");
  runFirstVerb();
  VisitDialog(tour, L"TluAniListDesignerForm", L"list-designer");

  PickComponent(L"Book:");
  OpenProperty(L"Pages");
  VisitDialog(tour, L"TluNBPagesForm", L"pages-dialog");

  PickComponent(L"Pictures.PngImages[0]");
  OpenProperty(L"PngImage");
  VisitDialog(tour, L"TluPNGEditorForm", L"png-editor");

  const auto& palette = FPalette->GetControls();
  // An entry may have an icon as well as a label; the caption singles out the label.
  const auto label = std::ranges::find(palette, L"TluXLabel", &TControl::GetCaption);
  if (label == palette.end()) throw Exception(L"The palette has no TluXLabel");
  TTour::Click(**label);
  // The name is what UniqueName makes of TluXLabel: the T goes and the first free number is added.
  TTour::Expect([this] { return FDesigner.GetRoot()->FindComponent(L"luXLabel1") != nullptr; });
  AwaitRefresh();
  PickProperty(L"Caption");
  TTour::Click(*FValue);
  // Home puts the caret before the present caption, luXLabel1, so that the typed text goes in
  // front of it.
  lumora::test::PressKey(VK_HOME);
  lumora::test::TypeText(L"Hello, ");
  lumora::test::PressKey(VK_RETURN);
  // Add has selected the new component. The cast to a reference raises if that is not a control.
  const auto& added = dynamic_cast<TControl&>(*FDesigner.GetSelection());
  TTour::Expect([&] { return added.GetCaption() == L"Hello, luXLabel1"; });
  AwaitRefresh();
  tour.Screenshot(L"new-component");
}

void TMainForm::AwaitRefresh() {
  // RequestRefresh switches the timer on and Refresh switches it off, so a disabled timer means
  // that no refresh is pending.
  TTour::Expect([this] { return !FRefreshTimer->GetEnabled(); });
}

void TMainForm::PickComponent(std::wstring_view title) {
  // A pending refresh would replace FEntries and perhaps the rows, so the search waits for it.
  AwaitRefresh();
  const auto entry = std::ranges::find_if(
      FEntries, [&](const auto& e) { return e.Title.find(title) != std::wstring::npos; });
  if (entry == FEntries.end()) throw Exception(L"The form has no " + std::wstring(title));
  // Copied out now, because the refresh that follows the click refills FEntries, and the iterator
  // is no longer valid then.
  const TPersistent* const object = entry->Object;
  const auto index = static_cast<WPARAM>(entry - FEntries.begin());

  RECT row{};
  // Scrolled into view first, since the rectangle asked for next depends on the scroll position
  // and must be one the mouse can reach.
  SendMessageW(FComponentList->GetHandle(), LB_SETTOPINDEX, index, 0);
  SendMessageW(FComponentList->GetHandle(), LB_GETITEMRECT, index, AsLParam(&row));
  ClickRow(*FComponentList, row);
  TTour::Expect([&] { return FDesigner.GetSelection() == object; });
  AwaitRefresh();
}

void TMainForm::PickProperty(std::wstring_view name) {
  const int index = FProperties->IndexOf(name);
  // The list view reads from the left field which part of the row is wanted, then overwrites the
  // structure with the rectangle.
  RECT row{LVIR_BOUNDS, 0, 0, 0};
  SendMessageW(FProperties->GetHandle(), LVM_ENSUREVISIBLE, index, FALSE);
  SendMessageW(FProperties->GetHandle(), LVM_GETITEMRECT, index, AsLParam(&row));
  ClickRow(*FProperties, row);
  TTour::Expect([&] { return FProperties->GetItemIndex() == index; });
}

void TMainForm::OpenProperty(std::wstring_view name) {
  PickProperty(name);
  // The button acts on the selected row, so PickProperty has to have seen the selection change
  // first.
  TTour::Click(*FEllipsis);
}

}  // namespace designer
