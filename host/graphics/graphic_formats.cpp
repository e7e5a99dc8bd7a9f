/*
 * Holds the one table of graphic formats and looks rows up by class name, extension, content or
 * class. The lookups share FindFormat, which takes the first row that passes a test, so the order
 * of the rows decides between formats that claim the same extension or bytes.
 */
#include "host/graphics/graphic_formats.h"

#include <algorithm>
#include <array>

#include "host/core/class_info.h"
#include "host/core/text.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/icon.h"
#include "host/graphics/png_image.h"
#include "host/graphics/wic_image.h"

namespace lumora::host {
namespace {

template <class Graphic>
constexpr TGraphicFormat Format(std::wstring_view extensions) {
  // The lambda captures nothing, so it converts to the plain function pointer that the table
  // holds.
  const auto make = []() -> std::unique_ptr<TGraphic> { return std::make_unique<Graphic>(); };
  return {&Graphic::Class, make, extensions, &Graphic::Recognizes};
}

template <class Test>
const TGraphicFormat* FindFormat(Test test) {
  const auto formats = GraphicFormats();
  const auto found = std::find_if(formats.begin(), formats.end(), test);
  // The row lies in the static array of GraphicFormats, so the pointer stays valid after this
  // returns.
  return found == formats.end() ? nullptr : &*found;
}

}  // namespace

std::span<const TGraphicFormat> GraphicFormats() {
  static const std::array formats = {
      Format<TBitmap>(L"bmp"),
      Format<TIcon>(L"ico"),
      Format<TPngImage>(L"png"),
      Format<TWICImage>(L"jpg, jpeg, gif, tif, tiff"),
      // Read only from data that name them, since the formats before take their files.
      Format<TJPEGImage>(L"jpg, jpeg"),
      Format<TGIFImage>(L"gif"),
  };
  return formats;
}

const TGraphicFormat* FindFormatByClassName(std::wstring_view name) {
  return FindFormat([&](const auto& format) { return SameText(format.Class().GetName(), name); });
}

const TGraphicFormat* FindFormatByExtension(std::wstring_view extension) {
  return FindFormat([&](const TGraphicFormat& format) {
    const auto known = SplitNames(format.Extensions);
    // "jpeg" stands in two rows, and the TWICImage row wins because it comes first.
    return std::any_of(known.begin(), known.end(),
                       [&](auto one) { return SameText(one, extension); });
  });
}

const TGraphicFormat* FindFormatByContent(TByteView bytes) {
  return FindFormat([&](const auto& format) { return format.Recognizes(bytes); });
}

const TGraphicFormat* FindFormatByClass(const TClassInfo& type) {
  for (const TClassInfo* ancestor = &type; ancestor; ancestor = ancestor->GetParent()) {
    // Class() refers to one static object per class, so comparing addresses is enough. The walk
    // starts at `type` itself, so its own row goes before an ancestor's.
    const auto* const format =
        FindFormat([&](const auto& known) { return &known.Class() == ancestor; });
    if (format) return format;
  }
  return nullptr;
}

std::wstring GraphicExtension(const TClassInfo& type) {
  const auto* const format =
      FindFormatByClass(&type == &TGraphic::Class() ? TBitmap::Class() : type);
  return format ? std::wstring(SplitNames(format->Extensions).front()) : std::wstring();
}

}  // namespace lumora::host
