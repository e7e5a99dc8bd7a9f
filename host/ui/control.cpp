#include "host/ui/control.h"

#include <algorithm>
#include <vector>

#include "host/core/callback_boundary.h"
#include "host/core/exceptions.h"
#include "host/core/filer.h"
#include "host/ui/control_canvas.h"
#include "host/ui/mouse_tracker.h"
#include "host/ui/win_control.h"

namespace lumora::host {

TControl::TControl() : WindowProc(this, &TControl::WndProc) {
  FFont.OnChange = {this, &TControl::FontChanged};
  FConstraints.OnChange = {this, &TControl::ConstraintsChanged};
}

LRESULT TControl::Perform(UINT message, WPARAM wParam, LPARAM lParam) {
  const TPin pin(*this);
  TMessage record{message, wParam, lParam};
  WindowProc(record);
  return record.Result;
}

// Keepers may make a circle, which the walk goes round once.
bool TControl::LiesInside(const TControl& container) const {
  std::vector<const TControl*> seen;
  std::vector<const TControl*> starts{this};
  while (!starts.empty()) {
    const TControl* ancestor = starts.back();
    starts.pop_back();
    for (; ancestor && std::ranges::find(seen, ancestor) == seen.end();
         ancestor = ancestor->GetParent()) {
      if (ancestor == &container) return true;
      seen.push_back(ancestor);
      const TControl* const keeper = ancestor->GetKeeper();
      if (keeper && keeper != ancestor->GetParent()) starts.push_back(keeper);
    }
  }
  return false;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent || (parent && FDetached)) return;
  if (parent && parent->FDetached) throw EInvalidOperation(L"The parent has been freed");
  if (parent && parent->LiesInside(*this)) {
    throw EInvalidOperation(L"A control cannot lie inside itself");
  }
  const TPin pin(*this);
  const TWeak newParent(parent);
  if (FParent) FParent->RemoveControl(*this);
  // The old parent's layout runs handlers, which may have had plans of their own: they may even
  // have put the new parent inside this control.
  if (newParent && !FParent && !FDetached && !newParent->LiesInside(*this))
    newParent->InsertControl(*this);
}

void TControl::BringToFront() {
  if (FParent) FParent->PlaceInFront(*this);
  Rearranged(false);
}

void TControl::Rearranged(bool /*newParent*/) { InvalidateBounds(); }

void TControl::SetVisible(bool visible) {
  if (std::exchange(FVisible, visible) == visible) return;
  const TPin pin(*this);
  TControlCanvas::ReleaseAll();
  RequestAlign();
  Perform(CM_VISIBLECHANGED, visible);
}

void TControl::Show() {
  const TWeak self(this);
  if (FParent) FParent->ShowControl(*this);
  if (self) SetVisible(true);
}

bool TControl::IsDisplayed() const {
  return FVisible || (IsDesigning() && !FControlStyle.Contains(csNoDesignVisible));
}

bool TControl::IsOnScreen() const {
  if (const auto* const window = dynamic_cast<const TWinControl*>(this))
    return window->GetShowing();
  return IsDisplayed() && FParent && FParent->GetShowing();
}

void TControl::SetEnabled(bool enabled) {
  if (std::exchange(FEnabled, enabled) != enabled) Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(std::wstring_view text) {
  if (GetText() == text) return;
  FText = text;
  Perform(CM_TEXTCHANGED);
}

void TControl::SetCursor(TCursor cursor) {
  if (std::exchange(FCursor, cursor) != cursor) TMouseTracker::CursorChanged(*this);
}

void TControl::Invalidate() {
  if (IsDisplayed()) InvalidateBounds();
}

void TControl::InvalidateBounds() {
  if (!FParent || !FParent->HandleAllocated()) return;
  const RECT bounds = ToSystem(FBounds);
  InvalidateRect(FParent->PeekHandle(), &bounds, TRUE);
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  if (!IsOnScreen()) return;
  if (!FControlStyle.Contains(csOpaque)) {
    Invalidate();
    Update();
    return;
  }
  // Nothing behind an opaque control shows, so only it and the siblings over it need painting.
  const TPin pin(*FParent);
  const TWindowDC dc(FParent->PeekHandle());
  IntersectClipRect(dc.Get(), FBounds.Left, FBounds.Top, FBounds.Right, FBounds.Bottom);
  FParent->PaintGraphicControls(dc.Get(), this);
}

void TControl::SetName(std::wstring_view name) {
  const bool captionFollows =
      FControlStyle.Contains(csSetCaption) && !IsLoading() && GetText() == GetName();
  TComponent::SetName(name);
  if (captionFollows) SetText(name);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

// Null takes the control out of its parent. Only a windowed control holds others.
void TControl::SetParentComponent(TComponent* parent) {
  auto* const control = dynamic_cast<TWinControl*>(parent);
  if (parent && !control) {
    throw EInvalidOperation(L"A " + std::wstring(ClassName()) + L" cannot lie inside a " +
                            std::wstring(parent->ClassName()) + L", which holds no controls");
  }
  SetParent(control);
}

// A control's Left and Top are real properties, not the place of an icon. Designers also note the
// bounds that a control had before it was aligned or anchored; here the file's bounds are the ones
// that the control has, so those are read and dropped.
void TControl::DefineProperties(TFiler& filer) {
  for (const std::wstring_view name :
       {L"ExplicitLeft", L"ExplicitTop", L"ExplicitWidth", L"ExplicitHeight"}) {
    filer.DefineInteger({name, false, [](int) {}, [] { return 0; }});
  }
}

void TControl::LoadingEnded() {
  const TPin pin(*this);
  InheritFromParent();
  AdjustSize();
  RequestAlign();
  Invalidate();
}

void TControl::Detach() noexcept {
  FDetached = true;
  ReportExceptions([this] { SetParent(nullptr); });
  TMouseTracker::Forget(*this);
  TComponent::Detach();
}

TScopedControlState::TScopedControlState(TControl& control, TControlStateItem state)
    : FControl(&control), FState(state), FWasSet(control.GetControlState().Contains(state)) {
  control.SetControlState(control.GetControlState() + state);
}

TScopedControlState::~TScopedControlState() {
  if (FControl && !FWasSet) FControl->SetControlState(FControl->GetControlState() - FState);
}

}  // namespace lumora::host
