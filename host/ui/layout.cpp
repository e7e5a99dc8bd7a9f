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

/// Moves the edges `low` and `high` of one axis after the parent has grown by `growth`.
void FollowAnchors(int& low, int& high, bool holdsLow, bool holdsHigh, int growth) {
  const int shift = holdsHigh ? growth : growth / 2;
  if (!holdsLow) low += shift;
  if (holdsHigh || !holdsLow) high += shift;
}

}  // namespace

void TLayout::Apply(TWinControl& parent, TRect area) {
  std::vector<TControl*> children = parent.GetControls();
  std::ranges::stable_sort(children, {}, DockingOrder);
  for (TControl* const child : Snapshot(children)) {
    if (!child || child->GetParent() != &parent) continue;
    if (child->GetAlign() == alNone) {
      Anchor(*child, parent.GetClientRect().Size());
    } else if (child->IsDisplayed() || child->GetAlign() == alClient) {
      Dock(*child, area);
    }
  }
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
