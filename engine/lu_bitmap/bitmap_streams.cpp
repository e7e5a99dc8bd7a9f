// TluBitmap: loading and saving.

#include <algorithm>

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_utils/stream_source.h"
#include "engine/lu_utils/stream_strings.h"
#include "engine/pixels/pcx.h"
#include "engine/pixels/records.h"
#include "host/core/handle.h"
#include "host/core/text.h"
#include "host/graphics/bitmap.h"

namespace lumora {
namespace {

void TakeImage(TluBitmap& bitmap, const pixels::TDecodedImage& image) {
  // The size must be set first, so that the bitmap has room for the pixels copied next.
  bitmap.SetSize(image.Width, image.Height);
  std::ranges::copy(image.Pixels, bitmap.GetBits());
}

}  // namespace

void TluBitmap::LoadFromStream(TStream& stream) {
  TStreamSource source(stream);
  // Reading the whole record first means that an exception from the reader leaves both the pixels
  // and the name untouched.
  const pixels::TBitmapRecord record = pixels::ReadBitmapRecord(source);
  TakeImage(*this, record.Image);
  FName = ToWide(record.Name);
}

// Writes the name, the width, the height and then the pixels as they lie in memory, with no
// padding or compression. The order and the sizes of these fields are the format, so they cannot
// change without the reader.
void TluBitmap::SaveToStream(TStream& stream) const {
  WriteString(stream, FName);
  stream.WriteBuffer(&FWidth, sizeof FWidth);
  stream.WriteBuffer(&FHeight, sizeof FHeight);
  stream.WriteBuffer(GetBits(), GetPixels().size_bytes());
}

void TluBitmap::LoadFromPcxStream(TStream& stream) {
  TStreamSource source(stream);
  try {
    // When the reader returns no image, the bitmap stays as it was and nothing is raised.
    if (const auto image = pixels::ReadPcx(source)) TakeImage(*this, *image);
  } catch (const pixels::EPcxError& error) {
    // Only the decoder's own error is turned into the host's exception for bad graphics; others,
    // such as a failed read, pass through unchanged.
    throw EInvalidGraphic(FromUtf8(error.what()));
  }
}

void TluBitmap::LoadFromResource(const std::wstring& resFileName, const std::wstring& resName) {
  TModuleHandle module;  // To the system, no module means the program.
  if (!resFileName.empty()) {
    // Opening it as a data file maps the module for its resources without running its code.
    module.Reset(LoadLibraryExW(resFileName.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!module) return;
  }
  // A missing file or resource ends the call quietly, with the bitmap unchanged.
  if (!FindResourceW(module.Get(), resName.c_str(), RT_BITMAP)) return;
  // The host checks the header and the pixels against the resource's size; LoadBitmap trusts them.
  TBitmap bitmap;
  bitmap.LoadFromResourceName(module.Get(), resName);
  Assign(bitmap);
}

}  // namespace lumora
