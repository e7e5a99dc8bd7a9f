#pragma once

// The runs of properties that both labels publish.

#include "controls/lu_controls/host_properties.h"

namespace lumora {

inline constexpr TRepublished LabelTextProperties =
    RepublishAll(L"AutoSize, Layout, Alignment, FocusControl, ShowAccelChar");
inline constexpr TRepublished LabelPlaceProperties =
    RepublishAll(L"Caption, Align, Anchors, BiDiMode, Constraints");
inline constexpr TRepublished LabelStateProperties =
    RepublishAll(L"Enabled, Font, ParentBiDiMode, ParentShowHint, PopupMenu, ShowHint");

}  // namespace lumora
