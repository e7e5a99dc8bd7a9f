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
inline constexpr TRepublished HoverEvents = RepublishAll(L"OnMouseEnter, OnMouseLeave");

}  // namespace lumora
