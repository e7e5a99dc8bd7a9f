#include "host/graphics/bmp_format.h"

#include <algorithm>
#include <cstdlib>

#include "host/graphics/image_bytes.h"

namespace lumora::host {
namespace {

constexpr WORD BmpSignature = 0x4D42;  // "BM"
/// A few run-length bytes can claim any size, so the data do not bound the memory as they do else.
constexpr std::uint64_t MaxRunLengthBytes = 1 << 26;

bool IsRunLength(const BITMAPINFOHEADER& header) {
  return (header.biCompression == BI_RLE8 && header.biBitCount == 8) ||
         (header.biCompression == BI_RLE4 && header.biBitCount == 4);
}

bool HasMasks(const BITMAPINFOHEADER& header) {
  return header.biCompression == BI_BITFIELDS &&
         (header.biBitCount == 16 || header.biBitCount == 32);
}

BITMAPINFOHEADER ReadInfoHeader(TByteView dib) {
  if (RecordAt<DWORD>(dib, 0) == sizeof(BITMAPCOREHEADER)) {
    const auto core = RecordAt<BITMAPCOREHEADER>(dib, 0);
    return {core.bcSize,
            core.bcWidth,
            core.bcHeight,
            core.bcPlanes,
            core.bcBitCount,
            BI_RGB,
            0,
            0,
            0,
            0,
            0};
  }
  const auto header = RecordAt<BITMAPINFOHEADER>(dib, 0);
  CheckImageData(header.biSize >= sizeof header);
  return header;
}

/// Reads the masks or the palette, and gives the offset of their end.
std::uint64_t ReadTable(TByteView dib, TDibInfo& info) {
  const BITMAPINFOHEADER& header = info.Header;
  std::uint64_t start = header.biSize;
  if (HasMasks(header)) {
    // They follow the plain header, whether or not a longer one counts them as its own.
    const TByteView masks = BytesAt(dib, sizeof header, 3 * sizeof(DWORD));
    std::memcpy(info.Table.data(), masks.data(), masks.size());
    start = std::max<std::uint64_t>(start, sizeof header + masks.size());
  }
  const std::uint64_t indices = header.biBitCount <= 8 ? 1U << header.biBitCount : 0;
  const std::uint64_t entries = header.biClrUsed != 0 ? header.biClrUsed : indices;
  const std::size_t entrySize = header.biSize == sizeof(BITMAPCOREHEADER) ? 3 : 4;
  const TByteView table = BytesAt(dib, start, entries * entrySize);
  for (std::size_t i = 0; i < std::min(entries, indices); ++i) {
    std::memcpy(&info.Table[i], &table[i * entrySize], 3);
  }
  return start + table.size();
}

std::unique_ptr<TDibSection> DecodePixels(TDibInfo info, TByteView data) {
  const TSize size{info.Header.biWidth, std::abs(info.Header.biHeight)};
  const bool packed = IsRunLength(info.Header);
  CheckImageData(info.GetStride() <= (packed ? MaxRunLengthBytes : data.size()) / size.Height);
  if (!packed) {
    data = BytesAt(data, 0, info.GetStride() * size.Height);
  } else if (info.Header.biSizeImage != 0) {
    data = BytesAt(data, 0, info.Header.biSizeImage);
  }
  info.Header.biSizeImage = static_cast<DWORD>(data.size());
  // The system wants the pixels aligned, which in a file they are not.
  const TBytes pixels(data.begin(), data.end());
  CheckImageData(!pixels.empty());
  auto section = std::make_unique<TDibSection>(size, info.GetFormat(), info.GetPalette());
  CheckImageData(SetDIBits(TWindowDC().Get(), section->GetHandle(), 0, size.Height, pixels.data(),
                           info.Get(), DIB_RGB_COLORS) != 0);
  return section;
}

}  // namespace

TDibHeader ReadDibHeader(TByteView dib) {
  TDibInfo info{ReadInfoHeader(dib)};
  BITMAPINFOHEADER& header = info.Header;
  CheckImageData(header.biWidth > 0 && header.biHeight != 0 && header.biHeight != INT32_MIN);
  CheckImageData(header.biPlanes == 1 && info.GetFormat() != pfCustom);
  CheckImageData(header.biCompression == BI_RGB || HasMasks(header) ||
                 (IsRunLength(header) && header.biHeight > 0));
  const std::uint64_t end = ReadTable(dib, info);
  header.biSize = sizeof header;
  header.biClrUsed = static_cast<DWORD>(info.GetPalette().size());
  return {info, end};
}

std::unique_ptr<TDibSection> DecodePackedDib(TByteView dib) {
  const TDibHeader header = ReadDibHeader(dib);
  return DecodePixels(header.Info, dib.subspan(static_cast<std::size_t>(header.End)));
}

std::unique_ptr<TDibSection> DecodeBmpFile(TByteView file) {
  const auto fileHeader = RecordAt<BITMAPFILEHEADER>(file, 0);
  CheckImageData(fileHeader.bfType == BmpSignature);
  const TByteView dib = file.subspan(sizeof fileHeader);
  // Some programs leave the offset out.
  if (fileHeader.bfOffBits == 0) return DecodePackedDib(dib);
  const TDibHeader header = ReadDibHeader(dib);
  CheckImageData(fileHeader.bfOffBits >= sizeof fileHeader + header.End &&
                 fileHeader.bfOffBits <= file.size());
  return DecodePixels(header.Info, file.subspan(fileHeader.bfOffBits));
}

TBytes EncodeBmpFile(const TDibSection& section) {
  TDibInfo info = section.GetInfo();
  info.Header.biHeight = section.GetSize().Height;
  info.Header.biSizeImage = static_cast<DWORD>(section.GetStride() * info.Header.biHeight);
  const auto offset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + info.GetSize());
  const BITMAPFILEHEADER header{BmpSignature, offset + info.Header.biSizeImage, 0, 0, offset};
  TBytes file;
  file.reserve(header.bfSize);
  AppendBytes(file, &header, sizeof header);
  AppendBytes(file, &info, info.GetSize());
  AppendRows(file, section);
  return file;
}

void AppendRows(TBytes& bytes, const TDibSection& section) {
  for (int y = section.GetSize().Height - 1; y >= 0; --y) {
    AppendBytes(bytes, section.GetRow(y), section.GetStride());
  }
}

}  // namespace lumora::host
