/*
 * Creates the system object on first request and caches it. Shared ownership lets earlier holders
 * keep theirs after Change drops the cached one.
 */
#include "host/graphics/drawing_tool.h"

#include "host/core/class_info.h"

namespace lumora::host {

const TClassInfo& TDrawingTool::Class() {
  static const auto info = DescribeClass<TDrawingTool, TPersistent>(L"TDrawingTool");
  return info;
}

std::shared_ptr<void> TDrawingTool::ShareHandle() const {
  if (!FHandle) {
    HGDIOBJ handle = MakeHandle();
    CheckGdiHandle(handle);
    FHandle.reset(handle, TGdiObjectDeleter());
  }
  return FHandle;
}

}  // namespace lumora::host
