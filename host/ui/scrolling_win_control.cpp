/*
 * Scrolls a container by moving its child controls, and keeps the window's own scroll bars in
 * step. A layout pass enters at AlignControls: UpdateScrollBars measures the children into FRange,
 * sets the bars and clamps the position, and then the base class aligns the children within
 * GetAlignArea. Bar messages, the mouse wheel and ScrollInView end in SetScrollPosition, which
 * does the clamping, so they may ask for positions out of range.
 */
#include "host/ui/scrolling_win_control.h"

#include <algorithm>

#include "host/core/class_info.h"

namespace lumora::host {
namespace {

/// How far to scroll so that `low` to `high` lies within 0 to `extent`; the low end matters more.
int DistanceOutside(int low, int high, int extent) {
  // With an extent of 100, -20 to 30 gives -20, 80 to 130 gives 30, and 10 to 200 gives 10, which
  // leaves the high end outside.
  return std::min(low, std::max(0, high - extent));
}

bool HasStyle(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

/// The system shows the bar exactly when the range is larger than the page.
void SetBarRange(HWND window, int bar, int range, int page) {
  // The maximum is itself a position, hence the 1 less: a range of 500 with a page of 200 runs
  // from 0 to 499 and stops at 300. A negative page would turn into a huge UINT.
  const SCROLLINFO info{sizeof info,
                        SIF_RANGE | SIF_PAGE,
                        0,
                        std::max(0, range - 1),
                        static_cast<UINT>(std::max(1, page)),
                        0,
                        0};
  SetScrollInfo(window, bar, &info, TRUE);
}

}  // namespace

const TClassInfo& TScrollingWinControl::Class() {
  using Self = TScrollingWinControl;
  static const auto info = DescribeClass<Self, TCustomControl>(
      L"TScrollingWinControl", {Property(L"AutoScroll", &Self::GetAutoScroll, &Self::SetAutoScroll)
                                    .Default(false)
                                    .Unpublished()});
  return info;
}

void TScrollingWinControl::SetAutoScroll(bool autoScroll) {
  if (std::exchange(FAutoScroll, autoScroll) != autoScroll) Realign();
}

void TScrollingWinControl::SetScrollPosition(TPoint position) {
  // Contents 500 wide in a client area of 200 allow 0 to 300; contents that fit allow only 0.
  position.X = std::clamp(position.X, 0, std::max(0, FRange.Width - GetClientWidth()));
  position.Y = std::clamp(position.Y, 0, std::max(0, FRange.Height - GetClientHeight()));
  const TPoint old = std::exchange(FScrollPosition, position);
  if (HandleAllocated()) {
    if (HasStyle(PeekHandle(), WS_HSCROLL)) SetScrollPos(PeekHandle(), SB_HORZ, position.X, TRUE);
    if (HasStyle(PeekHandle(), WS_VSCROLL)) SetScrollPos(PeekHandle(), SB_VERT, position.Y, TRUE);
    Perform(CM_STYLEDAMAGED);
  }
  // Children move against the scrolling: going from 0 to 40 shifts them by -40.
  if (position != old) MoveChildren(old - position);
}

void TScrollingWinControl::ScrollInView(const TControl& control) {
  if (!FAutoScroll || !ContainsControl(control.GetParent())) return;
  // These bounds already include the present scrolling, so the distance is added to the position.
  const TRect bounds =
      control.GetBoundsRect().Moved(ScreenToClient(control.GetParent()->ClientToScreen({})));
  SetScrollPosition(FScrollPosition +
                    TPoint{DistanceOutside(bounds.Left, bounds.Right, GetClientWidth()),
                           DistanceOutside(bounds.Top, bounds.Bottom, GetClientHeight())});
}

void TScrollingWinControl::ShowControl(TControl& child) {
  const TPin pin(*this);
  ScrollInView(child);
  TCustomControl::ShowControl(child);
}

void TScrollingWinControl::CreateWnd() {
  TCustomControl::CreateWnd();
  // Without a window UpdateScrollBars could only measure, so the bars get their ranges here.
  if (FAutoScroll) Realign();
}

TRect TScrollingWinControl::GetAlignArea() {
  // Contents 500 high, scrolled by 40, span -40 to 460 before padding, so aligned children land
  // where scrolling has put them.
  return GetPadding().Shrink(Bounds(-FScrollPosition.X, -FScrollPosition.Y,
                                    std::max(FRange.Width, GetClientWidth()),
                                    std::max(FRange.Height, GetClientHeight())));
}

void TScrollingWinControl::AlignControls() {
  // The second test lets one more pass through after AutoScroll goes off, to empty FRange and
  // return to the start.
  if (FAutoScroll || FRange != TSize{}) UpdateScrollBars();
  TCustomControl::AlignControls();
}

void TScrollingWinControl::ChangeScale(int m, int d, bool isDpiChange) {
  // Scaling from the start keeps rounding from shifting the children against the range.
  const TPoint position = FScrollPosition;
  SetScrollPosition({});
  TCustomControl::ChangeScale(m, d, isDpiChange);
  SetScrollPosition({Scaled(position.X, m, d), Scaled(position.Y, m, d)});
}

// An edge that follows the container's own edge never asks for more room.
TSize TScrollingWinControl::MeasureContents() {
  const TPadding& padding = GetPadding();
  TSize docked{padding.GetLeft(), padding.GetTop()};
  TSize loose;
  for (const TControl* const child : GetControls()) {
    if (!child->IsDisplayed()) continue;
    // Adding the position back gives the unscrolled place; otherwise the contents would seem to
    // shrink while scrolling.
    const TRect bounds = child->GetBoundsRect().Moved(FScrollPosition);
    const TAlign align = child->GetAlign();
    if (align == alTop || align == alBottom) docked.Height += bounds.Height();
    if (align == alLeft || align == alRight) docked.Width += bounds.Width();
    if (align != alNone) continue;
    const TAnchors anchors = child->GetAnchors();
    if (anchors.Contains(akLeft) && !anchors.Contains(akRight)) {
      loose.Width = std::max(loose.Width, bounds.Right);
    }
    if (anchors.Contains(akTop) && !anchors.Contains(akBottom)) {
      loose.Height = std::max(loose.Height, bounds.Bottom);
    }
  }
  // With padding of 5, a top-aligned child 30 high and a loose one ending at 200 give max(35, 200)
  // + 5 = 205.
  return {std::min(MaxCoordinate, std::max(docked.Width, loose.Width) + padding.GetRight()),
          std::min(MaxCoordinate, std::max(docked.Height, loose.Height) + padding.GetBottom())};
}

void TScrollingWinControl::UpdateScrollBars() {
  FRange = FAutoScroll ? MeasureContents() : TSize{};
  if (HandleAllocated() && !IsIconic(PeekHandle())) ShowNeededBars();
  // The range or the client area may have shrunk, so the old position is clamped again, once the
  // bars have taken their room.
  SetScrollPosition(FScrollPosition);
}

// Decided from the room without bars, or two bars could keep each other alive.
void TScrollingWinControl::ShowNeededBars() {
  const HWND window = PeekHandle();
  const TSize bar{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
  TSize page{GetClientWidth() + (HasStyle(window, WS_VSCROLL) ? bar.Width : 0),
             GetClientHeight() + (HasStyle(window, WS_HSCROLL) ? bar.Height : 0)};
  // One bar can call for the other. With bars of 17 and a page of 200 x 200, contents of 190 x 250
  // are too high, 190 exceeds the remaining 183, and both bars appear.
  const bool tooHigh = FRange.Height > page.Height;
  if (FRange.Width > page.Width - (tooHigh ? bar.Width : 0)) page.Height -= bar.Height;
  if (FRange.Height > page.Height) page.Width -= bar.Width;
  SetBarRange(window, SB_HORZ, FRange.Width, page.Width);
  SetBarRange(window, SB_VERT, FRange.Height, page.Height);
}

int TScrollingWinControl::GetLineStep() const { return Scaled(16, GetCurrentPPI(), DefaultPPI); }

int TScrollingWinControl::FollowBar(int bar, int request) const {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(PeekHandle(), bar, &info);
  switch (request) {
    case SB_LINEUP: return info.nPos - GetLineStep();
    case SB_LINEDOWN: return info.nPos + GetLineStep();
    case SB_PAGEUP: return info.nPos - static_cast<int>(info.nPage);
    case SB_PAGEDOWN: return info.nPos + static_cast<int>(info.nPage);
    // This has 32 bits, while the message itself carries only 16 bits of the thumb's position.
    case SB_THUMBTRACK: return info.nTrackPos;
    case SB_TOP: return 0;
    case SB_BOTTOM: return info.nMax;
    default: return info.nPos;
  }
}

bool TScrollingWinControl::FollowWheel(const TMessage& message) {
  constexpr int LinesPerNotch = 3;
  // The step is at most a sixth of the largest int. No scroll position lies further away than a
  // coordinate goes.
  const int distance = std::clamp(
      Scaled(GET_WHEEL_DELTA_WPARAM(message.WParam), LinesPerNotch * GetLineStep(), WHEEL_DELTA),
      -MaxCoordinate, MaxCoordinate);
  const bool vertical = FRange.Height > GetClientHeight();
  // Contents that fit, or an empty FRange while AutoScroll is off, leave the message to the base
  // class.
  if (!vertical && FRange.Width <= GetClientWidth()) return false;
  SetScrollPosition(FScrollPosition - (vertical ? TPoint{0, distance} : TPoint{distance, 0}));
  return true;
}

void TScrollingWinControl::WndProc(TMessage& message) {
  // Scroll bars that are children name themselves in LParam.
  const bool ownBar = FAutoScroll && message.LParam == 0;
  if (message.Msg == WM_HSCROLL && ownBar) {
    SetScrollPosition({FollowBar(SB_HORZ, LOWORD(message.WParam)), FScrollPosition.Y});
  } else if (message.Msg == WM_VSCROLL && ownBar) {
    SetScrollPosition({FScrollPosition.X, FollowBar(SB_VERT, LOWORD(message.WParam))});
  } else if (message.Msg != WM_MOUSEWHEEL || !FollowWheel(message)) {
    TCustomControl::WndProc(message);
  }
}

}  // namespace lumora::host
