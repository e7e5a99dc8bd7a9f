/*
 * Keeps a system icon together with the bytes of the file it came from. Every change goes through
 * Replace, which sets handle, size and file as one and then reports the change. Saving returns the
 * kept file, or encodes the handle when there is none.
 */
#include "host/graphics/icon.h"

#include <utility>

#include "host/core/class_info.h"
#include "host/graphics/canvas.h"
#include "host/graphics/ico_format.h"

namespace lumora::host {

const TClassInfo& TIcon::Class() {
  static const auto info = DescribeClass<TIcon, TGraphic>(L"TIcon");
  return info;
}

void TIcon::Assign(const TPersistent& source) {
  const auto* const icon = dynamic_cast<const TIcon*>(&source);
  if (!icon) {
    TGraphic::Assign(source);
  } else if (icon->IsEmpty()) {
    Clear();
  } else {
    // Each TIcon owns its handle, so it takes a copy. A failed copy raises before anything here
    // has changed.
    TIconHandle copy(CopyIcon(icon->GetHandle()));
    CheckGdiHandle(copy.Get());
    Replace(std::move(copy), icon->FFile);
  }
}

void TIcon::SetHandle(TIconHandle handle) { Replace(std::move(handle), {}); }

void TIcon::Draw(TCanvas& canvas, const TRect& rect) const {
  // To the system an extent of 0 would mean the icon's own.
  if (IsEmpty() || rect.IsEmpty()) return;
  if (HDC dc = canvas.GetHandle()) {
    DrawIconEx(dc, rect.Left, rect.Top, GetHandle(), rect.Width(), rect.Height(), 0, nullptr,
               DI_NORMAL);
  }
}

bool TIcon::Recognizes(TByteView bytes) { return IsIcoFile(bytes); }

void TIcon::LoadFromBytes(TByteView bytes) {
  // The whole file is kept, although the handle shows just one of its images.
  Replace(DecodeIcoFile(bytes), TBytes(bytes.begin(), bytes.end()));
}

TBytes TIcon::SaveToBytes() const {
  return FHandle && FFile.empty() ? EncodeIcoFile(GetHandle()) : FFile;
}

void TIcon::Replace(TIconHandle handle, TBytes file) {
  // IconSize can raise, so it runs before any member is replaced. Changed comes last, because its
  // handler may free the icon.
  FSize = handle ? IconSize(handle.Get()) : TSize();
  FHandle = std::move(handle);
  FFile = std::move(file);
  Changed();
}

}  // namespace lumora::host
