#include "host/ui/standard/panel.h"

#include <algorithm>

#include "host/core/class_info.h"
#include "host/ui/standard/captions.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TPanel::Class() {
  using Self = TPanel;
  static const auto info = DescribeClass<Self, TCustomControl>(
      L"TPanel",
      {
          Property(L"BevelOuter", &Self::GetBevelOuter, &Self::SetBevelOuter).Default(bvRaised),
          Property(L"BorderWidth", &Self::GetBorderWidth, &Self::SetBorderWidth).Default(0),
          Republish(L"Caption"),
          Republish(L"Color").Default(clBtnFace),
          Republish(L"ParentColor").Default(false),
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

TPanel::TPanel() {
  FControlStyle = FControlStyle + TControlStyle{csAcceptsControls, csOpaque, csReplicatable};
  InitColor(clBtnFace, false);
  SetSize(185, 41);
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  FBevelOuter = bevel;
  Invalidate();
  Realign();
}

void TPanel::SetBorderWidth(int width) {
  FBorderWidth = std::clamp(width, 0, MaxCoordinate);
  Realign();
}

void TPanel::Paint() {
  PaintBevel();
  DrawCaption(*this, GetCanvas(), GetClientRect(),
              DrawTextBiDiModeFlags(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS));
}

void TPanel::PaintBevel() {
  // The room of bvSpace shows the panel's colour, which is there already.
  if (FBevelOuter == bvNone || FBevelOuter == bvSpace) return;
  if (IsElementStyled(seBorder)) {
    GetCanvas().GetBrush().SetColor(
        GetShownColor(FBevelOuter == bvRaised ? cl3DLight : cl3DDkShadow, seBorder));
    GetCanvas().GetBrush().SetStyle(bsSolid);
    GetCanvas().FrameRect(GetClientRect());
    return;
  }
  RECT frame = ToSystem(GetClientRect());
  DrawEdge(GetCanvas().GetHandle(), &frame,
           FBevelOuter == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
}

TRect TPanel::GetAlignArea() {
  const int inset = FBorderWidth + (FBevelOuter == bvNone ? 0 : 1);
  return TCustomControl::GetAlignArea().Inflated(-inset, -inset);
}

void TPanel::ChangeScale(int m, int d, bool isDpiChange) {
  FBorderWidth = std::min(Scaled(FBorderWidth, m, d), MaxCoordinate);
  TCustomControl::ChangeScale(m, d, isDpiChange);
}

void TPanel::CMTextChanged(TMessage& message) {
  TCustomControl::CMTextChanged(message);
  Invalidate();
}

}  // namespace lumora::host
