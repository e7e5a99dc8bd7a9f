#pragma once

// Small steps that most of the controls take alike.

#include <functional>

#include "engine/api.h"
#include "host/graphics/canvas.h"
#include "host/ui/control.h"

namespace lumora {

class TluAnimation;

/// Runs `paint` on `canvas`, or if `buffered` on an image of what lies behind the control, which is
/// then copied to `canvas` in one step.
LU_API void PaintOverParent(TControl& control, TCanvas& canvas, bool buffered,
                            const std::function<void(TCanvas&)>& paint);

/// Outlines the control with a dashed line, as designers show it.
LU_API void DrawDesignFrame(const TControl& control, TCanvas& canvas);

/// For the MouseMove of a pressed control, which the host tells nothing of entering and leaving:
/// sends it CM_MOUSEENTER or CM_MOUSELEAVE when the point disagrees with `hot`.
LU_API void TrackPressedPointer(TControl& control, bool hot, int x, int y);

/// The animation to play now: none while the control is being loaded or designed.
inline TluAnimation* AtRunTime(const TControl& control, TluAnimation* animation) {
  return control.IsLoading() || control.IsDesigning() ? nullptr : animation;
}

/// Stores a new value, and then repaints the control.
template <class T>
void ChangeAndRepaint(TControl& control, T& field, std::type_identity_t<T> value) {
  if (field == value) return;
  field = value;
  control.Repaint();
}

}  // namespace lumora
