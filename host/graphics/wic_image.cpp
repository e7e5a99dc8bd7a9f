/*
 * Keeps a JPEG, GIF or TIFF picture as decoded pixels together with the bytes of its file. The
 * format is told from the leading bytes alone, and loading passes it to DecodeImage. The JPEG and
 * GIF classes narrow what is accepted, then leave the loading to TWICImage.
 */
#include "host/graphics/wic_image.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/graphics/image_bytes.h"
#include "host/graphics/wic.h"

namespace lumora::host {
namespace {

std::optional<TImageFormat> FormatOf(TByteView bytes) {
  using namespace std::string_view_literals;
  const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (file.starts_with("\xFF\xD8\xFF")) return TImageFormat::Jpeg;
  if (file.starts_with("GIF8")) return TImageFormat::Gif;
  // The sv suffix keeps the zero bytes. As plain C strings these would end early, and "MM" alone
  // would match far too much.
  if (file.starts_with("II*\0"sv) || file.starts_with("MM\0*"sv)) return TImageFormat::Tiff;
  return std::nullopt;
}

}  // namespace

const TClassInfo& TWICImage::Class() {
  static const auto info = DescribeClass<TWICImage, TDecodedGraphic>(L"TWICImage");
  return info;
}

void TWICImage::Assign(const TPersistent& source) {
  if (const auto* const image = dynamic_cast<const TWICImage*>(&source)) {
    // Pixels and file are taken over together, so nothing is decoded again and the two still
    // match.
    Replace(image->FPixels, image->FFile);
  } else {
    TDecodedGraphic::Assign(source);
  }
}

bool TWICImage::GetTransparent() const {
  // Alpha is the top byte, so a pixel compares below the mask exactly when it is not fully opaque,
  // whatever its colour. An image without pixels gives false.
  return std::ranges::any_of(FPixels.GetPixels(),
                             [](std::uint32_t pixel) { return pixel < ArgbAlphaMask; });
}

bool TWICImage::Recognizes(TByteView bytes) { return FormatOf(bytes).has_value(); }

void TWICImage::LoadFromBytes(TByteView bytes) {
  const auto format = FormatOf(bytes);
  if (!format) throw EInvalidGraphic(L"The picture is not a JPEG, GIF or TIFF image");
  // Decoding finishes before Replace is entered, so a damaged file raises and leaves the present
  // picture as it was.
  Replace(DecodeImage(bytes, *format), {bytes.begin(), bytes.end()});
}

const TClassInfo& TJPEGImage::Class() {
  static const auto info = DescribeClass<TJPEGImage, TWICImage>(L"TJPEGImage");
  return info;
}

// An unknown format gives an empty optional, which equals no format, so the answer is false.
bool TJPEGImage::Recognizes(TByteView bytes) { return FormatOf(bytes) == TImageFormat::Jpeg; }

void TJPEGImage::LoadFromBytes(TByteView bytes) {
  // Tested here because the inherited loader would also take a GIF or TIFF file.
  if (!Recognizes(bytes)) throw EInvalidGraphic(L"The picture is not a JPEG image");
  TWICImage::LoadFromBytes(bytes);
}

void TJPEGImage::ReadData(TByteView data) { LoadFromBytes(FileOfData(data, &Recognizes)); }

TBytes TJPEGImage::WriteData() const { return DataWithLength(SaveToBytes()); }

const TClassInfo& TGIFImage::Class() {
  static const auto info = DescribeClass<TGIFImage, TWICImage>(L"TGIFImage");
  return info;
}

bool TGIFImage::Recognizes(TByteView bytes) { return FormatOf(bytes) == TImageFormat::Gif; }

void TGIFImage::LoadFromBytes(TByteView bytes) {
  if (!Recognizes(bytes)) throw EInvalidGraphic(L"The picture is not a GIF image");
  TWICImage::LoadFromBytes(bytes);
}

void TGIFImage::ReadData(TByteView data) { LoadFromBytes(FileOfData(data, &Recognizes)); }

}  // namespace lumora::host
