#include "engine/lu_freeze/covers.h"

#include <algorithm>

#include "engine/lu_freeze/freeze.h"
#include "host/core/class_info.h"

namespace lumora {

const TClassInfo& TluLockControl::Class() {
  static const auto info = DescribeClass<TluLockControl, TCustomControl>(L"TluLockControl");
  return info;
}

void TluLockControl::BeforeDestruction() {
  TCustomControl::BeforeDestruction();
  // The control that owns the cover is going, or the freeze is ending already. Freeing the freeze
  // frees this cover again, which does nothing now.
  const auto mine = std::ranges::find(FreezeList, this, &TFreezeItem::GetFreezeWindow);
  if (mine != FreezeList.end()) ExtractFreezeItem(mine->get());
}

void TluLockControl::Paint() {
  if (FFrozenImage) FFrozenImage->Draw(GetCanvas(), 0, 0);
}

void TluLockControl::WMEraseBkgnd(TMessage& message) { message.Result = TRUE; }

const TClassInfo& TluLockPopup::Class() {
  static const auto info = DescribeClass<TluLockPopup, TluLockControl>(L"TluLockPopup");
  return info;
}

void TluLockPopup::CreateParams(TCreateParams& params) {
  TluLockControl::CreateParams(params);
  params.Style = (params.Style & ~(WS_CHILD | WS_GROUP | WS_TABSTOP)) | WS_POPUP;
  params.ExStyle |= WS_EX_TOOLWINDOW;
}

void TluLockPopup::WMMouseActivate(TMessage& message) { message.Result = MA_NOACTIVATE; }

void TluLockPopup::WMNCPaint(TMessage& message) { message.Result = 0; }

}  // namespace lumora
