#pragma once

#include "host/graphics/canvas.h"
#include "host/ui/standard/combo.h"

namespace lumora::host {

/// The owner-drawn styles are drop-down lists whose rows are ItemHeight high.
LU_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed,
        csOwnerDrawVariable);

/// The system's combo box.
class LU_HOST_API TCustomComboBox : public TCustomCombo {
  LU_CLASS
 public:
  TComboBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TComboBoxStyle style);

 protected:
  /// Draws an item in the owner-drawn styles, on a canvas whose font and brush suit its state and
  /// whose background is filled. Unless overridden it draws the text.
  virtual void DrawItem(TCanvas& canvas, int index, const TRect& rect, bool selected);

  DWORD GetComboType() const override;
  void InsertRow(int index, const std::wstring& text) override;
  void ShowItemHeight() override;
  void CreateParams(TCreateParams& params) override;
  void WndProc(TMessage& message) override;
  void CMFontChanged(TMessage& message) override;

 private:
  bool IsOwnerDrawn() const { return FStyle >= csOwnerDrawFixed; }
  void DrawRow(const DRAWITEMSTRUCT& item);

  TComboBoxStyle FStyle = csDropDown;
};

/// A field with a list of strings to pick from.
class LU_HOST_API TComboBox : public TCustomComboBox {
  LU_CLASS
};

}  // namespace lumora::host
