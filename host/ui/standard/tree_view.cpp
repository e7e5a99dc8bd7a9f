/*
 * Keeps the nodes in FNodes and mirrors them into a tree-view window whenever there is one.
 * AddChild stores a node and shows it at once; CreateWnd replays the whole list and then the
 * selection, so a new window takes over the state of the last. The two sides are linked both ways:
 * an item's lParam points to its node, and the node's FItem holds the item's handle. Selection and
 * expansion changes in the window come back through Notify.
 */
#include "host/ui/standard/tree_view.h"

#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::host {
namespace {

TTreeNode* NodeOf(const TVITEMW& item) {
  // A null handle means no item, as when the selection goes away, and lParam then names no node.
  return item.hItem ? reinterpret_cast<TTreeNode*>(item.lParam) : nullptr;
}

}  // namespace

void TTreeNode::SetExpanded(bool expanded) {
  // Stored first, since ShowExpanded reads the state from the node.
  FExpanded = expanded;
  FTree.ShowExpanded(*this);
}

const TClassInfo& TCustomTreeView::Class() {
  static const auto info = DescribeClass<TCustomTreeView, TSystemControl>(
      L"TCustomTreeView",
      {
          Republish(L"ParentColor").Default(false),
          RepublishAll(L"BorderStyle, Color, OnClick, OnDblClick, OnKeyDown, OnKeyPress, OnKeyUp"),
      });
  return info;
}

TCustomTreeView::TCustomTreeView() : TSystemControl({121, 97}) { InitField(bsSingle); }

TTreeNode& TCustomTreeView::AddChild(TTreeNode* parent, std::wstring_view text) {
  if (parent && &parent->FTree != this)
    throw EInvalidOperation(L"The node belongs to another tree");
  // Not std::make_unique, which could not reach the private constructor; this class is a friend of
  // the node.
  FNodes.push_back(std::unique_ptr<TTreeNode>(new TTreeNode(*this, parent, text)));
  TTreeNode& node = *FNodes.back();
  ShowNode(node);
  return node;
}

void TCustomTreeView::Clear() {
  // The window goes first, while the nodes that its items point to still exist. Tell keeps the
  // resulting selection change from Notify, so FSelected is reset by hand.
  Tell(TVM_DELETEITEM, 0, AsLParam(TVI_ROOT));
  FSelected = nullptr;
  FNodes.clear();
}

void TCustomTreeView::FullExpand() {
  // Nodes without children are marked too, so a child added later shows at once through ShowNode.
  for (const auto& node : FNodes) node->Expand();
}

void TCustomTreeView::ShowNode(TTreeNode& node) {
  TVINSERTSTRUCTW insertion{};
  // The parent's FItem must already belong to the current window, so a parent has to be shown
  // before its children.
  insertion.hParent = node.FParent ? reinterpret_cast<HTREEITEM>(node.FParent->FItem) : TVI_ROOT;
  insertion.hInsertAfter = TVI_LAST;
  insertion.item.mask = TVIF_TEXT | TVIF_PARAM;
  insertion.item.pszText = node.FText.data();
  insertion.item.lParam = AsLParam(&node);
  node.FItem = Tell(TVM_INSERTITEMW, 0, AsLParam(&insertion));
  // The system does not expand a node until it has a child.
  if (node.FParent && node.FParent->FExpanded) ShowExpanded(*node.FParent);
}

void TCustomTreeView::ShowExpanded(const TTreeNode& node) {
  if (!HandleAllocated()) return;
  // Not Tell: collapsing may move the selection, which Notify must hear of.
  Send(PeekHandle(), TVM_EXPAND, node.FExpanded ? TVE_EXPAND : TVE_COLLAPSE, node.FItem);
}

void TCustomTreeView::ShowColors() {
  Tell(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(ColorToRGB(GetBrush().GetColor())));
  Tell(TVM_SETTEXTCOLOR, 0,
       static_cast<LPARAM>(ColorToRGB(GetShownColor(GetFont().GetColor(), seFont))));
}

void TCustomTreeView::CreateParams(TCreateParams& params) {
  TSystemControl::CreateParams(params);
  params.SystemClass = WC_TREEVIEWW;
  params.Style |=
      TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;
}

void TCustomTreeView::CreateWnd() {
  TSystemControl::CreateWnd();
  ShowColors();
  for (const auto& node : FNodes) ShowNode(*node);
  // Only now does FItem hold a handle of the new window.
  if (FSelected) Tell(TVM_SELECTITEM, TVGN_CARET, FSelected->FItem);
}

void TCustomTreeView::Notify(const NMHDR& header) {
  const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
  switch (header.code) {
    case TVN_SELCHANGEDW: FSelected = NodeOf(change.itemNew); return;
    case TVN_ITEMEXPANDEDW:
      NodeOf(change.itemNew)->FExpanded = (change.itemNew.state & TVIS_EXPANDED) != 0;
      return;
    default: return TSystemControl::Notify(header);
  }
}

void TCustomTreeView::WndProc(TMessage& message) {
  if (ChangesColors(message)) ShowColors();
  TSystemControl::WndProc(message);
}

const TClassInfo& TTreeView::Class() {
  static const auto info = DescribeClass<TTreeView, TCustomTreeView>(L"TTreeView");
  return info;
}

}  // namespace lumora::host
