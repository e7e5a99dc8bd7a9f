#include "host/ui/standard/list_box.h"

#include "host/core/class_info.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TCustomListBox::Class() {
  static const auto info = DescribeClass<TCustomListBox, TCustomListControl>(
      L"TCustomListBox", {RepublishAll(L"BorderStyle, OnDblClick, OnKeyDown, OnKeyPress, OnKeyUp, "
                                       L"OnMouseDown, OnMouseMove, OnMouseUp"),
                          Usual3DProperties});
  return info;
}

TCustomListBox::TCustomListBox()
    : TCustomListControl({121, 97}, {LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT,
                                     LB_GETCURSEL, LB_SETCURSEL}) {
  InitField(bsSingle);
}

void TCustomListBox::CreateParams(TCreateParams& params) {
  TCustomListControl::CreateParams(params);
  params.SystemClass = WC_LISTBOXW;
  params.Style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
}

void TCustomListBox::Command(WORD code) {
  if (code != LBN_SELCHANGE && code != LBN_DBLCLK) return;
  FollowSelection();
  if (GetItemIndex() >= 0) Report(code == LBN_DBLCLK ? TUserAction::DblClick : TUserAction::Click);
}

// The press selects, but the system says so only on the release.
void TCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  FollowSelection();
  TCustomListControl::MouseDown(button, shift, x, y);
}

const TClassInfo& TListBox::Class() {
  static const auto info = DescribeClass<TListBox, TCustomListBox>(L"TListBox");
  return info;
}

}  // namespace lumora::host
