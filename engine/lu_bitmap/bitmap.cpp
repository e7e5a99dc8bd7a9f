// The bitmap's life cycle and pixel access.

#include "engine/lu_bitmap/bitmap.h"

#include <cstdlib>
#include <utility>

#include "engine/lu_bitmap/registry.h"
#include "engine/pixels/decoded_image.h"
#include "host/core/class_info.h"
#include "host/core/exceptions.h"

namespace lumora {
namespace {

/// Null when the system refuses, or the size is too large to ask for.
TBitmapHandle CreateSection(std::int64_t width, std::int64_t height, void*& bits) {
  // SetSize passes sides of at most 2^31, so the product cannot overflow 64 bits.
  if (width * height > pixels::MaxBitmapPixels) return {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  // A negative height asks for a top-down section, whose first row in memory is the top one, as
  // GetPixelPtr's arithmetic expects.
  info.bmiHeader.biHeight = static_cast<LONG>(-height);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return TBitmapHandle(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

}  // namespace

const TClassInfo& TluBitmap::Class() {
  static const auto info = DescribeClass<TluBitmap, TPersistent>(L"TluBitmap");
  return info;
}

TluBitmap::TluBitmap() = default;

TluBitmap::TluBitmap(int width, int height) { SetSize(width, height); }

TluBitmap::~TluBitmap() { ReleaseSection(); }

void TluBitmap::SetSize(int width, int height) {
  // Widened before abs, because the magnitude of the lowest int does not fit into an int.
  const std::int64_t newWidth = std::abs(std::int64_t{width});
  const std::int64_t newHeight = std::abs(std::int64_t{height});
  // Asking for the present size keeps the pixels as they are; Clear is what blanks them.
  if (newWidth == 0 || newHeight == 0 || (newWidth == FWidth && newHeight == FHeight)) return;
  // The old section goes first and the members are set only once every step has succeeded, so an
  // exception leaves an empty bitmap. The locals then clean up in reverse order, the context
  // before the section selected into it.
  ReleaseSection();

  void* bits = nullptr;
  TBitmapHandle section = CreateSection(newWidth, newHeight, bits);
  if (!section || !bits) throw Exception(L"Can't allocate the DIB handle");
  TMemoryDC dc(CreateCompatibleDC(nullptr));
  if (!dc) throw Exception(L"Can't create compatible DC");
  if (!SelectObject(dc.Get(), section.Get())) throw Exception(L"Can't select an object into DC");
  AddBitmapToList(*this);

  FHandle = std::move(section);
  FDC = std::move(dc);
  FBits = static_cast<TluColor*>(bits);
  FWidth = static_cast<int>(newWidth);
  FHeight = static_cast<int>(newHeight);
  // The TCanvas object outlives the section, so a reference from GetCanvas stays valid across a
  // change of size.
  if (FCanvas) FCanvas->SetHandle(GetDC());
}

void TluBitmap::ReleaseSection() noexcept {
  RemoveBitmapFromList(*this);
  if (FCanvas) FCanvas->SetHandle(nullptr);
  // The context goes before the section, since GDI does not delete a bitmap properly while it is
  // selected into a context.
  FDC.Reset();
  FHandle.Reset();
  FBits = nullptr;
  FWidth = FHeight = 0;
}

TCanvas& TluBitmap::GetCanvas() {
  if (!FCanvas) FCanvas = std::make_unique<TCanvas>(GetDC());
  return *FCanvas;
}

TluColor* TluBitmap::GetBits() const {
  // GDI may batch its drawing calls; the flush completes them before the memory is touched
  // directly.
  GdiFlush();
  return FBits;
}

std::span<TluColor> TluBitmap::GetPixels() const {
  return {GetBits(), static_cast<std::size_t>(FWidth) * FHeight};
}

TluColor TluBitmap::GetPixel(int x, int y) const {
  return GetRect().Contains({x, y}) ? *GetPixelPtr(x, y) : 0;
}

void TluBitmap::SetPixel(int x, int y, TluColor value) {
  if (GetRect().Contains({x, y})) *GetPixelPtr(x, y) = value;
}

}  // namespace lumora
