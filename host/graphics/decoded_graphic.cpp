/*
 * Keeps decoded pixels, their source file and the painter's cached bitmaps in step by replacing
 * them together.
 */
#include "host/graphics/decoded_graphic.h"

#include "host/core/class_info.h"

namespace lumora::host {

const TClassInfo& TDecodedGraphic::Class() {
  static const auto info = DescribeClass<TDecodedGraphic, TGraphic>(L"TDecodedGraphic");
  return info;
}

void TDecodedGraphic::Draw(TCanvas& canvas, const TRect& rect) const {
  FPainter.Draw(canvas, rect, FPixels.GetSize(), [this] { return Premultiplied(ToArgb()); });
}

void TDecodedGraphic::Clear() { Replace({}, {}); }

void TDecodedGraphic::Replace(TArgbImage pixels, TBytes file) {
  // This must come before the new file is stored, because it clears FFile. OnChange waits until
  // both members are new.
  Outdate();
  FPixels = std::move(pixels);
  FFile = std::move(file);
  Changed();
}

void TDecodedGraphic::Outdate() {
  FFile.clear();
  FPainter.Reset();
}

}  // namespace lumora::host
