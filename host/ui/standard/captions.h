#pragma once

#include <string_view>

#include "host/graphics/canvas.h"
#include "host/ui/win_control.h"

namespace lumora::host {

// What the controls that draw a caption have in common.

/// DT_LEFT, DT_RIGHT or DT_CENTER.
LU_HOST_API UINT AlignmentFlags(TAlignment alignment);
/// The DT_ flags for the text of a label, in its reading order.
LU_HOST_API UINT LabelFlags(const TControl& label, TAlignment alignment, bool wordWrap,
                            bool showAccelChar);
/// The size of `text` in the control's font, wrapped at its width if the DT_ `flags` say so, and
/// wide enough for every pixel that drawing it there sets. A text that shows nothing measures as
/// a space.
LU_HOST_API TSize MeasureCaption(const TControl& control, std::wstring_view text, UINT flags);
/// Gives a label a size. One whose text is seen against the right edge keeps that edge in place.
LU_HOST_API void ResizeLabel(TControl& label, TAlignment alignment, TSize size);
/// The colour of the control's text in its style, greyed when it is disabled.
LU_HOST_API TColor CaptionColor(const TControl& control);
/// Draws the control's caption in its font, greyed when it is disabled, without a background.
LU_HOST_API void DrawCaption(const TControl& control, TCanvas& canvas, TRect rect, UINT flags);

/// Whether a CM_DIALOGCHAR is the accelerator of the caption of `control`, and that is enabled.
LU_HOST_API bool IsAccelOf(const TControl& control, const TMessage& message);
/// Answers a CM_DIALOGCHAR that is the label's accelerator by focusing `target`, which may be null.
LU_HOST_API void FocusByAccel(const TControl& label, TWinControl* target, TMessage& message);

}  // namespace lumora::host
