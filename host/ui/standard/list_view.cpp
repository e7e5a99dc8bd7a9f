#include "host/ui/standard/list_view.h"

#include <algorithm>

#include "host/core/class_info.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::host {

const TClassInfo& TListColumn::Class() {
  using Self = TListColumn;
  static const auto info = DescribeClass<Self, TCollectionItem>(
      L"TListColumn", {
                          Property(L"Caption", &Self::GetCaption, &Self::SetCaption),
                          Property(L"Width", &Self::GetWidth, &Self::SetWidth).Default(50),
                      });
  return info;
}

void TListColumn::SetCaption(std::wstring_view caption) {
  FCaption = caption;
  Changed(false);
}

void TListColumn::SetWidth(int width) {
  FWidth = std::clamp(width, 0, MaxCoordinate);
  Changed(false);
}

void TListColumn::Assign(const TPersistent& source) {
  const auto* const other = dynamic_cast<const TListColumn*>(&source);
  if (!other) return TCollectionItem::Assign(source);
  FWidth = other->FWidth;
  SetCaption(other->FCaption);
}

TListColumns::TListColumns(TCustomListView& view) : TCollectionOf(&view), FView(view) {}

void TListColumns::Update(TCollectionItem* /*item*/) { FView.ShowColumns(); }

const TClassInfo& TCustomListView::Class() {
  static const auto info = DescribeClass<TCustomListView, TSystemControl>(
      L"TCustomListView",
      {
          SubObject(L"Columns", &TCustomListView::GetColumns),
          Republish(L"ParentColor").Default(false),
          RepublishAll(L"BorderStyle, Color, OnClick, OnDblClick, OnKeyDown, OnKeyPress, OnKeyUp"),
      });
  return info;
}

TCustomListView::TCustomListView() : TSystemControl({250, 150}) { InitField(bsSingle); }

void TCustomListView::AddRow(TRow row) {
  FRows.push_back(std::move(row));
  ShowRow(static_cast<int>(FRows.size()) - 1);
}

void TCustomListView::Clear() {
  FRows.clear();
  FItemIndex = -1;
  Tell(LVM_DELETEALLITEMS);
}

void TCustomListView::SetItemIndex(int index) {
  FItemIndex = index >= 0 && index < std::ssize(FRows) ? index : -1;
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = FItemIndex < 0 ? 0 : item.stateMask;
  Tell(LVM_SETITEMSTATE, FItemIndex, AsLParam(&item));  // The index -1 stands for all rows.
  if (FItemIndex >= 0) Tell(LVM_ENSUREVISIBLE, FItemIndex);
}

// The texts of a column go with it, so the rows are shown anew too.
void TCustomListView::ShowColumns() {
  if (!HandleAllocated()) return;
  const TScopedValue showing(FShowingColumns, true);
  const auto header = reinterpret_cast<HWND>(Tell(LVM_GETHEADER));
  Tell(LVM_DELETEALLITEMS);
  for (LRESULT i = Send(header, HDM_GETITEMCOUNT); i > 0; --i) Tell(LVM_DELETECOLUMN, i - 1);
  for (int i = 0; i < FColumns.GetCount(); ++i) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = FColumns[i].FCaption.data();
    column.cx = FColumns[i].FWidth;
    Tell(LVM_INSERTCOLUMNW, i, AsLParam(&column));
  }
  for (int i = 0; i < std::ssize(FRows); ++i) ShowRow(i);
  SetItemIndex(FItemIndex);
}

void TCustomListView::ShowRow(int index) {
  LVITEMW item{};
  item.iItem = index;
  Tell(LVM_INSERTITEMW, 0, AsLParam(&item));
  for (std::wstring& text : FRows[index]) {
    item.pszText = text.data();
    Tell(LVM_SETITEMTEXTW, index, AsLParam(&item));
    ++item.iSubItem;
  }
}

void TCustomListView::ShowColors() {
  const auto background = static_cast<LPARAM>(ColorToRGB(GetBrush().GetColor()));
  Tell(LVM_SETBKCOLOR, 0, background);
  Tell(LVM_SETTEXTBKCOLOR, 0, background);
  Tell(LVM_SETTEXTCOLOR, 0,
       static_cast<LPARAM>(ColorToRGB(GetShownColor(GetFont().GetColor(), seFont))));
}

void TCustomListView::CreateParams(TCreateParams& params) {
  TSystemControl::CreateParams(params);
  params.SystemClass = WC_LISTVIEWW;
  params.Style |= LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
}

void TCustomListView::CreateWnd() {
  TSystemControl::CreateWnd();
  Tell(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
  ShowColors();
  ShowColumns();
}

void TCustomListView::WndProc(TMessage& message) {
  if (message.Msg == WM_NOTIFY) FollowHeader(message.GetData<NMHDR>());
  if (ChangesColors(message)) ShowColors();
  TSystemControl::WndProc(message);
}

void TCustomListView::FollowHeader(const NMHDR& header) {
  if (header.code != HDN_ITEMCHANGEDW || FShowingColumns) return;
  const auto& change = reinterpret_cast<const NMHEADERW&>(header);
  const bool resized = change.pitem && (change.pitem->mask & HDI_WIDTH) != 0;
  if (resized && change.iItem < FColumns.GetCount())
    FColumns[change.iItem].FWidth = change.pitem->cxy;
}

void TCustomListView::Notify(const NMHDR& header) {
  if (header.code != LVN_ITEMCHANGED) return TSystemControl::Notify(header);
  FItemIndex = static_cast<int>(Tell(LVM_GETNEXTITEM, -1, LVNI_SELECTED));
}

void TCustomListView::ChangeScale(int m, int d, bool isDpiChange) {
  for (int i = 0; i < FColumns.GetCount(); ++i)
    FColumns[i].FWidth = std::min(Scaled(FColumns[i].FWidth, m, d), MaxCoordinate);
  ShowColumns();
  TSystemControl::ChangeScale(m, d, isDpiChange);
}

const TClassInfo& TListView::Class() {
  static const auto info = DescribeClass<TListView, TCustomListView>(L"TListView");
  return info;
}

}  // namespace lumora::host
