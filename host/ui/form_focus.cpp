// Which of a form's controls has the keyboard.

#include "host/core/exceptions.h"
#include "host/ui/form.h"

namespace lumora::host {
namespace {

void ScrollParentsTo(TControl& control) {
  const TPin pin(control);
  for (TWeak parent(control.GetParent()); parent; parent = parent ? parent->GetParent() : nullptr) {
    if (auto* const scrolling = dynamic_cast<TScrollingWinControl*>(parent.Get())) {
      scrolling->ScrollInView(control);
    }
  }
}

}  // namespace

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control && !IsLoading() &&
      (control == this || !ContainsControl(control) || !control->CanFocus())) {
    throw EInvalidOperation(L"Control '" + control->GetName() + L"' cannot be focused");
  }
  FActiveControl = control;
  if (HandleAllocated() && GetActiveWindow() == PeekHandle()) FocusActiveControl();
}

void TCustomForm::Activated() {
  const TWeak self(this);
  if (!IsIconic(PeekHandle())) FocusActiveControl();
  if (self) OnActivate(this);
}

void TCustomForm::FocusActiveControl() {
  if (IsDestroying()) return;
  if (FActiveControl && FActiveControl->CanFocus()) {
    if (!FActiveControl->Focused()) ::SetFocus(FActiveControl->GetHandle());
  } else if (!Focused()) {
    ::SetFocus(PeekHandle());
  }
}

// OnExit goes outwards from the old control, and OnEnter inwards to the new one, as far as the
// container that they share.
void TCustomForm::FocusArrived(TWinControl& control) {
  const TPin pin(*this);
  const TWeak target(&control);
  FActiveControl = target;
  ScrollParentsTo(control);
  while (target && FActiveControl == target && FEnteredControl != target) {
    TWinControl* const entered = ContainsControl(FEnteredControl) ? FEnteredControl.Get() : this;
    if (!ContainsControl(target)) return;
    if (entered->ContainsControl(target)) {
      TWinControl* next = target;
      while (next->GetParent() != entered) next = next->GetParent();
      FEnteredControl = next;
      next->OnEnter(next);
    } else {
      FEnteredControl = entered->GetParent();
      entered->OnExit(entered);
    }
  }
}

void TCustomForm::DialogKey(TMessage& message) {
  if (message.WParam != VK_TAB) {
    message.Result = Broadcast(CM_DIALOGKEY, message.WParam, message.LParam);
    return;
  }
  const bool forward = !GetShiftState().Contains(ssShift);
  if (TWinControl* const next = FindNextControl(FActiveControl, forward)) SetActiveControl(next);
  message.Result = TRUE;
}

}  // namespace lumora::host
