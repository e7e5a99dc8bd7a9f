#include "host/ui/standard/scroll_bar.h"

#include <algorithm>

#include "host/core/class_info.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TScrollBar::Class() {
  using Self = TScrollBar;
  static const auto info = DescribeClass<Self, TSystemControl>(
      L"TScrollBar", {
                         Property(L"Kind", &Self::GetKind, &Self::SetKind).Default(sbHorizontal),
                         Property(L"Max", &Self::GetMax, &Self::SetMax).Default(100),
                         Property(L"Min", &Self::GetMin, &Self::SetMin).Default(0),
                         Property(L"Position", &Self::GetPosition, &Self::SetPosition).Default(0),
                         Property(L"OnChange", &Self::OnChange),
                         RepublishAll(L"OnKeyDown, OnKeyPress, OnKeyUp"),
                         Usual3DProperties,
                     });
  return info;
}

TScrollBar::TScrollBar() : TSystemControl({121, 17}) {}

void TScrollBar::SetKind(TScrollBarKind kind) {
  if (std::exchange(FKind, kind) == kind) return;
  const TPin pin(*this);
  if (!IsLoading()) SetSize(GetHeight(), GetWidth());
  RecreateWnd();
}

void TScrollBar::SetMin(int min) {
  FMin = min;
  FMax = std::max(FMax, min);
  MoveTo(FPosition);
}

void TScrollBar::SetMax(int max) {
  FMax = max;
  FMin = std::min(FMin, max);
  MoveTo(FPosition);
}

void TScrollBar::MoveTo(std::int64_t position) {
  const int old =
      std::exchange(FPosition, static_cast<int>(std::clamp<std::int64_t>(position, FMin, FMax)));
  ShowPosition();
  if (FPosition != old && !IsLoading()) Change();
}

void TScrollBar::ShowPosition() {
  const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS, FMin, FMax, 0, FPosition, 0};
  Tell(SBM_SETSCROLLINFO, TRUE, AsLParam(&info));
}

void TScrollBar::Scroll(WORD code) {
  const std::int64_t position = FPosition;
  const std::int64_t page = std::max<std::int64_t>(1, (std::int64_t{FMax} - FMin) / 10);
  switch (code) {
    case SB_LINEUP: return MoveTo(position - 1);
    case SB_LINEDOWN: return MoveTo(position + 1);
    case SB_PAGEUP: return MoveTo(position - page);
    case SB_PAGEDOWN: return MoveTo(position + page);
    case SB_TOP: return MoveTo(FMin);
    case SB_BOTTOM: return MoveTo(FMax);
    case SB_THUMBTRACK: {
      // The message itself has room for only 16 bits of the position.
      SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
      Tell(SBM_GETSCROLLINFO, 0, AsLParam(&info));
      return MoveTo(info.nTrackPos);
    }
    default: return;
  }
}

void TScrollBar::CreateParams(TCreateParams& params) {
  TSystemControl::CreateParams(params);
  params.SystemClass = WC_SCROLLBARW;
  params.Style |= (FKind == sbVertical ? SBS_VERT : SBS_HORZ) | (GetTabStop() ? WS_TABSTOP : 0);
}

void TScrollBar::CreateWnd() {
  TSystemControl::CreateWnd();
  ShowPosition();
}

void TScrollBar::WndProc(TMessage& message) {
  if (message.Msg == Reflected(WM_HSCROLL) || message.Msg == Reflected(WM_VSCROLL)) {
    Scroll(LOWORD(message.WParam));
  } else {
    TSystemControl::WndProc(message);
  }
}

}  // namespace lumora::host
