#include "host/ui/graphic_control.h"

#include "host/core/class_info.h"

namespace lumora::host {

const TClassInfo& TGraphicControl::Class() {
  static const auto info = DescribeClass<TGraphicControl, TControl>(L"TGraphicControl");
  return info;
}

void TGraphicControl::WMPaint(TMessage& message) {
  if (message.GetDC()) FCanvas.PaintInto(message.GetDC(), [this] { Paint(); });
}

}  // namespace lumora::host
