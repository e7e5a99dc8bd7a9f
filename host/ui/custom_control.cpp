#include "host/ui/custom_control.h"

#include "host/core/class_info.h"

namespace lumora::host {

const TClassInfo& TCustomControl::Class() {
  static const auto info = DescribeClass<TCustomControl, TWinControl>(L"TCustomControl");
  return info;
}

void TCustomControl::PaintWindow(HDC dc) {
  FCanvas.PaintInto(dc, [this] { Paint(); });
}

}  // namespace lumora::host
