/*
 * Paints a closed combo box: border, background and button first, then the chosen item if the box
 * has no edit. Paint reaches the item through DrawItem, which lets an owner-drawn control draw it
 * and otherwise uses DrawItemText. For the extended box the surface is the plain combo box inside
 * it, and its WM_DRAWITEM messages are answered here with the same text drawing.
 */
#include "host/ui/styles/combo_style_hooks.h"

#include <vsstyle.h>

#include "host/graphics/handles.h"
#include "host/ui/standard/captions.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::host {
namespace {

constexpr int FrameWidth = 2;

}  // namespace

TRect TComboBoxStyleHook::ButtonRect() const {
  TRect button = GetSurfaceRect().Inflated(-FrameWidth, -FrameWidth);
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  if ((GetWindowLongW(GetSurface(), GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0) {
    button.Right = button.Left + width;
  } else {
    // On a surface from 0 to 100 with a scroll bar width of 17, the button spans 81 to 98; with
    // the button on the left it spans 2 to 19.
    button.Left = button.Right - width;
  }
  return button;
}

TRect TComboBoxStyleHook::ItemRect() const {
  TRect item = GetSurfaceRect().Inflated(-FrameWidth - 1, -FrameWidth - 1);
  const TRect button = ButtonRect();
  // A button on the left starts one pixel before the item area, which is inset by one more than
  // the frame. With the numbers above the item then spans 21 to 97, or 3 to 79 with the button on
  // the right.
  if (button.Left < item.Left) {
    item.Left = button.Right + 2;
  } else {
    item.Right = button.Left - 2;
  }
  return item;
}

void TComboBoxStyleHook::PaintBorder(TCanvas& canvas) {
  // The focus may be on a child, such as the edit of a drop-down box.
  const bool focused = GetFocus() == GetHandle() || IsChild(GetHandle(), GetFocus());
  const TThemedEdit border = focused ? teEditBorderNoScrollFocused : teEditBorderNoScrollNormal;
  GetServices().DrawElement(canvas.GetHandle(), TCustomStyleServices::GetElementDetails(border),
                            GetSurfaceRect());
  canvas.GetBrush().Assign(GetControl().GetBrush());
  // Leaves the outermost pixel of the border just drawn and puts the control's own colour inside
  // it.
  canvas.FillRect(GetSurfaceRect().Inflated(-1, -1));
  const int state = GetControl().GetEnabled() ? CBXS_NORMAL : CBXS_DISABLED;
  GetServices().DrawElement(canvas.GetHandle(), {teComboBox, CP_DROPDOWNBUTTON, state},
                            ButtonRect(), GetPPI());
}

void TComboBoxStyleHook::DrawItem(TCanvas& canvas, int index, const TRect& rect, bool selected) {
  const HDC dc = canvas.GetHandle();
  const auto* const box = dynamic_cast<const TCustomComboBox*>(&GetControl());
  // Relies on the order of the styles: those from csOwnerDrawFixed on are drawn by the control.
  if (!box || box->GetStyle() < csOwnerDrawFixed)
    return DrawItemText(canvas, index, rect, selected);
  const TSavedDC saved(dc);
  IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
  // ODS_COMBOBOXEDIT tells the handler that it draws the closed box and not a row of the list.
  const UINT state = ODS_COMBOBOXEDIT | (selected ? ODS_SELECTED : 0);
  const DRAWITEMSTRUCT item{
      ODT_COMBOBOX,   0, static_cast<UINT>(index), ODA_DRAWENTIRE, state, GetHandle(), dc,
      ToSystem(rect), 0};
  GetControl().Perform(Reflected(WM_DRAWITEM), 0, AsLParam(&item));
}

void TComboBoxStyleHook::DrawItemText(TCanvas& canvas, int index, const TRect& rect,
                                      bool selected) {
  TWinControl& control = GetControl();
  canvas.GetBrush().Assign(control.GetBrush());
  if (selected) canvas.GetBrush().SetColor(GetServices().GetSystemColor(clHighlight));
  canvas.FillRect(rect);
  auto* const list = dynamic_cast<TCustomListControl*>(&control);
  // The background is filled by now, so an index of -1, which CB_GETCURSEL gives when nothing is
  // chosen, leaves an empty field.
  if (!list || index < 0 || index >= list->GetItems().GetCount()) return;
  const TColor color =
      selected ? GetServices().GetSystemColor(clHighlightText) : CaptionColor(control);
  DrawLine(canvas, list->GetItems().Get(index), rect.Inflated(-2, 0), color, DT_NOPREFIX);
}

bool TComboBoxStyleHook::PaintsSurface() const {
  return Styles(seClient) && Styles(seBorder) && GetComboType() != CBS_SIMPLE;
}

void TComboBoxStyleHook::Paint(HDC dc) {
  TCanvas canvas(dc);
  PaintBorder(canvas);
  // A box of the CBS_DROPDOWN type has an edit, which shows the text itself.
  if (GetComboType() != CBS_DROPDOWNLIST) return;
  DrawItem(canvas, static_cast<int>(Send(GetHandle(), CB_GETCURSEL)), ItemRect(), false);
}

HWND TComboBoxExStyleHook::GetSurface() const {
  return GetHandle() ? FindWindowExW(GetHandle(), nullptr, WC_COMBOBOXW, nullptr) : nullptr;
}

void TComboBoxExStyleHook::WndProc(TMessage& message) {
  if (message.Msg != WM_DRAWITEM || !PaintsSurface()) return TComboBoxStyleHook::WndProc(message);
  const auto& item = message.GetData<DRAWITEMSTRUCT>();
  TCanvas canvas(item.hDC);
  // Only a selected row of the list is highlighted: in the closed box ODS_COMBOBOXEDIT is set as
  // well, so the comparison fails.
  DrawItemText(canvas, static_cast<int>(item.itemID), FromSystem(item.rcItem),
               (item.itemState & (ODS_SELECTED | ODS_COMBOBOXEDIT)) == ODS_SELECTED);
  message.Result = TRUE;
}

}  // namespace lumora::host
