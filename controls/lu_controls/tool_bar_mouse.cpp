// How the tool bar follows the mouse, and its hints.

#include "controls/lu_controls/tool_bar.h"
#include "engine/lu_utils/styles.h"

namespace lumora {

void TluToolBarEx::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TluPanel::MouseDown(button, shift, x, y);
  HideHint();
  const int index = ItemAtPos(x, y);
  if (FHoldSelectedItem && button == mbLeft && index != -1) SetItemIndex(index);
}

void TluToolBarEx::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TluPanel::MouseUp(button, shift, x, y);
  if (button != mbLeft) return;
  const int index = ItemAtPos(x, y);
  if (index != -1 && !FHoldSelectedItem) return SetItemIndex(index);
  if (FScrollMax == 0) return;
  if (Buttons[0].R.Contains({x, y})) return DecScroll();
  if (Buttons[1].R.Contains({x, y})) IncScroll();
}

void TluToolBarEx::MouseMove(TShiftState shift, int x, int y) {
  TluPanel::MouseMove(shift, x, y);
  TestButtons({x, y});
  TestActive(x, y);
}

void TluToolBarEx::CMMouseLeave(TMessage& message) {
  TluPanel::CMMouseLeave(message);
  TestButtons({-1, -1});
  TestActive(-1, -1);
}

void TluToolBarEx::TestButtons(TPoint point) {
  bool changed = false;
  for (TluControlButton& button : Buttons) {
    const bool hot = FScrollMax != 0 && button.R.Contains(point);
    changed |= std::exchange(button.MouseIn, hot) != hot;
  }
  if (changed) Repaint();
}

void TluToolBarEx::TestActive(int x, int y) {
  const TPin pin(*this);
  const unsigned test = ++FHoverTests;
  MouseInItem = ItemAtPos(x, y);
  if (IsFreeing() || FindItem(MouseInItem) == FHotItem) return;
  if (const TWeak left = FHotItem) {
    SetHotItem(nullptr);
    if (left) OnMouseLeaveItem(left);
    // A handler that pumps messages lets in a later position of the mouse, which holds.
    if (IsFreeing() || test != FHoverTests) return;
    MouseInItem = ItemAtPos(x, y);
  }
  const TWeak entered(FindItem(MouseInItem));
  if (!entered) return;
  SetHotItem(entered);
  if (entered) OnMouseEnterItem(entered);
  if (!IsFreeing() && entered && entered->Active) ShowHint(*entered);
}

// All that a change of the hover does, but for the events and the new hint.
void TluToolBarEx::SetHotItem(TluToolBarExItem* item) {
  const TWeak changed(item ? item : FHotItem.Get());
  FHotItem = item;
  OldMouseInItem = item ? item->GetIndex() : -1;
  HideHint();
  if (FShowHandPointCursor) SetCursor(item ? crHandPoint : crDefault);
  if (!changed || changed->IsFreeing()) return;
  changed->Active = item != nullptr;
  if (!IsHeld(*changed)) StartAnimation(*changed);
}

void TluToolBarEx::ShowHint(const TluToolBarExItem& item) {
  if (!FShowItemHints || item.GetHint().empty() || !HW) return;
  HideHint();
  HW->GetFont().Assign(FHintFont);
  HW->SetColor(StyledColor(*this, FHintColor, seClient));
  const TRect hint = HW->CalcHintRect(GetWidth(), item.GetHint());
  const bool below = GetAlign() == alNone || GetAlign() == alTop;
  const TPoint corner{item.ItemRect.Left + item.ItemRect.Width() / 2 - hint.Width() / 2,
                      below ? GetHeight() : -hint.Height()};
  HW->ActivateHint(hint.Moved(ClientToScreen(corner)), item.GetHint());
}

void TluToolBarEx::HideHint() {
  if (!HW || !HW->GetVisible()) return;
  HW->Hide();
  // A hint that never had a window is hidden already; one moved where it cannot have one would
  // raise as its window was made.
  if (!HW->HandleAllocated()) return;
  SetWindowPos(HW->GetHandle(), HWND_TOPMOST, 0, 0, 0, 0,
               SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
}

}  // namespace lumora
