#pragma once

#include "host/core/property.h"
#include "host/ui/control_types.h"

namespace lumora::host {

// The runs of properties that the controls which the host paints re-publish.

inline constexpr TRepublished UsualProperties = RepublishAll(
    L"Align, Anchors, Constraints, Enabled, ParentShowHint, PopupMenu, ShowHint, Visible");
inline constexpr TRepublished UsualTextProperties =
    RepublishAll(L"BiDiMode, Font, ParentBiDiMode, ParentFont, StyleElements, StyleName");
inline constexpr TRepublished UsualContainerProperties =
    RepublishAll(L"Padding, TabOrder, TabStop, OnEnter, OnExit, OnResize");
inline constexpr TRepublished UsualMouseEvents = RepublishAll(
    L"OnClick, OnDblClick, OnMouseDown, OnMouseEnter, OnMouseLeave, OnMouseMove, OnMouseUp");

/// A control's BorderStyle, which takes bsNone and bsSingle only.
inline TProperty ControlBorderStyle(TProperty property) {
  property.Ordinal = ControlBorderStyles();
  return property;
}

// The runs of stored-only properties (see stored_only.h), as the class library publishes them.

/// Dragging, touch and the context menu, which nearly every control has.
inline constexpr TRepublished UsualDragProperties = RepublishAll(
    L"DragCursor, DragKind, DragMode, Touch, OnContextPopup, OnDragDrop, OnDragOver, "
    L"OnEndDock, OnEndDrag, OnGesture, OnStartDock, OnStartDrag");
/// The 3-D look of the controls that have a frame of their own.
inline constexpr TRepublished Usual3DProperties = RepublishAll(L"Ctl3D, ParentCtl3D");
/// What a container that others may dock into has besides.
inline constexpr TRepublished UsualDockSiteProperties = RepublishAll(
    L"DockSite, OnAlignInsertBefore, OnAlignPosition, OnDockDrop, OnDockOver, "
    L"OnGetSiteInfo, OnUnDock");

}  // namespace lumora::host
