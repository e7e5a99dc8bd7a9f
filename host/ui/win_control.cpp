// A windowed control as the parent of other controls.

#include "host/ui/win_control.h"

#include <algorithm>
#include <iterator>

#include "host/core/callback_boundary.h"
#include "host/core/filer.h"
#include "host/ui/control_canvas.h"
#include "host/ui/layout.h"
#include "host/ui/styles/style_hook.h"

namespace lumora::host {

TWinControl::TWinControl() { FPadding.OnChange = {this, &TWinControl::PaddingChanged}; }

// Only a constructor that raised leaves children or a window behind for the destructor.
TWinControl::~TWinControl() {
  for (TControl* const child : FControls) child->FParent = nullptr;
  const HWND window = FHandle;
  ForgetHandle();
  if (window) ReleaseWindow(window);
}

bool TWinControl::ContainsControl(const TControl* control) const {
  while (control && control != this) control = control->GetParent();
  return control != nullptr;
}

TControl* TWinControl::GraphicControlAt(TPoint point) const {
  const auto found = std::find_if(FControls.rbegin(), FControls.rend(), [&](TControl* child) {
    return !Is<TWinControl>(child) && child->IsDisplayed() && child->GetEnabled() &&
           child->GetBoundsRect().Contains(point);
  });
  return found == FControls.rend() ? nullptr : *found;
}

void TWinControl::ShowControl(TControl& /*child*/) {
  if (GetParent()) GetParent()->ShowControl(*this);
}

LRESULT TWinControl::Broadcast(UINT message, WPARAM wParam, LPARAM lParam) {
  for (const TWeak<TControl>& child : Snapshot(FControls)) {
    if (!child || !child->GetVisible()) continue;
    LRESULT answer = child->Perform(message, wParam, lParam);
    auto* const container = dynamic_cast<TWinControl*>(child.Get());
    if (answer == 0 && container) answer = container->Broadcast(message, wParam, lParam);
    if (answer != 0) return answer;
  }
  return 0;
}

void TWinControl::InsertControl(TControl& child) {
  const TPin pin(*this);
  child.FParent = this;
  PlaceInFront(child);
  if (auto* const window = dynamic_cast<TWinControl*>(&child)) FTabList.push_back(window);
  child.FCurrentPPI = GetCurrentPPI();
  child.RememberAnchors();
  TControlCanvas::ReleaseAll();
  child.InheritFromParent();
  Realign();
  child.Rearranged(true);
}

void TWinControl::RemoveControl(TControl& child) {
  const TPin pin(*this);
  auto* const window = dynamic_cast<TWinControl*>(&child);
  if (window) window->GiveUpFocus();
  if (child.FParent != this) return;  // An OnExit handler has moved it already.
  child.InvalidateBounds();
  std::erase(FControls, &child);
  std::erase(FTabList, window);
  child.FParent = nullptr;
  TControlCanvas::ReleaseAll();
  if (window) window->DestroyHandle();
  Realign();
}

void TWinControl::PlaceInFront(TControl& child) {
  std::erase(FControls, &child);
  if (Is<TWinControl>(&child)) {
    FControls.push_back(&child);
  } else {
    FControls.insert(std::find_if(FControls.begin(), FControls.end(), Is<TWinControl>), &child);
  }
}

void TWinControl::PassOnToChildren() {
  for (TControl* const child : Snapshot(FControls)) {
    if (child) child->InheritFromParent();
  }
}

void TWinControl::Realign() {
  // A child may answer its new size by changing it; a few passes let that settle.
  constexpr int MaxPasses = 4;
  FControlState.Include(csAlignmentNeeded);
  if (FAlignLocks > 0 || IsLoading() || IsDestroying()) return;
  const TPin pin(*this);
  ++FAlignLocks;
  const TScopeGuard unlock([this] { --FAlignLocks; });
  for (int pass = 0; pass < MaxPasses && FControlState.Contains(csAlignmentNeeded); ++pass) {
    FControlState.Exclude(csAlignmentNeeded);
    AlignControls();
  }
}

void TWinControl::EnableAlign() {
  if (--FAlignLocks == 0 && FControlState.Contains(csAlignmentNeeded)) Realign();
}

TRect TWinControl::GetAlignArea() { return FPadding.Shrink(GetClientRect()); }

void TWinControl::AlignControls() { TLayout::Apply(*this, GetAlignArea()); }

void TWinControl::PaddingChanged(TObject* /*sender*/) { Realign(); }

void TWinControl::MoveChildren(TPoint by) {
  for (TControl* const child : Snapshot(FControls)) {
    if (!child) continue;
    const TPin pin(*child);
    const TScopedValue byLayout(child->FPlacedByLayout, true);
    child->FAnchorBase.Bounds = child->FAnchorBase.Bounds.Moved(by);
    child->SetBoundsRect(child->GetBoundsRect().Moved(by));
  }
}

void TWinControl::ChangeScale(int m, int d, bool isDpiChange) {
  {
    ++FAlignLocks;
    const TScopeGuard unlock([this] { --FAlignLocks; });
    FPadding.Scale(m, d);
    TControl::ChangeScale(m, d, isDpiChange);
  }
  Realign();
}

void TWinControl::ScaleChildren(int m, int d, bool isDpiChange) {
  for (TControl* const child : Snapshot(FControls)) {
    if (!child) continue;
    const TPin pin(*child);
    child->ChangeScale(m, d, isDpiChange);
  }
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent& root) {
  for (TControl* const child : FControls) {
    if (child->GetOwner() == &root) proc(*child);
  }
  TControl::GetChildren(proc, root);
}

void TWinControl::DefineProperties(TFiler& filer) {
  TControl::DefineProperties(filer);
  // Designers note the client size that the children's anchors were set against. Here the anchors
  // take the parent's size as it is when the children are read, which the file has set already.
  filer.DefineIntegers(
      {L"DesignSize", false, [](const std::vector<int>&) {}, [] { return std::vector<int>(); }});
}

void TWinControl::Loaded() {
  const TPin pin(*this);
  std::ranges::stable_sort(FTabList, {}, &TWinControl::FStoredTabOrder);
  // A later file that leaves a child's TabOrder out keeps it where it is.
  for (std::size_t i = 0; i < FTabList.size(); ++i) {
    FTabList[i]->FStoredTabOrder = static_cast<int>(i);
  }
  TControl::Loaded();
}

void TWinControl::LoadingEnded() {
  const TPin pin(*this);
  TControl::LoadingEnded();
  Realign();
  UpdateShowing();
}

std::function<void()> TWinControl::KeepArrangement() {
  return [self = TWeak(this), controls = Snapshot(FControls), tabList = Snapshot(FTabList),
          windowless = Windowless()] {
    if (!self) return;
    self->PutInOrder(controls, tabList);
    // Such as a page that the reading showed, which stays hidden again.
    for (TWinControl* const control : windowless) {
      if (control && self->ContainsControl(control)) control->DestroyHandle();
    }
  };
}

std::vector<TWeak<TWinControl>> TWinControl::Windowless() const {
  std::vector<TWeak<TWinControl>> windowless;
  for (TControl* const child : FControls) {
    if (auto* const window = dynamic_cast<TWinControl*>(child)) {
      if (!window->HandleAllocated()) windowless.emplace_back(window);
      std::ranges::move(window->Windowless(), std::back_inserter(windowless));
    }
  }
  return windowless;
}

void TWinControl::PutInOrder(const std::vector<TWeak<TControl>>& controls,
                             const std::vector<TWeak<TWinControl>>& tabList) {
  const auto isChild = [this](const TControl* control) {
    return control && control->FParent == this;
  };
  for (TControl* const control : controls) {
    if (isChild(control)) PlaceInFront(*control);
  }
  for (TWinControl* const window : tabList) {
    if (!isChild(window)) continue;
    std::erase(FTabList, window);
    FTabList.push_back(window);
  }
  // Each window goes behind the one in front of it, so the front one goes first.
  for (TControl* const child : Snapshot(std::vector(FControls.rbegin(), FControls.rend()))) {
    if (auto* const window = dynamic_cast<TWinControl*>(child)) window->UpdateZOrder();
  }
  Invalidate();
}

void TWinControl::Detach() noexcept {
  FDetached = true;
  ReportExceptions([this] { GiveUpFocus(); });
  // One call takes all the windows off the screen, so the children do not vanish one by one.
  ReportExceptions([this] { DestroyHandle(); });
  while (!FControls.empty()) {
    const TWeak child(FControls.back());
    child->Free();
    // A child whose Free is under way further up the stack has not left yet.
    if (child) ReportExceptions([&] { child->SetParent(nullptr); });
  }
  TControl::Detach();
}

}  // namespace lumora::host
