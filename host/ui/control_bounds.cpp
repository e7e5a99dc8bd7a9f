// A control's place and size, and their scaling.

#include <algorithm>
#include <cstdint>

#include "host/core/exceptions.h"
#include "host/ui/control.h"
#include "host/ui/control_canvas.h"
#include "host/ui/win_control.h"

namespace lumora::host {
namespace {

int ClampCoordinate(int value) { return std::clamp(value, -MaxCoordinate, MaxCoordinate); }

}  // namespace

void TControl::SetBoundsRect(const TRect& bounds) {
  SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

// FPlacedByLayout holds for one call. It is cleared before the early return, so a layout that
// leaves the bounds as they were cannot make the next explicit move pass for a layout's.
void TControl::SetBounds(int left, int top, int width, int height) {
  const TSize size = FConstraints.Constrain({width, height});
  const TRect bounds = Bounds(ClampCoordinate(left), ClampCoordinate(top), size.Width, size.Height);
  const TRect old = FBounds;
  const bool byLayout = std::exchange(FPlacedByLayout, false);
  // An explicit placement sets a new base for the anchors even when the bounds stay the same,
  // since the parent's client size may have changed meanwhile.
  if (!byLayout && FParent) FAnchorBase = {bounds, FParent->GetClientRect().Size()};
  if (bounds == old) return;

  const TPin pin(*this);
  // A canvas may hold a context whose origin and clipping come from the old bounds, so the
  // contexts go back before FBounds changes.
  TControlCanvas::ReleaseAll();
  ApplyBounds(bounds);
  // A placement by the layout must not ask the parent for yet another layout.
  if (!byLayout) RequestAlign();
  if (bounds.Size() != old.Size() && !IsLoading() && !FDetached) Resize();
}

void TControl::ApplyBounds(const TRect& bounds) {
  // Called on both sides of the exchange: first FBounds still holds the old place, then the new
  // one, and both need repainting.
  Invalidate();
  const TRect old = std::exchange(FBounds, bounds);
  Invalidate();
  // MAKELPARAM keeps 16 bits of each coordinate, so a Left of -1 travels as 0xFFFF and the
  // receiver has to extend the sign.
  if (bounds.TopLeft() != old.TopLeft()) Perform(WM_MOVE, 0, MAKELPARAM(bounds.Left, bounds.Top));
  if (bounds.Size() != old.Size()) Perform(WM_SIZE, 0, MAKELPARAM(GetWidth(), GetHeight()));
}

TRect TControl::GetClientRect() const {
  const TRect margins = GetNonClientMargins();
  return {0, 0, std::max(0, GetWidth() - margins.Left - margins.Right),
          std::max(0, GetHeight() - margins.Top - margins.Bottom)};
}

void TControl::SetClientWidth(int width) {
  const TRect margins = GetNonClientMargins();
  SetWidth(ClampCoordinate(width) + margins.Left + margins.Right);
}

void TControl::SetClientHeight(int height) {
  const TRect margins = GetNonClientMargins();
  SetHeight(ClampCoordinate(height) + margins.Top + margins.Bottom);
}

// Climbs from parent to parent. The bounds of a control without a parent are in screen coordinates
// already, which ends the climb.
TPoint TControl::GetScreenOrigin() const {
  const TPoint origin = FBounds.TopLeft() + GetNonClientMargins().TopLeft();
  return FParent ? FParent->ClientToScreen(origin) : origin;
}

void TControl::SetAlign(TAlign align) {
  if (std::exchange(FAlign, align) == align) return;
  RememberAnchors();
  RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
  FAnchors = anchors;
  RememberAnchors();
}

void TControl::RememberAnchors() {
  if (FParent) FAnchorBase = {FBounds, FParent->GetClientRect().Size()};
}

void TControl::RequestAlign() {
  if (FParent) FParent->Realign();
}

void TControl::ConstraintsChanged(TObject* /*sender*/) {
  const TPin pin(*this);
  // Setting the same bounds again is not idle, because SetBounds runs them through the changed
  // constraints. If they come out equal it returns early, so the parent is asked to align
  // separately.
  SetBoundsRect(FBounds);
  RequestAlign();
}

void TControl::SetAutoSize(bool autoSize) {
  if (std::exchange(FAutoSize, autoSize) != autoSize) AdjustSize();
}

void TControl::ScaleForPPI(int ppi) {
  if (ppi < 1) throw EInvalidOperation(L"The pixels per inch must be positive");
  if (ppi == FCurrentPPI) return;
  const TPin pin(*this);
  // The new resolution is the multiplier and the current one the divisor: going from 96 to 144
  // turns 100 pixels into 150.
  ChangeScale(ppi, FCurrentPPI, true);
}

void TControl::AssumePPI(int ppi) { FCurrentPPI = std::max(1, ppi); }

void TControl::ChangeScale(int m, int d, bool isDpiChange) {
  if (isDpiChange) AssumePPI(Scaled(FCurrentPPI, m, d));
  // The constraints go first because SetBounds applies them: an enlarged size would otherwise be
  // cut to the old limits.
  FConstraints.Scale(m, d);

  if (FParent) {
    // Scaling the edges, not the size, keeps controls that touch touching. The size is taken
    // before anything stops at the end of the coordinates, so that it stops there too.
    const auto scale = [=](int value) { return ScaledExactly(value, m, d); };
    const std::int64_t left = scale(FBounds.Left);
    const std::int64_t top = scale(FBounds.Top);
    SetBounds(Saturated(left), Saturated(top), Saturated(scale(FBounds.Right) - left),
              Saturated(scale(FBounds.Bottom) - top));
  } else {
    // A window on the screen stays where it is, and its frame is the system's to scale.
    const TRect client = GetClientRect();
    // The difference between the whole size and the client size is the frame, which is added back
    // unscaled. A width of 416 around a client width of 400 becomes 616 at 3/2.
    SetSize(Saturated(GetWidth() - client.Right + ScaledExactly(client.Right, m, d)),
            Saturated(GetHeight() - client.Bottom + ScaledExactly(client.Bottom, m, d)));
  }
  ScaleChildren(m, d, isDpiChange);

  // The font comes last: children that follow it have been scaled by now, and only adjust.
  if (!FParentFont || !FParent) {
    // Without this mark FontChanged would take the new height for a font of the control's own and
    // clear FParentFont.
    const TScopedValue byHost(FKeepsParentFont, true);
    FFont.SetHeight(Scaled(FFont.GetHeight(), m, d));
  }
  AdjustSize();
}

void TControl::ScaleChildren(int /*m*/, int /*d*/, bool /*isDpiChange*/) {}

}  // namespace lumora::host
