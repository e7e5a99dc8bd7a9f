#include "host/ui/standard/paint_box.h"

#include "host/core/class_info.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TPaintBox::Class() {
  static const auto info = DescribeClass<TPaintBox, TGraphicControl>(
      L"TPaintBox",
      {RepublishAll(L"Color, Font, ParentColor, ParentFont"), UsualProperties, UsualMouseEvents,
       UsualDragProperties, Property(L"OnPaint", &TPaintBox::OnPaint)});
  return info;
}

TPaintBox::TPaintBox() {
  FControlStyle.Include(csReplicatable);
  SetSize(105, 105);
}

void TPaintBox::Paint() {
  GetCanvas().GetFont().Assign(GetFont());
  GetCanvas().GetBrush().SetColor(GetColor());
  GetCanvas().GetBrush().SetStyle(bsSolid);
  OnPaint(this);
}

}  // namespace lumora::host
