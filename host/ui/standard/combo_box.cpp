#include "host/ui/standard/combo_box.h"

#include "host/core/class_info.h"
#include "host/ui/standard/captions.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TCustomComboBox::Class() {
  using Self = TCustomComboBox;
  static const auto info = DescribeClass<Self, TCustomCombo>(
      L"TCustomComboBox", {Property(L"Style", &Self::GetStyle, &Self::SetStyle).Default(csDropDown),
                           Usual3DProperties});
  return info;
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
  if (std::exchange(FStyle, style) != style) StyleChanged();
}

DWORD TCustomComboBox::GetComboType() const {
  if (FStyle == csDropDown) return CBS_DROPDOWN;
  return FStyle == csSimple ? CBS_SIMPLE : CBS_DROPDOWNLIST;
}

void TCustomComboBox::InsertRow(int index, const std::wstring& text) {
  TCustomCombo::InsertRow(index, text);
  if (FStyle == csOwnerDrawVariable) Tell(CB_SETITEMHEIGHT, index, GetItemHeight());
}

void TCustomComboBox::ShowItemHeight() {
  if (!IsOwnerDrawn()) return;
  const int heights = FStyle == csOwnerDrawVariable ? GetItems().GetCount() : 1;
  // The index -1 stands for the closed box.
  for (int i = -1; i < heights; ++i) Tell(CB_SETITEMHEIGHT, i, GetItemHeight());
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
  TCustomCombo::CreateParams(params);
  params.SystemClass = WC_COMBOBOXW;
  params.Style |= CBS_HASSTRINGS;
  if (FStyle == csOwnerDrawFixed) params.Style |= CBS_OWNERDRAWFIXED;
  if (FStyle == csOwnerDrawVariable) params.Style |= CBS_OWNERDRAWVARIABLE;
}

void TCustomComboBox::WndProc(TMessage& message) {
  if (message.Msg != Reflected(WM_DRAWITEM)) return TCustomCombo::WndProc(message);
  DrawRow(message.GetData<DRAWITEMSTRUCT>());
  message.Result = TRUE;
}

void TCustomComboBox::CMFontChanged(TMessage& message) {
  TCustomCombo::CMFontChanged(message);
  ShowItemHeight();
}

void TCustomComboBox::DrawRow(const DRAWITEMSTRUCT& item) {
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const TRect rect = FromSystem(item.rcItem);
  const int index = static_cast<int>(item.itemID);
  TCanvas canvas(item.hDC);
  canvas.GetFont().Assign(GetFont());
  canvas.GetFont().SetColor(selected && GetEnabled() ? GetShownColor(clHighlightText, seFont)
                                                     : CaptionColor(*this));
  canvas.GetBrush().SetColor(GetShownColor(selected ? clHighlight : GetColor(), seClient));
  canvas.FillRect(rect);
  if (index >= 0 && index < GetItems().GetCount()) DrawItem(canvas, index, rect, selected);
  if ((item.itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS) canvas.DrawFocusRect(rect);
}

void TCustomComboBox::DrawItem(TCanvas& canvas, int index, const TRect& rect, bool /*selected*/) {
  TRect area = rect.Inflated(-2, 0);
  canvas.DrawText(GetItems().Get(index), area,
                  DrawTextBiDiModeFlags(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX));
}

const TClassInfo& TComboBox::Class() {
  static const auto info = DescribeClass<TComboBox, TCustomComboBox>(L"TComboBox");
  return info;
}

}  // namespace lumora::host
