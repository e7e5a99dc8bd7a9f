#include "host/ui/standard/scroll_box.h"

#include "host/core/class_info.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TScrollBox::Class() {
  using Self = TScrollBox;
  static const auto info = DescribeClass<Self, TScrollingWinControl>(
      L"TScrollBox",
      {
          Republish(L"AutoScroll").Default(true),
          ControlBorderStyle(Property(L"BorderStyle", &Self::GetBorderStyle, &Self::SetBorderStyle)
                                 .Default(bsSingle)),
          RepublishAll(L"Color, ParentColor"),
          UsualProperties,
          UsualTextProperties,
          UsualContainerProperties,
          UsualMouseEvents,
          UsualDragProperties,
          Usual3DProperties,
          UsualDockSiteProperties,
          Republish(L"OnCanResize"),
      });
  return info;
}

TScrollBox::TScrollBox() {
  FControlStyle = FControlStyle + csAcceptsControls - csSetCaption;
  SetSize(185, 41);
  SetAutoScroll(true);
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
  if (std::exchange(FBorderStyle, style) == style) return;
  const TPin pin(*this);
  RecreateWnd();
  Realign();
}

void TScrollBox::CreateParams(TCreateParams& params) {
  TScrollingWinControl::CreateParams(params);
  if (FBorderStyle != bsNone) params.ExStyle |= WS_EX_CLIENTEDGE;
}

}  // namespace lumora::host
