/*
 * Describes the hint window's class, strips its frame and, at each paint, takes the text colour
 * from the bar that owns it.
 */
#include "controls/lu_controls/tool_bar_hint.h"

#include "controls/lu_controls/tool_bar.h"
#include "engine/lu_utils/styles.h"
#include "host/core/class_info.h"

namespace lumora {

const TClassInfo& TluToolBarHintWindow::Class() {
  static const auto info =
      DescribeClass<TluToolBarHintWindow, THintWindow>(L"TluToolBarHintWindow");
  return info;
}

void TluToolBarHintWindow::CreateParams(TCreateParams& params) {
  THintWindow::CreateParams(params);
  params.Style = WS_POPUP;
}

void TluToolBarHintWindow::Paint() {
  if (auto* const bar = dynamic_cast<TluToolBarEx*>(GetOwner())) {
    // ShowHint assigns the bar's font with its colour unresolved, so it is resolved here; an equal
    // colour is not set again.
    const TColor color = StyledColor(*bar, bar->GetHintFont().GetColor(), seClient);
    if (color != GetFont().GetColor()) GetFont().SetColor(color);
  }
  THintWindow::Paint();
}

}  // namespace lumora
