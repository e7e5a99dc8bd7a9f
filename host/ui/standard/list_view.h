#pragma once

#include <vector>

#include "host/core/collection.h"
#include "host/ui/standard/system_control.h"

namespace lumora::host {

class TCustomListView;

/// A column of a list view.
class LU_HOST_API TListColumn : public TCollectionItem {
  LU_CLASS
 public:
  const std::wstring& GetCaption() const { return FCaption; }
  void SetCaption(std::wstring_view caption);
  /// It follows when the user drags the column's edge.
  int GetWidth() const { return FWidth; }
  void SetWidth(int width);

  void Assign(const TPersistent& source) override;

 private:
  friend class TCustomListView;

  std::wstring FCaption;
  int FWidth = 50;
};

/// The columns of a list view, from left to right.
class LU_HOST_API TListColumns : public TCollectionOf<TListColumn> {
 public:
  explicit TListColumns(TCustomListView& view);

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TCustomListView& FView;
};

/// The list view of the common controls, in its report view.
class LU_HOST_API TCustomListView : public TSystemControl {
  LU_CLASS
 public:
  /// An item's caption and then its sub-items: a text for each column.
  using TRow = std::vector<std::wstring>;

  TCustomListView();

  using TSystemControl::GetBorderStyle;
  using TSystemControl::SetBorderStyle;
  TListColumns& GetColumns() { return FColumns; }

  const std::vector<TRow>& GetRows() const { return FRows; }
  void AddRow(TRow row);
  /// Removes all rows.
  void Clear();
  /// The selected row, or -1. Setting it fires nothing; an index outside the list selects none.
  int GetItemIndex() const { return FItemIndex; }
  void SetItemIndex(int index);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void Notify(const NMHDR& header) override;
  void ChangeScale(int m, int d, bool isDpiChange) override;

 private:
  friend class TListColumns;

  void ShowColumns();
  void ShowRow(int index);
  void ShowColors();
  void FollowHeader(const NMHDR& header);

  TListColumns FColumns{*this};
  std::vector<TRow> FRows;
  int FItemIndex = -1;
  bool FShowingColumns = false;
};

/// A table of texts under column headers.
class LU_HOST_API TListView : public TCustomListView {
  LU_CLASS
};

}  // namespace lumora::host
