#include "host/ui/styles/style_services.h"

#include <vsstyle.h>

namespace lumora::host {

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedEdit element) {
  return {teEdit, EP_EDITBORDER_NOSCROLL, EPSN_NORMAL + (element - teEditBorderNoScrollNormal)};
}

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedScrollBar element) {
  switch (element) {
    case tsThumbBtnHorzNormal: return {teScrollBar, SBP_THUMBBTNHORZ, SCRBS_NORMAL};
    case tsThumbBtnVertNormal: return {teScrollBar, SBP_THUMBBTNVERT, SCRBS_NORMAL};
    case tsUpperTrackHorzNormal: return {teScrollBar, SBP_UPPERTRACKHORZ, SCRBS_NORMAL};
    case tsUpperTrackVertNormal: return {teScrollBar, SBP_UPPERTRACKVERT, SCRBS_NORMAL};
    default: return {teScrollBar, SBP_ARROWBTN, ABS_UPNORMAL + (element - tsArrowBtnUpNormal)};
  }
}

}  // namespace lumora::host
