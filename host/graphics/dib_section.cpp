/*
 * Keeps a bitmap's pixels in memory that both GDI and direct row access can reach. The constructor
 * fixes size, format and memory; CopyOf and Converted build new sections on top of it. GetInfo
 * translates the section's settings into GDI's header, which creation, reading and palette updates
 * share. Drawing goes through a context that is made on demand, and GetRow flushes GDI before it
 * gives out a pointer.
 */
#include "host/graphics/dib_section.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "host/core/exceptions.h"
#include "host/graphics/stretch.h"

namespace lumora::host {
namespace {

/// GDI counts a section's bytes in a signed 32-bit number.
constexpr std::uint64_t MaxSectionBytes = INT32_MAX;
constexpr std::array<std::uint32_t, 3> Masks565 = {0xF800, 0x07E0, 0x001F};

// Converts between TColor's 0x00BBGGRR and the table's 0x00RRGGBB, in either direction: clMaroon,
// 0x000080, becomes 0x800000. The top byte is dropped.
std::uint32_t SwapRedAndBlue(std::uint32_t color) {
  return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

/// `palette` with exactly one plain colour for each index of the format.
TPalette Completed(TPalette palette, TPixelFormat format) {
  const int bits = BitsPerPixel(format);
  // Four bits give 16 entries: a shorter palette is filled up with black and a longer one is cut.
  // Above eight bits the palette is empty.
  palette.resize(bits <= 8 ? std::size_t{1} << bits : 0, clBlack);
  for (TColor& color : palette) color = static_cast<TColor>(ColorToRGB(color) & 0xFFFFFF);
  return palette;
}

}  // namespace

std::size_t TDibInfo::GetSize() const {
  const std::size_t entries = Header.biCompression == BI_BITFIELDS ? 3 : Header.biClrUsed;
  return sizeof Header + entries * sizeof Table[0];
}

std::uint64_t TDibInfo::GetStride() const {
  // Rows are padded to whole groups of 32 bits: 33 pixels of 1 bit take (33 + 31) / 32 * 4 = 8
  // bytes.
  return (static_cast<std::uint64_t>(Header.biWidth) * Header.biBitCount + 31) / 32 * 4;
}

TPixelFormat TDibInfo::GetFormat() const {
  // The green mask alone tells 5-6-5 from 5-5-5, since green has six bits in the first and five in
  // the second.
  if (Header.biBitCount == 16 && Header.biCompression == BI_BITFIELDS && Table[1] == Masks565[1]) {
    return pf16bit;
  }
  for (const TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf15bit, pf24bit, pf32bit}) {
    if (BitsPerPixel(format) == Header.biBitCount) return format;
  }
  return pfCustom;
}

TPalette TDibInfo::GetPalette() const {
  TPalette palette;
  for (const std::uint32_t entry : Table)
    palette.push_back(static_cast<TColor>(SwapRedAndBlue(entry)));
  return Completed(std::move(palette), GetFormat());
}

TDibSection::TDibSection(TSize size, TPixelFormat format, TPalette palette)
    : FSize(size), FFormat(format), FPalette(Completed(std::move(palette), format)) {
  if (BitsPerPixel(format) == 0) throw EInvalidGraphic(L"Invalid pixel format");
  if (size.Width == 0 || size.Height == 0) return;
  TDibInfo info = GetInfo();
  // Dividing the limit avoids a product that could overflow. At 40000 by 20000 pixels of 32 bits
  // the stride is 160000, above 2147483647 / 20000 = 107374, so the size is refused.
  if (info.GetStride() > MaxSectionBytes / size.Height) {
    throw EOutOfResources(L"The bitmap is too large");
  }
  void* bits = nullptr;
  FHandle.Reset(CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0));
  CheckGdiHandle(FHandle.Get());
  FBits = static_cast<std::uint8_t*>(bits);
  FStride = static_cast<std::size_t>(info.GetStride());
}

std::unique_ptr<TDibSection> TDibSection::CopyOf(HBITMAP bitmap) {
  DIBSECTION source{};
  const int described = GetObjectW(bitmap, sizeof source, &source);
  if (described == 0) throw EInvalidGraphic(L"Invalid bitmap handle");
  TPixelFormat format = source.dsBm.bmBitsPixel == 1 ? pf1bit : pfDevice;
  // GetObjectW fills the whole structure only for a DIB section; for other bitmaps just dsBm is
  // valid. Two masks are enough here, as GetFormat reads only the green one.
  if (described == sizeof source) {
    format = TDibInfo{source.dsBmih, {source.dsBitfields[0], source.dsBitfields[1]}}.GetFormat();
  }
  const TSize size{source.dsBm.bmWidth, std::abs(source.dsBm.bmHeight)};
  auto copy = std::make_unique<TDibSection>(size, format, TPalette());
  TDibInfo info = copy->GetInfo();
  // The call also writes the source's colours into `info`. The copy began with a black palette, so
  // they must be handed to it afterwards.
  if (!GetDIBits(TWindowDC().Get(), bitmap, 0, size.Height, copy->FBits, info.Get(),
                 DIB_RGB_COLORS)) {
    throw EInvalidGraphic(L"Invalid bitmap handle");
  }
  copy->SetPalette(info.GetPalette());
  return copy;
}

std::unique_ptr<TDibSection> TDibSection::Converted(TSize size, TPixelFormat format) const {
  const bool sameFormat = format == FFormat;
  auto result =
      std::make_unique<TDibSection>(size, format, sameFormat ? FPalette : DefaultPalette(format));
  if (result->IsEmpty()) return result;
  // Equal size and format mean equal strides, so the rows can be copied as one block.
  if (sameFormat && size == FSize) {
    std::memcpy(result->FBits, GetRow(0), FStride * size.Height);
    return result;
  }
  HDC dc = result->GetContext();
  // The right strip is as high as the kept part and the bottom strip spans the full width. From
  // 10x10 to 15x12 they are 5x10 at x = 10 and 15x2 at y = 10.
  const TRect kept{0, 0, std::min(size.Width, FSize.Width), std::min(size.Height, FSize.Height)};
  // A new context's brush is white.
  PatBlt(dc, kept.Right, 0, size.Width - kept.Right, kept.Bottom, PATCOPY);
  PatBlt(dc, 0, kept.Bottom, size.Width, size.Height - kept.Bottom, PATCOPY);
  if (!kept.IsEmpty()) CopyTo(dc, kept, kept);
  return result;
}

void TDibSection::SetPalette(TPalette palette) {
  FPalette = Completed(std::move(palette), FFormat);
  if (IsEmpty() || FPalette.empty()) return;
  // GDI changes the table of the section that is selected in the context. GetInfo reads FPalette,
  // which must therefore be stored first.
  SetDIBColorTable(GetContext(), 0, static_cast<UINT>(FPalette.size()), GetInfo().Get()->bmiColors);
}

TDibInfo TDibSection::GetInfo() const {
  TDibInfo info;
  info.Header.biSize = sizeof info.Header;
  info.Header.biWidth = FSize.Width;
  // A negative height tells GDI that the top row comes first in memory, which GetRow relies on.
  info.Header.biHeight = -FSize.Height;
  info.Header.biPlanes = 1;
  info.Header.biBitCount = static_cast<WORD>(BitsPerPixel(FFormat));
  info.Header.biClrUsed = static_cast<DWORD>(FPalette.size());
  std::transform(FPalette.begin(), FPalette.end(), info.Table.begin(), SwapRedAndBlue);
  if (FFormat == pf16bit) {
    info.Header.biCompression = BI_BITFIELDS;
    std::copy(Masks565.begin(), Masks565.end(), info.Table.begin());
  }
  return info;
}

std::uint8_t* TDibSection::GetRow(int y) const {
  GdiFlush();
  return FBits + FStride * y;
}

HDC TDibSection::GetContext() const {
  if (!FContext && FHandle) {
    TMemoryDC context(CreateCompatibleDC(nullptr));
    CheckGdiHandle(context.Get());
    // The context is stored only once the selection has succeeded, so a failure leaves none
    // cached.
    CheckGdiHandle(SelectObject(context.Get(), FHandle.Get()));
    FContext = std::move(context);
  }
  return FContext.Get();
}

void TDibSection::CopyTo(HDC dest, const TRect& to, TRect from) const {
  // Finds the logical point of device pixel (0, 0). With the viewport origin at (10, 5) it is
  // (-10, -5), and moving `from` by that cancels the shift.
  POINT origin{};
  DPtoLP(GetContext(), &origin, 1);
  StretchPixels(dest, to, GetContext(), from.Moved(FromSystem(origin)));
}

}  // namespace lumora::host
