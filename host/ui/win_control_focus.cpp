// A windowed control and the keyboard: focus, tab order and key events.

#include <algorithm>

#include "host/core/exceptions.h"
#include "host/ui/form.h"
#include "host/ui/win_control.h"

namespace lumora::host {

bool TWinControl::CanFocus() const {
  const TWinControl* control = this;
  for (; control->GetParent(); control = control->GetParent()) {
    if (!control->GetVisible() || !control->GetEnabled()) return false;
  }
  return Is<TCustomForm>(control);
}

bool TWinControl::Focused() const { return FindEnclosingControl(::GetFocus()) == this; }

void TWinControl::SetFocus() {
  TCustomForm* const form = GetParentForm(*this);
  if (!form) throw EInvalidOperation(L"Control '" + GetName() + L"' is not on a form");
  const TWeak self(this);
  form->SetActiveControl(form == this ? nullptr : this);
  if (self && GetShowing() && !Focused()) ::SetFocus(FHandle);
}

void TWinControl::SelectFirst() {
  TCustomForm* const form = GetParentForm(*this);
  TWinControl* const first = FindNextControl(nullptr, true);
  if (form && first) form->SetActiveControl(first);
}

TWinControl* TWinControl::FindNextControl(const TWinControl* current, bool forward) const {
  std::vector<TWinControl*> order;
  CollectTabOrder(order);
  if (!forward) std::ranges::reverse(order);
  if (const auto found = std::ranges::find(order, current); found != order.end()) {
    std::ranges::rotate(order, found + 1);
  }
  const auto next = std::ranges::find_if(
      order, [](const TWinControl* control) { return control->FTabStop && control->CanFocus(); });
  return next == order.end() ? nullptr : *next;
}

void TWinControl::CollectTabOrder(std::vector<TWinControl*>& controls) const {
  for (TWinControl* const child : FTabList) {
    controls.push_back(child);
    child->CollectTabOrder(controls);
  }
}

int TWinControl::GetTabOrder() const {
  if (!GetParent()) return -1;
  const std::vector<TWinControl*>& list = GetParent()->FTabList;
  return static_cast<int>(std::ranges::find(list, this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (IsLoading()) {
    FStoredTabOrder = order;
  } else if (GetParent()) {
    std::vector<TWinControl*>& list = GetParent()->FTabList;
    std::erase(list, this);
    list.insert(list.begin() + std::clamp(order, 0, static_cast<int>(list.size())), this);
  }
}

void TWinControl::FocusReceived() {
  TCustomForm* const form = GetParentForm(*this);
  if (form && form != this && Focused()) form->FocusArrived(*this);
}

void TWinControl::GiveUpFocus() {
  TCustomForm* const form = GetParentForm(*this);
  if (form && form != this && !form->IsDestroying() && ContainsControl(form->GetActiveControl())) {
    form->SetActiveControl(nullptr);
  }
}

void TWinControl::HandleKey(TMessage& message) {
  if (message.Msg == WM_CHAR) {
    auto character = static_cast<wchar_t>(message.WParam);
    OnKeyPress(this, character);
    message.WParam = character;
  } else {
    auto key = static_cast<std::uint16_t>(message.WParam);
    (message.Msg == WM_KEYDOWN ? OnKeyDown : OnKeyUp)(this, key, GetShiftState());
    message.WParam = key;
  }
  if (message.WParam != 0) DefaultHandler(message);
}

}  // namespace lumora::host
