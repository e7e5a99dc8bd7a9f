#include "host/ui/standard/combo.h"

#include <algorithm>

#include "host/core/class_info.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::host {

const TClassInfo& TCustomCombo::Class() {
  using Self = TCustomCombo;
  static const auto info = DescribeClass<Self, TCustomListControl>(
      L"TCustomCombo",
      {
          Property(L"DropDownCount", &Self::GetDropDownCount, &Self::SetDropDownCount).Default(8),
          Republish(L"Text"),
          Property(L"OnChange", &Self::OnChange),
      });
  return info;
}

TCustomCombo::TCustomCombo()
    : TCustomListControl({145, 21}, {CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT,
                                     CB_GETCURSEL, CB_SETCURSEL}) {
  InitField(bsNone);
}

void TCustomCombo::SetDropDownCount(int count) { FDropDownCount = std::max(1, count); }

void TCustomCombo::SetText(std::wstring_view text) {
  // A form file may give the text before the style and the items; Loaded matches them up.
  if (IsLoading()) return StoreText(text);
  if (GetItemIndex() >= 0 && text == GetText()) return;
  const std::vector<std::wstring> items = GetItems().GetStrings();
  const auto found = std::ranges::find(items, text);
  SetItemIndex(static_cast<int>(found - items.begin()));
  if (found == items.end()) TCustomListControl::SetText(IsEditable() ? text : std::wstring_view());
}

void TCustomCombo::SetBounds(int left, int top, int width, int height) {
  const bool heightIsFixed = HandleAllocated() && GetComboType() != CBS_SIMPLE;
  TCustomListControl::SetBounds(left, top, width, heightIsFixed ? GetHeight() : height);
}

void TCustomCombo::LoadingEnded() {
  const TPin pin(*this);
  TCustomListControl::LoadingEnded();
  if (!GetText().empty()) SetText(GetText());
}

void TCustomCombo::StyleChanged() {
  if (!IsEditable() && !IsLoading()) SelectionChanged();
  RecreateWnd();
}

void TCustomCombo::ShowSelection() {
  TCustomListControl::ShowSelection();
  if (IsEditable() && ReadWindowText() != GetText())
    Tell(WM_SETTEXT, 0, AsLParam(GetText().c_str()));
}

void TCustomCombo::SelectionChanged() {
  StoreText(GetItemIndex() < 0 ? std::wstring() : GetItems().Get(GetItemIndex()));
}

void TCustomCombo::CMTextChanged(TMessage& /*message*/) { ShowSelection(); }

void TCustomCombo::CreateParams(TCreateParams& params) {
  TCustomListControl::CreateParams(params);
  params.Style |= WS_VSCROLL | CBS_AUTOHSCROLL | GetComboType();
  if (GetComboType() == CBS_SIMPLE) params.Style |= CBS_NOINTEGRALHEIGHT;
}

void TCustomCombo::WndProc(TMessage& message) {
  switch (message.Msg) {
    // The box's own edit and list ask for their colours.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      message.Result = Perform(Reflected(message.Msg), message.WParam, message.LParam);
      return;
    case WM_WINDOWPOSCHANGED:
      return FSizingList ? DefaultHandler(message) : TCustomListControl::WndProc(message);
    default: return TCustomListControl::WndProc(message);
  }
}

void TCustomCombo::Command(WORD code) {
  switch (code) {
    case CBN_SETFOCUS: return FocusReceived();
    case CBN_DROPDOWN: return SizeList();
    case CBN_EDITCHANGE: return FollowText();
    case CBN_SELCHANGE:
      FollowSelection();
      Report(TUserAction::Click);
      return Report(TUserAction::Change);
    default: return;
  }
}

void TCustomCombo::FollowText() {
  const std::wstring text = ReadWindowText();
  if (text == GetText()) return;
  ForgetSelection();
  StoreText(text);
  Report(TUserAction::Change);
}

// Version 6 of the common controls takes a count, if its list holds whole rows. Otherwise the box
// takes a height for its window, gives the surplus to the list and shrinks back at once.
void TCustomCombo::SizeList() {
  const HWND combo = GetComboWindow();
  const int rows = std::clamp(GetItems().GetCount(), 1, FDropDownCount);
  const bool wholeRows = (GetWindowLongW(combo, GWL_STYLE) & CBS_NOINTEGRALHEIGHT) == 0;
  if (wholeRows && Send(combo, CB_SETMINVISIBLE, rows) != 0) return;
  const int listHeight =
      rows * static_cast<int>(Send(combo, CB_GETITEMHEIGHT)) + 2 * GetSystemMetrics(SM_CYEDGE);
  const TScopedValue sizing(FSizingList, true);
  SetWindowPos(combo, nullptr, 0, 0, GetWidth(), GetHeight() + listHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

}  // namespace lumora::host
