#include "host/ui/styles/scroll_style_hooks.h"

#include <algorithm>
#include <cstdint>

#include "host/graphics/handles.h"
#include "host/ui/standard/edit.h"
#include "host/ui/window_bounds.h"

namespace lumora::host {
namespace {

struct TBarElements {
  TThemedScrollBar Track, Thumb, Back, BackDisabled, Forward, ForwardDisabled;
};

constexpr TBarElements VertElements{tsUpperTrackVertNormal, tsThumbBtnVertNormal,
                                    tsArrowBtnUpNormal,     tsArrowBtnUpDisabled,
                                    tsArrowBtnDownNormal,   tsArrowBtnDownDisabled};
constexpr TBarElements HorzElements{tsUpperTrackHorzNormal, tsThumbBtnHorzNormal,
                                    tsArrowBtnLeftNormal,   tsArrowBtnLeftDisabled,
                                    tsArrowBtnRightNormal,  tsArrowBtnRightDisabled};

/// A stretch along a scroll bar.
struct TSpan {
  int From = 0;
  int To = 0;
};

/// Where the system, which goes on tracking the mouse, has the thumb; empty when it has none.
TSpan FindThumb(HWND window, int bar, TSpan track, int arrowLength, int ppi) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  if (!IsWindowEnabled(window) || !GetScrollInfo(window, bar, &info)) return {};
  const std::int64_t range = std::int64_t{info.nMax} - info.nMin + 1;
  const std::int64_t page = info.nPage;
  const std::int64_t steps = range - std::max<std::int64_t>(page, 1);
  if (steps <= 0) return {};
  const int room = track.To - track.From;
  const int shortest = Scaled(8, ppi, DefaultPPI);
  const int length =
      page == 0 ? arrowLength : std::max(shortest, static_cast<int>(room * page / range));
  if (length > room) return {};
  const auto step = std::clamp<std::int64_t>(std::int64_t{info.nTrackPos} - info.nMin, 0, steps);
  const int from = track.From + static_cast<int>(((room - length) * step + steps / 2) / steps);
  return {from, from + length};
}

/// Draws the SB_ `bar` of a window over `area`.
void DrawScrollBar(HDC dc, const TRect& area, bool vertical, HWND window, int bar,
                   const TCustomStyleServices& style, int ppi) {
  const auto draw = [&](TThemedScrollBar element, TSpan span) {
    const TRect rect = vertical ? TRect{area.Left, span.From, area.Right, span.To}
                                : TRect{span.From, area.Top, span.To, area.Bottom};
    if (!rect.IsEmpty())
      style.DrawElement(dc, TCustomStyleServices::GetElementDetails(element), rect, ppi);
  };
  const TSpan whole = vertical ? TSpan{area.Top, area.Bottom} : TSpan{area.Left, area.Right};
  const int arrow = std::min(GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL),
                             (whole.To - whole.From) / 2);
  const TSpan track{whole.From + arrow, whole.To - arrow};
  const TSpan thumb = FindThumb(window, bar, track, arrow, ppi);
  const bool enabled = thumb.To > thumb.From;
  const TBarElements& elements = vertical ? VertElements : HorzElements;
  draw(elements.Track, track);
  draw(elements.Thumb, thumb);
  draw(enabled ? elements.Back : elements.BackDisabled, {whole.From, track.From});
  draw(enabled ? elements.Forward : elements.ForwardDisabled, {track.To, whole.To});
}

}  // namespace

void TScrollBarStyleHook::VertDrawScroll(HDC dc) {
  DrawScrollBar(dc, GetSurfaceRect(), true, GetHandle(), SB_CTL, GetServices(), GetPPI());
}

void TScrollBarStyleHook::HorzDrawScroll(HDC dc) {
  DrawScrollBar(dc, GetSurfaceRect(), false, GetHandle(), SB_CTL, GetServices(), GetPPI());
}

void TScrollBarStyleHook::Paint(HDC dc) {
  if ((GetWindowStyle() & SBS_VERT) != 0) return VertDrawScroll(dc);
  HorzDrawScroll(dc);
}

TRect TScrollingStyleHook::GetInnerRect() const {
  return GetControl().GetClientRect().Moved(-BoundsIn(GetHandle(), GetHandle()).TopLeft());
}

TRect TScrollingStyleHook::VertScrollRect() const {
  if ((GetWindowStyle() & WS_VSCROLL) == 0) return {};
  const TRect inner = GetInnerRect();
  return Bounds(inner.Right, inner.Top, GetSystemMetrics(SM_CXVSCROLL), inner.Height());
}

TRect TScrollingStyleHook::HorzScrollRect() const {
  if ((GetWindowStyle() & WS_HSCROLL) == 0) return {};
  const TRect inner = GetInnerRect();
  return Bounds(inner.Left, inner.Bottom, inner.Width(), GetSystemMetrics(SM_CYHSCROLL));
}

void TScrollingStyleHook::DrawBar(HDC dc, int bar, const TRect& area) {
  PaintBuffered(dc, area, [&](HDC buffer) {
    DrawScrollBar(buffer, area, bar == SB_VERT, GetHandle(), bar, GetServices(), GetPPI());
  });
}

void TScrollingStyleHook::DrawVertScroll(HDC dc) { DrawBar(dc, SB_VERT, VertScrollRect()); }

void TScrollingStyleHook::DrawHorzScroll(HDC dc) { DrawBar(dc, SB_HORZ, HorzScrollRect()); }

void TScrollingStyleHook::DrawScrollBars(HDC dc) {
  DrawVertScroll(dc);
  DrawHorzScroll(dc);
  const TRect vert = VertScrollRect();
  const TRect horz = HorzScrollRect();
  if (vert.IsEmpty() || horz.IsEmpty()) return;
  TCanvas canvas(dc);
  canvas.GetBrush().SetColor(GetServices().GetSystemColor(clBtnFace));
  canvas.FillRect({vert.Left, vert.Bottom, vert.Right, horz.Bottom});
}

void TScrollingStyleHook::DrawBorder(HDC dc) {
  const TPoint width = GetInnerRect().TopLeft();
  if (width == TPoint{} || (GetWindowStyle() & WS_CHILD) == 0) return;
  const TWinControl& control = GetControl();
  const TRect outer{0, 0, control.GetWidth(), control.GetHeight()};
  const TRect inside = outer.Inflated(-width.X, -width.Y);
  const TSavedDC saved(dc);
  ExcludeClipRect(dc, inside.Left, inside.Top, inside.Right, inside.Bottom);
  const bool focused = Is<TCustomEdit>(&control) && control.Focused();
  const TThemedEdit border = focused ? teEditBorderNoScrollFocused : teEditBorderNoScrollNormal;
  GetServices().DrawElement(dc, TCustomStyleServices::GetElementDetails(border), outer);
}

bool TScrollingStyleHook::PaintsFrame() const {
  const bool framed = (GetWindowStyle() & (WS_BORDER | WS_HSCROLL | WS_VSCROLL)) != 0 ||
                      (GetWindowLongW(GetHandle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
  return framed && GetControl().IsElementStyled(seBorder);
}

void TScrollingStyleHook::PaintFrame(HDC dc) {
  DrawBorder(dc);
  DrawScrollBars(dc);
}

}  // namespace lumora::host
