#pragma once

// What a custom style draws of a control, drawn into a capture. The origin of `dc` is the control's
// outer corner unless said otherwise. Each draws only as far as the control's StyleElements allow,
// and all but DrawStyledScrollBars leave a control with csOverrideStylePaint alone.

#include "engine/api.h"
#include "host/ui/win_control.h"

namespace lumora {

/// Draws a scroll-bar control.
LU_API void DrawStyledScrollBar(TWinControl& control, HDC dc);
/// Draws the scroll bars in a control's frame, and the corner between them.
LU_API void DrawStyledScrollBars(TWinControl& control, HDC dc);
/// Draws a list view's header. The origin of `dc` is the corner of the client area.
LU_API void DrawStyledListViewHeader(TWinControl& control, HDC dc);
/// These two draw a closed combo box, all but its edit.
LU_API void DrawStyledComboBoxEx(TWinControl& control, HDC dc);
LU_API void DrawStyledComboBox(TWinControl& control, HDC dc);

}  // namespace lumora
