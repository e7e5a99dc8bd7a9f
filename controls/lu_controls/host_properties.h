#pragma once

// The runs of host properties that several controls re-publish.

#include "engine/api.h"
#include "host/core/property.h"

namespace lumora {

#if LUMORA_EDITION_12
inline constexpr TRepublished StyleProperties = RepublishAll(L"StyleElements, StyleName");
#else
inline constexpr TRepublished StyleProperties = RepublishAll(L"StyleElements");
#endif

inline constexpr TRepublished DragProperties = RepublishAll(L"DragCursor, DragKind, DragMode");
/// What comes between OnClick and the hover events.
inline constexpr TRepublished PointerEvents = RepublishAll(
    L"OnContextPopup, OnDblClick, OnDragDrop, OnDragOver, OnEndDock, OnEndDrag, OnMouseDown, "
    L"OnMouseMove, OnMouseUp, OnStartDock, OnStartDrag");
/// What the two panels have before and after their StyleProperties.
inline constexpr TRepublished PanelProperties = RepublishAll(
    L"Color, Align, Anchors, BiDiMode, Caption, Constraints, Ctl3D, DockSite, DragCursor, "
    L"DragKind, DragMode, Enabled, Font, ParentBiDiMode, ParentColor, ParentCtl3D, ParentFont, "
    L"ParentShowHint, PopupMenu, ShowHint");
inline constexpr TRepublished PanelEvents = RepublishAll(
    L"TabOrder, TabStop, Visible, OnClick, OnContextPopup, OnDblClick, OnDragDrop, OnDockDrop, "
    L"OnDockOver, OnDragOver, OnEndDock, OnEndDrag, OnEnter, OnExit, OnGetSiteInfo, OnMouseDown, "
    L"OnMouseMove, OnMouseUp, OnStartDock, OnStartDrag, OnUnDock, OnMouseEnter, OnMouseLeave");
inline constexpr TRepublished HoverEvents = RepublishAll(L"OnMouseEnter, OnMouseLeave");

}  // namespace lumora
