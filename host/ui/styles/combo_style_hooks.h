#pragma once

#include <string>

#include "host/ui/styles/style_hook.h"

namespace lumora::host {

/// Draws a closed combo box, around its edit if it has one. One of the simple style is left alone.
class LU_HOST_API TComboBoxStyleHook : public TStyleHook {
 public:
  using TStyleHook::TStyleHook;

 protected:
  /// The drop-down button.
  TRect ButtonRect() const;
  /// Where the chosen item shows.
  TRect ItemRect() const;
  /// Draws the frame, the background and the button.
  void PaintBorder(TCanvas& canvas);
  /// Draws an item, clipped to `rect`; for the index -1, only the background.
  virtual void DrawItem(TCanvas& canvas, int index, const TRect& rect, bool selected);
  void DrawItemText(TCanvas& canvas, int index, const TRect& rect, bool selected);
  /// CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST.
  DWORD GetComboType() const { return GetWindowStyle() & CBS_DROPDOWNLIST; }

  bool PaintsSurface() const override;
  void Paint(HDC dc) override;
};

/// Draws an extended combo box and the rows of its list.
class LU_HOST_API TComboBoxExStyleHook : public TComboBoxStyleHook {
 public:
  using TComboBoxStyleHook::TComboBoxStyleHook;

  void WndProc(TMessage& message) override;

 protected:
  void DrawComboBox(HDC dc) { Paint(dc); }

  /// The plain combo box inside.
  HWND GetSurface() const override;
};

}  // namespace lumora::host
