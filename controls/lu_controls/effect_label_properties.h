#pragma once

// The runs of properties that both labels publish.

#include "controls/lu_controls/host_properties.h"

namespace lumora {

inline constexpr TRepublished LabelTextProperties =
    RepublishAll(L"AutoSize, Layout, Alignment, FocusControl, ShowAccelChar");
inline constexpr TRepublished LabelHostProperties = RepublishAll(
    L"Caption, Align, Anchors, BiDiMode, Constraints, DragCursor, DragKind, DragMode, Enabled, "
    L"Font, ParentBiDiMode, ParentShowHint, PopupMenu, ShowHint");

}  // namespace lumora
