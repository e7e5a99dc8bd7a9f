#pragma once

#include <memory>
#include <vector>

#include "host/ui/standard/system_control.h"

namespace lumora::host {

class TCustomTreeView;

/// A line of a tree view, which owns it.
class LU_HOST_API TTreeNode : public TObject {
 public:
  const std::wstring& GetText() const { return FText; }
  /// Null at the top level.
  TTreeNode* GetParent() const { return FParent; }
  /// Whether the node's children are shown.
  bool GetExpanded() const { return FExpanded; }
  void Expand() { SetExpanded(true); }

 private:
  friend class TCustomTreeView;

  TTreeNode(TCustomTreeView& tree, TTreeNode* parent, std::wstring_view text)
      : FTree(tree), FParent(parent), FText(text) {}
  void SetExpanded(bool expanded);

  TCustomTreeView& FTree;
  TTreeNode* FParent;
  std::wstring FText;
  LPARAM FItem = 0;  // The HTREEITEM, while the tree has a window.
  bool FExpanded = false;
};

/// The tree view of the common controls.
class LU_HOST_API TCustomTreeView : public TSystemControl {
  LU_CLASS
 public:
  TCustomTreeView();

  using TSystemControl::GetBorderStyle;
  using TSystemControl::SetBorderStyle;

  /// Adds a node as the last child of `parent`, or with null at the top level. Raises
  /// EInvalidOperation for a parent in another tree.
  TTreeNode& AddChild(TTreeNode* parent, std::wstring_view text);
  /// Frees all nodes.
  void Clear();
  /// Expands all nodes.
  void FullExpand();
  /// The node that the user has selected, or null.
  TTreeNode* GetSelected() const { return FSelected; }

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Notify(const NMHDR& header) override;
  void WndProc(TMessage& message) override;

 private:
  friend class TTreeNode;

  void ShowNode(TTreeNode& node);
  void ShowExpanded(const TTreeNode& node);
  void ShowColors();

  std::vector<std::unique_ptr<TTreeNode>> FNodes;  // Oldest first, so parents precede children.
  TTreeNode* FSelected = nullptr;
};

/// A tree of texts.
class LU_HOST_API TTreeView : public TCustomTreeView {
  LU_CLASS
};

}  // namespace lumora::host
