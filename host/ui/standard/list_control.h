#pragma once

#include <memory>

#include "host/core/strings.h"
#include "host/ui/standard/system_control.h"

namespace lumora::host {

/// What list boxes and combo boxes share: strings, of which one may be selected.
class LU_HOST_API TCustomListControl : public TSystemControl {
  LU_CLASS
 public:
  /// The selection stays with its string when others come and go.
  TStrings& GetItems() { return *FItems; }
  /// The selected item, or -1. Setting it fires nothing; an index outside the list selects none.
  int GetItemIndex() const { return FItemIndex; }
  void SetItemIndex(int index);
  /// The height of a row in the owner-drawn styles; in the others the font decides.
  int GetItemHeight() const { return FItemHeight; }
  void SetItemHeight(int height);

 protected:
  /// Selects the item that the file gave, as the items are known now.
  void LoadingEnded() override;

  /// The numbers by which one class of windows knows the operations on its rows.
  struct TRowMessages {
    UINT Insert;
    UINT Delete;
    UINT Clear;
    UINT GetSelection;
    UINT SetSelection;
  };

  TCustomListControl(TSize size, const TRowMessages& messages);

  /// Gives the window a row.
  virtual void InsertRow(int index, const std::wstring& text);
  /// Gives the window the selection.
  virtual void ShowSelection();
  /// Gives the window the ItemHeight.
  virtual void ShowItemHeight() {}
  /// Runs when another item is selected, or the selected one has got another text.
  virtual void SelectionChanged() {}
  /// Takes over the selection that the user has made in the window.
  void FollowSelection();
  /// Selects nothing, and leaves the window alone.
  void ForgetSelection() { FItemIndex = -1; }

  void CreateWnd() override;
  void ChangeScale(int m, int d, bool isDpiChange) override;

 private:
  class TItems;

  void Select(int index);

  TRowMessages FMessages;
  std::unique_ptr<TStrings> FItems;
  int FItemIndex = -1;
  int FStoredItemIndex = -1;  // A form file may give the index before the items.
  int FItemHeight = 13;
};

}  // namespace lumora::host
