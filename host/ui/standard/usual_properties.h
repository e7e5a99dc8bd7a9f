#pragma once

#include "host/core/property.h"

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

}  // namespace lumora::host
