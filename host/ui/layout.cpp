#include "host/ui/layout.h"

#include <algorithm>
#include <utility>

namespace lumora::host {
namespace {

/// Top and bottom go first, then the sides, then the rest; within each, the outermost first.
std::pair<int, int> DockingOrder(const TControl* control) {
  const TRect bounds = control->GetBoundsRect();
  switch (control->GetAlign()) {
    case alTop: return {0, bounds.Top};
    case alBottom: return {1, -bounds.Bottom};
    case alLeft: return {2, bounds.Left};
    case alRight: return {3, -bounds.Right};
    default: return {4, 0};
  }
}

/// Whether the high edge of one axis moves with the parent's far edge.
bool FollowsFarEdge(bool holdsLow, bool holdsHigh) { return holdsHigh || !holdsLow; }

/// Moves the edges `low` and `high` of one axis after the parent has grown by `growth`.
void FollowAnchors(int& low, int& high, bool holdsLow, bool holdsHigh, int growth) {
  const int shift = holdsHigh ? growth : growth / 2;
  if (!holdsLow) low += shift;
  if (FollowsFarEdge(holdsLow, holdsHigh)) high += shift;
}

}  // namespace

void TLayout::Apply(TWinControl& parent, TRect area) {
  std::vector<TControl*> children = parent.GetControls();
  std::ranges::stable_sort(children, {}, DockingOrder);
  for (TControl* const child : Snapshot(children)) {
    if (!child || child->GetParent() != &parent || child->GetAlign() == alCustom) continue;
    if (child->GetAlign() == alNone) {
      Anchor(*child, parent.GetClientRect().Size());
    } else if (child->IsDisplayed() || child->GetAlign() == alClient) {
      Dock(*child, area);
    }
  }
}

TSize TLayout::Extent(TWinControl& parent) {
  const TPadding& padding = parent.GetPadding();
  TSize extent;
  for (const TControl* const child : parent.GetControls()) {
    if (!child->IsDisplayed()) continue;
    // Aligned children are placed by the parent's area, not by their anchors.
    const TAnchors anchors =
        child->GetAlign() == alNone ? child->GetAnchors() : TAnchors{akLeft, akTop};
    const TRect bounds = child->GetBoundsRect();
    const TSize placedIn = child->FAnchorBase.ParentSize;
    const bool followsRight = FollowsFarEdge(anchors.Contains(akLeft), anchors.Contains(akRight));
    const bool followsBottom = FollowsFarEdge(anchors.Contains(akTop), anchors.Contains(akBottom));
    extent.Width =
        std::max(extent.Width, followsRight ? placedIn.Width : bounds.Right + padding.GetRight());
    extent.Height = std::max(extent.Height,
                             followsBottom ? placedIn.Height : bounds.Bottom + padding.GetBottom());
  }
  return extent;
}

void TLayout::Place(TControl& child, const TRect& bounds) {
  const TPin pin(child);
  const TScopedValue byLayout(child.FPlacedByLayout, true);
  child.SetBoundsRect(bounds);
}

void TLayout::Dock(TControl& child, TRect& free) {
  TRect bounds = free;
  switch (child.GetAlign()) {
    case alTop: free.Top = bounds.Bottom = free.Top + child.GetHeight(); break;
    case alBottom: free.Bottom = bounds.Top = free.Bottom - child.GetHeight(); break;
    case alLeft: free.Left = bounds.Right = free.Left + child.GetWidth(); break;
    case alRight: free.Right = bounds.Left = free.Right - child.GetWidth(); break;
    default: break;
  }
  Place(child, bounds);
}

void TLayout::Anchor(TControl& child, TSize parentSize) {
  const TAnchors anchors = child.GetAnchors();
  if (anchors == TAnchors{akLeft, akTop}) return;
  auto [bounds, baseSize] = child.FAnchorBase;
  FollowAnchors(bounds.Left, bounds.Right, anchors.Contains(akLeft), anchors.Contains(akRight),
                parentSize.Width - baseSize.Width);
  FollowAnchors(bounds.Top, bounds.Bottom, anchors.Contains(akTop), anchors.Contains(akBottom),
                parentSize.Height - baseSize.Height);
  Place(child, bounds);
}

}  // namespace lumora::host
