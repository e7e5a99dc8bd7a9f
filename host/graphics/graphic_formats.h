#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/graphics/graphic.h"

namespace lumora::host {

/// A graphic class that pictures can load, copy and store.
struct TGraphicFormat {
  const TClassInfo& (*Class)();
  std::unique_ptr<TGraphic> (*Make)();
  /// Comma-separated and without dots, the usual one first.
  std::wstring_view Extensions;
  /// Whether a file's contents begin as this format's do.
  bool (*Recognizes)(TByteView bytes);
};

/// All formats, in the order in which they are tried.
LU_HOST_API std::span<const TGraphicFormat> GraphicFormats();

/// The lookups ignore case, and give null when no format fits.
LU_HOST_API const TGraphicFormat* FindFormatByClassName(std::wstring_view name);
LU_HOST_API const TGraphicFormat* FindFormatByExtension(std::wstring_view extension);
LU_HOST_API const TGraphicFormat* FindFormatByContent(TByteView bytes);
/// The format of `type` or of its nearest ancestor that has one.
LU_HOST_API const TGraphicFormat* FindFormatByClass(const TClassInfo& type);

/// The usual file extension of a graphic class, without the dot; "bmp" for TGraphic itself.
LU_HOST_API std::wstring GraphicExtension(const TClassInfo& type);

}  // namespace lumora::host
