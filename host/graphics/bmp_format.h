#pragma once

// A packed DIB is a header, a colour table and pixels; a BMP file has a file header before that.

#include <memory>

#include "host/graphics/dib_section.h"
#include "host/graphics/graphic.h"

namespace lumora::host {

/// The decoders raise EInvalidGraphic for bad data.
std::unique_ptr<TDibSection> DecodeBmpFile(TByteView file);
std::unique_ptr<TDibSection> DecodePackedDib(TByteView dib);

TBytes EncodeBmpFile(const TDibSection& section);

/// Appends the section's rows from the bottom up, as files hold them.
void AppendRows(TBytes& bytes, const TDibSection& section);

/// What precedes the pixels of a packed DIB.
struct TDibHeader {
  /// Checked, and in the one form that every system takes.
  TDibInfo Info;
  /// Where the colour table ends.
  std::uint64_t End = 0;
};
TDibHeader ReadDibHeader(TByteView dib);

}  // namespace lumora::host
