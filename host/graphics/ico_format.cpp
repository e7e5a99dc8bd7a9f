/*
 * Converts between ICO files and system icon handles. Decoding picks one directory entry, checks
 * its bytes and has the system build the icon from them; encoding reads the icon's bitmaps back
 * and writes a file with a single entry. Sizes come from the icon's mask, since a monochrome icon
 * has no colour bitmap.
 */
#include "host/graphics/ico_format.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "host/graphics/bmp_format.h"
#include "host/graphics/image_bytes.h"

namespace lumora::host {
namespace {

struct TIcoHeader {
  WORD Reserved = 0;
  WORD Type = 1;
  WORD Count = 1;
};

struct TIcoEntry {
  BYTE Width;  // 0 stands for 256.
  BYTE Height;
  BYTE Colors;
  BYTE Reserved;
  WORD Planes;
  WORD BitCount;
  DWORD Size;
  DWORD Offset;
};

constexpr DWORD PngSignature = 0x474E5089;
constexpr DWORD IconFormatVersion = 0x00030000;

int Extent(BYTE stored) { return stored == 0 ? 256 : stored; }

// Needs a file that IsIcoFile accepts: with a count of 0 there would be no smallest entry to
// dereference. RecordAt raises when the directory is cut short.
TIcoEntry BestEntry(TByteView file) {
  std::vector<TIcoEntry> entries(RecordAt<TIcoHeader>(file, 0).Count);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i] = RecordAt<TIcoEntry>(file, sizeof(TIcoHeader) + i * sizeof(TIcoEntry));
  }
  const auto rank = [wanted = GetSystemMetrics(SM_CXICON)](const TIcoEntry& entry) {
    // Nearness in width comes first, then the greater depth, hence the minus. For a wanted 32, a
    // 32-wide image of 32 bits ranks (0, -32), before one of 8 bits at (0, -8) and a 16-wide one
    // at (16, -32).
    return std::pair(std::abs(Extent(entry.Width) - wanted), -entry.BitCount);
  };
  return *std::min_element(entries.begin(), entries.end(),
                           [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

/// The system trusts an image's header, so the colours and the mask must really be there.
void CheckDibImage(TByteView image) {
  TDibHeader header = ReadDibHeader(image);
  BITMAPINFOHEADER& info = header.Info.Header;
  CheckImageData(info.biCompression == BI_RGB || info.biCompression == BI_BITFIELDS);
  // The height counts the rows of the colours and of the mask together, so one row of pixels takes
  // 2.
  CheckImageData(info.biHeight >= 2);
  std::uint64_t rowBytes = header.Info.GetStride();
  // `header` is a copy, so it can pose as the 1-bit mask to give that stride as well. At 32 x 32
  // pixels of 32 bits, a row needs 128 + 4 bytes, and the data must hold 32 such rows. Dividing
  // the available bytes avoids a product that could overflow.
  info.biBitCount = 1;
  rowBytes += header.Info.GetStride();
  CheckImageData(rowBytes <= (image.size() - header.End) / (info.biHeight / 2));
}

/// The icon as DrawIconEx draws it with `flags`.
std::unique_ptr<TDibSection> Rendered(HICON icon, UINT flags) {
  auto section = std::make_unique<TDibSection>(IconSize(icon), pf32bit, TPalette());
  // Without DI_DEFAULTSIZE, a width and height of 0 mean the icon's actual size, which the section
  // has too.
  DrawIconEx(section->GetContext(), 0, 0, icon, 0, 0, 0, nullptr, flags);
  return section;
}

/// An icon's bitmaps. A monochrome one has no colours, and a mask of twice its height.
struct TIconBitmaps {
  TBitmapHandle Mask;
  TBitmapHandle Colors;
};

TIconBitmaps BitmapsOf(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) throw EInvalidGraphic(L"Invalid icon handle");
  // GetIconInfo makes new bitmaps that the caller must delete, so both go into owners at once.
  return {TBitmapHandle(info.hbmMask), TBitmapHandle(info.hbmColor)};
}

}  // namespace

bool IsIcoFile(TByteView file) {
  if (file.size() < sizeof(TIcoHeader)) return false;
  const auto header = RecordAt<TIcoHeader>(file, 0);
  return header.Reserved == 0 && header.Type == TIcoHeader().Type && header.Count > 0;
}

TIconHandle DecodeIcoFile(TByteView file) {
  CheckImageData(IsIcoFile(file));
  const TIcoEntry entry = BestEntry(file);
  const TByteView stored = BytesAt(file, entry.Offset, entry.Size);
  // A PNG image has no DIB header, so the check is for the other kind only.
  if (RecordAt<DWORD>(stored, 0) != PngSignature) CheckDibImage(stored);
  // The system call takes a pointer to writable bytes, while the view is read-only.
  TBytes image(stored.begin(), stored.end());
  TIconHandle icon(CreateIconFromResourceEx(image.data(), entry.Size, TRUE, IconFormatVersion,
                                            Extent(entry.Width), Extent(entry.Height),
                                            LR_DEFAULTCOLOR));
  CheckImageData(icon.Get() != nullptr);
  return icon;
}

TBytes EncodeIcoFile(HICON icon) {
  const TSize size = IconSize(icon);
  const TIconBitmaps bitmaps = BitmapsOf(icon);
  const auto colors = bitmaps.Colors
                          ? TDibSection::CopyOf(bitmaps.Colors.Get())->Converted(size, pf32bit)
                          : Rendered(icon, DI_IMAGE);
  BITMAPINFOHEADER info = colors->GetInfo().Header;
  // The header must announce both parts, the colour rows and then the mask rows, in the order in
  // which they are appended below.
  info.biHeight = 2 * size.Height;
  TBytes image;
  AppendBytes(image, &info, sizeof info);
  AppendRows(image, *colors);
  AppendRows(image, *TDibSection::CopyOf(bitmaps.Mask.Get())->Converted(size, pf1bit));

  // An extent of 256 becomes 0 in the cast, which is how the directory writes it; larger ones are
  // capped to the same.
  const auto stored = [](int extent) { return static_cast<BYTE>(std::min(extent, 256)); };
  const TIcoHeader header;
  const TIcoEntry entry{stored(size.Width),
                        stored(size.Height),
                        0,
                        0,
                        1,
                        info.biBitCount,
                        static_cast<DWORD>(image.size()),
                        sizeof header + sizeof entry};
  TBytes file;
  AppendBytes(file, &header, sizeof header);
  AppendBytes(file, &entry, sizeof entry);
  AppendBytes(file, image.data(), image.size());
  return file;
}

TSize IconSize(HICON icon) {
  const TIconBitmaps bitmaps = BitmapsOf(icon);
  BITMAP mask{};
  GetObjectW(bitmaps.Mask.Get(), sizeof mask, &mask);
  // A monochrome mask of 32 x 64 thus gives an icon of 32 x 32.
  return {mask.bmWidth, bitmaps.Colors ? mask.bmHeight : mask.bmHeight / 2};
}

}  // namespace lumora::host
