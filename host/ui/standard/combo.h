#pragma once

#include "host/ui/standard/list_control.h"

namespace lumora::host {

/// What the plain and the extended combo box share.
///
/// Unless the list is always open, Height is that of the closed box, and the system chooses it.
class LU_HOST_API TCustomCombo : public TCustomListControl {
  LU_CLASS
 public:
  /// Fires when the user edits the text or picks an item; a pick fires OnClick too.
  TNotifyEvent OnChange;

  /// The most rows that the open list shows.
  int GetDropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int count);
  /// Selects the item with that text. A box that cannot be typed in takes no other text.
  void SetText(std::wstring_view text) override;

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  TCustomCombo();

  /// Selects the item of the text that the file gave, as the items are known now.
  void LoadingEnded() override;

  /// CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST.
  virtual DWORD GetComboType() const = 0;
  /// The system's plain combo box: the window, or a part of it.
  virtual HWND GetComboWindow() { return PeekHandle(); }
  /// Call it when GetComboType has got another answer.
  void StyleChanged();

  void ShowSelection() override;
  void SelectionChanged() override;
  void CreateParams(TCreateParams& params) override;
  void WndProc(TMessage& message) override;
  void Command(WORD code) override;
  void Change() override { OnChange(this); }
  void CMTextChanged(TMessage& message) override;

 private:
  bool IsEditable() const { return GetComboType() != CBS_DROPDOWNLIST; }
  void FollowText();
  void SizeList();

  int FDropDownCount = 8;
  bool FSizingList = false;
};

}  // namespace lumora::host
