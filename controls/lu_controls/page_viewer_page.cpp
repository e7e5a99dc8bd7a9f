/*
 * Implements the page side of a viewer, in which bounds, background and destruction all go through
 * the weak PageViewer link. An alClient page takes the bounds it is given, while any other page in
 * a viewer is pinned to the viewer's whole area. A dying page has the viewer drop the item that
 * links it.
 */
#include "controls/lu_controls/host_properties.h"
#include "controls/lu_controls/page_viewer.h"
#include "host/core/class_info.h"

namespace lumora {

const TClassInfo& TluPageViewerPage::Class() {
  using Self = TluPageViewerPage;
  static const auto info = DescribeClass<Self, TluCustomBackground>(
      L"TluPageViewerPage",
      {
          BGImageCollectionProperties,
          // Without a default: a page starts with its parent's colour, so clWindow must be stored
          // too.
          Property(L"Color", &Self::GetColor, &Self::SetColor).StoredIf(&Self::IsColorStored),
          RepublishAll(L"BGImageIndex, BGDrawType"),
          // Without a default: a page starts as alClient, so alNone must be stored too.
          Property(L"Align", &Self::GetAlign, &Self::SetAlign),
          RepublishAll(L"Anchors, BiDiMode, Constraints, DockSite"),
          DragProperties,
          RepublishAll(L"Enabled, Font, Padding, Touch, ParentBiDiMode, ParentFont, "
                       L"ParentShowHint, PopupMenu, ShowHint, TabOrder, TabStop, Visible"),
          StyleProperties,
          RepublishAll(L"OnAlignInsertBefore, OnAlignPosition, OnGesture, OnMouseEnter, "
                       L"OnMouseLeave, OnClick, OnCanResize, OnContextPopup, OnDblClick, "
                       L"OnDragDrop, OnDockDrop, OnDockOver, OnDragOver, OnEndDock, OnEndDrag, "
                       L"OnEnter, OnExit, OnResize, OnGetSiteInfo, OnMouseDown, OnMouseMove, "
                       L"OnMouseUp, OnStartDock, OnStartDrag, OnUnDock"),
      });
  return info;
}

TluPageViewerPage::TluPageViewerPage() {
  FControlStyle.Include(csAcceptsControls);
  // Without this style a designer would go on showing pages whose Visible is false.
  FControlStyle.Include(csNoDesignVisible);
  SetAlign(alClient);
}

void TluPageViewerPage::SetBounds(int left, int top, int width, int height) {
  // A page with another alignment and no link yet adopts its parent, if that is a viewer. Under
  // any other parent the link stays null and the requested bounds hold.
  if (GetAlign() != alClient && !PageViewer) PageViewer = dynamic_cast<TluPageViewer*>(GetParent());
  if (GetAlign() == alClient || !GetParent() || !PageViewer) {
    return TluCustomBackground::SetBounds(left, top, width, height);
  }
  // The area starts at 0, 0, so Right and Bottom serve as width and height: 300 and 300 in a new
  // viewer.
  const TRect area = PageViewer->GetPageBoundsRect();
  TluCustomBackground::SetBounds(area.Left, area.Top, area.Right, area.Bottom);
}

const TControl* TluPageViewerPage::GetKeeper() const { return PageViewer.Get(); }

TluBackgroundSources TluPageViewerPage::GetBackgroundSources() const {
  return PageViewer ? PageViewer->FSources : TluBackgroundSources();
}

void TluPageViewerPage::BeforeDestruction() {
  // A page whose item went first arrives here with PageViewer already cleared, and skips this.
  if (PageViewer) PageViewer->RemovePage(*this);
  TluCustomBackground::BeforeDestruction();
}

}  // namespace lumora
