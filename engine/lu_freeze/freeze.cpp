#include "engine/lu_freeze/freeze.h"

#include <algorithm>

#include "engine/lu_form/animation_form.h"
#include "engine/lu_form/window_looks.h"
#include "host/ui/form.h"

namespace lumora {
namespace {

/// The time that the screen is given to show a pop-up cover, in milliseconds.
constexpr DWORD PopupDelay = 50;

// The control owns its cover, so that the two go together.
template <class Cover>
TOwned<TluLockControl> MakeCover(TControl& control, const TRect& rect, TluBitmap* image) {
  TOwned<TluLockControl> cover(Create<Cover>(&control));
  cover->SetFrozenImage(image);
  cover->SetParentColor(false);
  cover->SetParentFont(false);
  cover->SetBoundsRect(rect.Moved(control.GetBoundsRect().TopLeft()));
  return cover;
}

// It is painted without handling messages: a click handled here would make its change first, and
// the older change would then undo it.
void ShowChildCover(TluLockControl& cover, TWinControl& parent) {
  const TWeak alive(&cover);
  cover.SetParent(&parent);
  if (alive) cover.Update();
}

// The cover begins at `corner` of the form, which is not the form's own corner when only a part of
// the form is frozen, such as the part on the desktop.
void ShapeCover(HWND cover, const TControl& control, TPoint corner) {
  const auto* const form = dynamic_cast<const TCustomForm*>(&control);
  const TluAnimationForm* const animator = form ? FindAnimationForm(*form) : nullptr;
  if (!animator || !animator->GetRegion()) return;
  ShapeWindow(cover, animator->GetRegion(), form->GetBoundsRect().Size(), corner, false);
}

void ShowPopupCover(TluLockControl& cover, const TControl& control, TPoint corner) {
  const HWND window = cover.GetHandle();
  ShapeCover(window, control, corner);
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Sleep(PopupDelay);
}

void MoveToBand(TControl* control, HWND band) {
  if (auto* const window = dynamic_cast<TWinControl*>(control)) {
    SetWindowPos(window->GetHandle(), band, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
  }
}

}  // namespace

std::vector<std::unique_ptr<TFreezeItem>> FreezeList;

std::unique_ptr<TFreezeItem> ExtractFreezeItem(const TFreezeItem* item) {
  const auto found = std::ranges::find(FreezeList, item, &std::unique_ptr<TFreezeItem>::get);
  if (found == FreezeList.end()) return nullptr;
  std::unique_ptr<TFreezeItem> extracted = std::move(*found);
  FreezeList.erase(found);
  return extracted;
}

TFreezeItem::TFreezeItem(TControl& control, TOwned<TluLockControl> cover, TPoint offset)
    : FControl(&control), FFreezeWindow(std::move(cover)), FOffset(offset) {}

void TFreezeItem::HookControl() {
  if (FControl) FHook.emplace(*FControl, TWindowProcHook::THandler{this, &TFreezeItem::NewWndProc});
}

void TFreezeItem::NewWndProc(TMessage& message, const TWndMethod& next) {
  const TWeak self(this);
  // A child's cover stays when the control is shown or hidden: that may be the very change.
  const bool isForm = Is<TluLockPopup>(GetFreezeWindow());
  const bool windowLost = message.Msg == WM_DESTROY && !StaysCovered();
  if (windowLost || (message.Msg == CM_VISIBLECHANGED && isForm)) HideCover();
  next(message);
  if (self && message.Msg == WM_MOVE && isForm) FollowControl();
}

// A control hears of its window's end after it has left its parent. A child that stays gets a new
// window in its place, behind the cover. A form's new window may come in front of its cover, as
// Wine puts each window that it shows in front, so a form's cover goes with its window.
bool TFreezeItem::StaysCovered() const {
  const TWinControl* const parent = FControl ? FControl->GetParent() : nullptr;
  return parent && FFreezeWindow && parent == FFreezeWindow->GetParent();
}

void TFreezeItem::HideCover() {
  if (!FFreezeWindow) return;
  const TWeak cover(GetFreezeWindow());
  if (cover->HandleAllocated()) ShowWindow(cover->PeekHandle(), SW_HIDE);
  if (cover) cover->Hide();
}

void TFreezeItem::FollowControl() {
  if (!FControl || !FFreezeWindow || !FFreezeWindow->GetVisible()) return;
  const TPoint corner = FControl->GetBoundsRect().TopLeft() + FOffset;
  FFreezeWindow->SetBounds(corner.X, corner.Y, FFreezeWindow->GetWidth(),
                           FFreezeWindow->GetHeight());
}

TFreezeItem* FindFreezeItem(const TControl& control) {
  const auto found = std::ranges::find(FreezeList, &control, &TFreezeItem::GetControl);
  return found == FreezeList.end() ? nullptr : found->get();
}

TCanvas* FreezeControlProc(TControl& control, const TRect& rect, TluBitmap* image) {
  if (FindFreezeItem(control)) return nullptr;
  TWinControl* const parent = control.GetParent();
  TOwned owned = parent ? MakeCover<TluLockControl>(control, rect, image)
                        : MakeCover<TluLockPopup>(control, rect, image);
  const TWeak cover(owned.Get());
  FreezeList.push_back(std::make_unique<TFreezeItem>(control, std::move(owned), rect.TopLeft()));
  const TWeak item(FreezeList.back().get());
  try {
    item->HookControl();
    parent ? ShowChildCover(*cover, *parent) : ShowPopupCover(*cover, control, rect.TopLeft());
  } catch (...) {
    ExtractFreezeItem(item);
    throw;
  }
  return cover ? &cover->GetCanvas() : nullptr;
}

void UnFreezeControlProc(TControl& control, bool show) {
  std::unique_ptr<TFreezeItem> item = ExtractFreezeItem(FindFreezeItem(control));
  if (!item || !show) return;
  const TWeak shown(&control);
  control.Show();
  MoveToBand(shown, HWND_TOPMOST);
  if (shown) shown->Update();
  item.reset();
  const auto* const form = dynamic_cast<TCustomForm*>(shown.Get());
  if (!form || form->GetFormStyle() != fsStayOnTop) MoveToBand(shown, HWND_NOTOPMOST);
}

}  // namespace lumora
