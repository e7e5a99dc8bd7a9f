#pragma once

#include "host/ui/standard/combo.h"

namespace lumora::host {

LU_ENUM(TComboBoxExStyle, csExDropDown, csExSimple, csExDropDownList);

/// The extended combo box of the common controls.
class LU_HOST_API TCustomComboBoxEx : public TCustomCombo {
  LU_CLASS
 public:
  TComboBoxExStyle GetStyle() const { return FStyle; }
  void SetStyle(TComboBoxExStyle style);

 protected:
  DWORD GetComboType() const override;
  HWND GetComboWindow() override;
  void InsertRow(int index, const std::wstring& text) override;
  void CreateParams(TCreateParams& params) override;

 private:
  TComboBoxExStyle FStyle = csExDropDown;
};

/// An extended combo box whose items are texts.
class LU_HOST_API TComboBoxEx : public TCustomComboBoxEx {
  LU_CLASS
};

}  // namespace lumora::host
