/*
 * Builds the stream, file and form storage of graphics on the virtual steps LoadFromBytes and
 * SaveToBytes, so that a format only has to turn bytes into an image and back. A bitmap that takes
 * another graphic gets a drawing of it instead of its bytes.
 */
#include "host/graphics/graphic.h"

#include "host/core/class_info.h"
#include "host/core/file_stream.h"
#include "host/graphics/bitmap.h"

namespace lumora::host {

const TClassInfo& TGraphic::Class() {
  static const auto info = DescribeClass<TGraphic, TPersistent>(L"TGraphic");
  return info;
}

void TGraphic::SetTransparent(bool transparent) {
  // std::exchange gives the old value, so setting the same value again fires no OnChange.
  if (std::exchange(FTransparent, transparent) != transparent) Changed();
}

void TGraphic::LoadFromStream(TStream& stream) { LoadFromBytes(stream.ReadToEnd()); }

void TGraphic::SaveToStream(TStream& stream) const {
  const TBytes bytes = SaveToBytes();
  stream.WriteBuffer(bytes.data(), bytes.size());
}

void TGraphic::LoadFromFile(const std::wstring& fileName) {
  // The temporary stream is gone after this statement, before decoding starts or an OnChange
  // handler runs.
  const TBytes bytes = TFileStream(fileName, fmOpenRead).ReadToEnd();
  LoadFromBytes(bytes);
}

void TGraphic::SaveToFile(const std::wstring& fileName) const {
  // Encoding comes first, so that its failure spares an existing file.
  const TBytes bytes = SaveToBytes();
  TFileStream(fileName, fmCreate).WriteBuffer(bytes.data(), bytes.size());
}

void TGraphic::AssignTo(TPersistent& dest) const {
  if (!Is<TBitmap>(&dest)) {
    TPersistent::AssignTo(dest);
    return;
  }
  // The image is drawn on a bitmap of its own first, so a Draw that throws leaves `dest` as it
  // was.
  TBitmap look(GetWidth(), GetHeight());
  look.GetCanvas().Draw(0, 0, *this);
  dest.Assign(look);
}

void TGraphic::DefineProperties(TFiler& filer) {
  // Empty data, which are never written, stand for no picture.
  filer.DefineBinary({L"Data", !IsEmpty(),
                      [this](const TBytes& data) { data.empty() ? Clear() : ReadData(data); },
                      [this] { return WriteData(); }});
}

}  // namespace lumora::host
