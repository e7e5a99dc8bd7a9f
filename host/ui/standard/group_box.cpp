#include "host/ui/standard/group_box.h"

#include <vsstyle.h>

#include "host/core/class_info.h"
#include "host/graphics/handles.h"
#include "host/ui/standard/captions.h"
#include "host/ui/standard/usual_properties.h"
#include "host/ui/styles/style_manager.h"
#include "host/ui/theme.h"

namespace lumora::host {

namespace {

constexpr int FrameWidth = 2;
constexpr int CaptionIndent = 8;
constexpr int CaptionGap = 2;

}  // namespace

const TClassInfo& TGroupBox::Class() {
  static const auto info = DescribeClass<TGroupBox, TCustomControl>(
      L"TGroupBox", {RepublishAll(L"Caption, Color, ParentColor"), UsualProperties,
                     UsualTextProperties, UsualContainerProperties, UsualMouseEvents,
                     UsualDragProperties, Usual3DProperties, UsualDockSiteProperties});
  return info;
}

TGroupBox::TGroupBox() {
  FControlStyle = FControlStyle + TControlStyle{csAcceptsControls, csReplicatable};
  SetSize(185, 105);
}

TRect TGroupBox::GetCaptionRect() const {
  const TSize size = MeasureCaption(*this, GetCaption(), DT_SINGLELINE);
  const int indent = Scaled(CaptionIndent, GetCurrentPPI(), DefaultPPI);
  const int left = UseRightToLeftAlignment() ? GetWidth() - indent - size.Width : indent;
  return Bounds(left, 0, size.Width, size.Height);
}

void TGroupBox::Paint() {
  const TRect caption = GetCaptionRect();
  PaintFrame(caption);
  DrawCaption(*this, GetCanvas(), caption, DT_SINGLELINE | DrawTextBiDiModeFlagsReadingOnly());
}

void TGroupBox::PaintFrame(const TRect& caption) {
  const HDC dc = GetCanvas().GetHandle();
  const TSavedDC saved(dc);
  if (!GetCaption().empty()) {
    ExcludeClipRect(dc, caption.Left - CaptionGap, 0, caption.Right + CaptionGap, caption.Bottom);
  }
  const TRect frame{0, caption.Height() / 2, GetWidth(), GetHeight()};
  const int state = GetEnabled() ? GBS_NORMAL : GBS_DISABLED;
  if (DrawStyledElement(*this, seBorder, dc, {teButton, BP_GROUPBOX, state}, frame)) return;
  if (TTheme(VSCLASS_BUTTON).DrawBackground(dc, BP_GROUPBOX, state, frame)) return;
  RECT edge = ToSystem(frame);
  DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
}

TRect TGroupBox::GetAlignArea() {
  TRect area = TCustomControl::GetAlignArea().Inflated(-FrameWidth, -FrameWidth);
  area.Top += GetCaptionRect().Height();
  return area;
}

void TGroupBox::CMDialogChar(TMessage& message) {
  FocusByAccel(*this, FindNextControl(nullptr, true), message);
}

void TGroupBox::CMFontChanged(TMessage& message) {
  TCustomControl::CMFontChanged(message);
  Realign();
}

void TGroupBox::CMTextChanged(TMessage& message) {
  TCustomControl::CMTextChanged(message);
  Invalidate();
}

}  // namespace lumora::host
