/*
 * Turns a graphic into a packed bitmap in global memory and hands it to the system's clipboard.
 * Assign draws the source into a TBitmap first, so one path serves both graphics and pictures.
 */
#include "host/graphics/clipboard.h"

#include <cstring>

#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/picture.h"

namespace lumora::host {
namespace {

struct TGlobalMemoryDeleter {
  void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};
using TGlobalMemory = TUniqueHandle<HGLOBAL, TGlobalMemoryDeleter>;

/// The bitmap in the form of CF_DIB; none for an empty one.
TGlobalMemory PackedDib(const TBitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  const TBytes file = bitmap.SaveToBytes();
  // CF_DIB is a bitmap file without its file header: it starts at the BITMAPINFOHEADER.
  const TByteView dib = TByteView(file).subspan(sizeof(BITMAPFILEHEADER));
  TGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, dib.size()));
  if (!memory) throw EOutOfResources(L"Out of memory for the clipboard");
  std::memcpy(GlobalLock(memory.Get()), dib.data(), dib.size());
  GlobalUnlock(memory.Get());
  return memory;
}

void PutOnClipboard(TGlobalMemory dib) {
  // Only a window can fill the clipboard; the data outlive it.
  const TWindowHandle owner(
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
  if (!OpenClipboard(owner.Get())) throw EInvalidOperation(L"Cannot open the clipboard");
  // Declared after the window, so the clipboard is closed before its owner is destroyed, also when
  // an exception leaves the scope.
  const TScopeGuard close([] { CloseClipboard(); });
  EmptyClipboard();
  if (dib && !SetClipboardData(CF_DIB, dib.Get()))
    throw EOutOfResources(L"Cannot fill the clipboard");
  // After success the system owns the memory, and freeing it here would destroy the clipboard's
  // data. On the throw above it is still ours and is freed.
  dib.Release();
}

}  // namespace

const TClassInfo& TClipboard::Class() {
  static const auto info = DescribeClass<TClipboard, TPersistent>(L"TClipboard");
  return info;
}

void TClipboard::Assign(const TPersistent& source) {
  if (!Is<TGraphic>(&source) && !Is<TPicture>(&source)) {
    TPersistent::Assign(source);
    return;
  }
  TBitmap bitmap;
  bitmap.Assign(source);
  PutOnClipboard(PackedDib(bitmap));
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace lumora::host
