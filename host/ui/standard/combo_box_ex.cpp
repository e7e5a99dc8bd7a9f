#include "host/ui/standard/combo_box_ex.h"

#include "host/core/class_info.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::host {

const TClassInfo& TCustomComboBoxEx::Class() {
  using Self = TCustomComboBoxEx;
  static const auto info = DescribeClass<Self, TCustomCombo>(
      L"TCustomComboBoxEx",
      {Property(L"Style", &Self::GetStyle, &Self::SetStyle).Default(csExDropDown)});
  return info;
}

void TCustomComboBoxEx::SetStyle(TComboBoxExStyle style) {
  if (std::exchange(FStyle, style) != style) StyleChanged();
}

DWORD TCustomComboBoxEx::GetComboType() const {
  if (FStyle == csExDropDown) return CBS_DROPDOWN;
  return FStyle == csExSimple ? CBS_SIMPLE : CBS_DROPDOWNLIST;
}

HWND TCustomComboBoxEx::GetComboWindow() {
  return reinterpret_cast<HWND>(Tell(CBEM_GETCOMBOCONTROL));
}

void TCustomComboBoxEx::InsertRow(int index, const std::wstring& text) {
  std::wstring buffer = text;
  COMBOBOXEXITEMW item{};
  item.mask = CBEIF_TEXT;
  item.iItem = index;
  item.pszText = buffer.data();
  Tell(CBEM_INSERTITEMW, 0, AsLParam(&item));
}

void TCustomComboBoxEx::CreateParams(TCreateParams& params) {
  TCustomCombo::CreateParams(params);
  params.SystemClass = WC_COMBOBOXEXW;
  params.Style &= ~WS_VSCROLL;  // The combo box inside brings its own.
}

const TClassInfo& TComboBoxEx::Class() {
  static const auto info = DescribeClass<TComboBoxEx, TCustomComboBoxEx>(L"TComboBoxEx");
  return info;
}

}  // namespace lumora::host
