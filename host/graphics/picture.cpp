/*
 * Holds one graphic of varying class and moves it between files, streams, form data and other
 * objects. Loading picks a format, decodes into a new graphic and only then replaces the held one,
 * so a failure on the way leaves the picture as it was. Replace announces the change, while Hold
 * only swaps the graphic and links its change event to the picture's.
 */
#include "host/graphics/picture.h"

#include <utility>

#include "host/core/class_info.h"
#include "host/core/file_stream.h"
#include "host/core/text.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/graphic_formats.h"
#include "host/graphics/image_bytes.h"

namespace lumora::host {
namespace {

// Callers pass a lookup's result straight in; a null one, for no match, ends here as an exception.
std::unique_ptr<TGraphic> Make(const TGraphicFormat* format) {
  if (!format) throw EInvalidGraphic(L"Unknown picture format");
  return format->Make();
}

std::unique_ptr<TGraphic> Decode(const TGraphicFormat* format, TByteView bytes) {
  auto graphic = Make(format);
  graphic->LoadFromBytes(bytes);
  return graphic;
}

/// A graphic of a class without a format is copied as a bitmap.
std::unique_ptr<TGraphic> CopyOf(const TGraphic& graphic) {
  const TGraphicFormat* const format = FindFormatByClass(graphic.ClassType());
  auto copy = format ? format->Make() : std::make_unique<TBitmap>();
  copy->Assign(graphic);
  return copy;
}

// The text after the last dot, without the dot: "a.tar.gz" gives "gz". A name with no dot gives an
// empty view.
std::wstring_view ExtensionOf(std::wstring_view fileName) {
  const std::size_t dot = fileName.rfind(L'.');
  return dot == std::wstring_view::npos ? std::wstring_view() : fileName.substr(dot + 1);
}

}  // namespace

const TClassInfo& TPicture::Class() {
  static const auto info = DescribeClass<TPicture, TPersistent>(L"TPicture");
  return info;
}

void TPicture::Assign(const TPersistent& source) {
  if (const auto* const picture = dynamic_cast<const TPicture*>(&source)) {
    SetGraphic(picture->GetGraphic());
  } else if (const auto* const graphic = dynamic_cast<const TGraphic*>(&source)) {
    SetGraphic(graphic);
  } else {
    TPersistent::Assign(source);
  }
}

void TPicture::AssignTo(TPersistent& dest) const {
  auto* const graphic = dynamic_cast<TGraphic*>(&dest);
  if (!graphic) {
    TPersistent::AssignTo(dest);
  } else if (FGraphic) {
    graphic->Assign(*FGraphic);
  } else {
    // An empty picture empties the target too, so that no old image stays in it.
    graphic->Clear();
  }
}

void TPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinary({L"Data", !IsEmpty(), [this](const TBytes& data) { ReadData(data); },
                      [this] { return WriteData(); }});
}

// The picture stores a copy, so the caller keeps its own graphic. Null empties the picture, and
// passing the graphic already held does nothing.
void TPicture::SetGraphic(const TGraphic* graphic) {
  if (graphic != FGraphic.get()) Replace(graphic ? CopyOf(*graphic) : nullptr);
}

// A held graphic of another class is converted for good: the bitmap takes its place, and pointers
// to the old graphic become invalid. OnChange is not fired for this swap. The old graphic must
// stay held until Assign has read the picture.
TBitmap& TPicture::GetBitmap() {
  if (!Is<TBitmap>(FGraphic.get())) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->Assign(*this);
    Hold(std::move(bitmap));
  }
  return static_cast<TBitmap&>(*FGraphic);
}

void TPicture::LoadFromFile(const std::wstring& fileName) {
  const TBytes bytes = TFileStream(fileName, fmOpenRead).ReadToEnd();
  // The content decides before the name does, so a recognised file loads even under a misleading
  // extension.
  const TGraphicFormat* const format = FindFormatByContent(bytes);
  Replace(Decode(format ? format : FindFormatByExtension(ExtensionOf(fileName)), bytes));
}

void TPicture::LoadFromStream(TStream& stream) {
  const TBytes bytes = stream.ReadToEnd();
  // A stream has no name to fall back on, so unrecognised content raises the exception in Make.
  Replace(Decode(FindFormatByContent(bytes), bytes));
}

void TPicture::SaveToFile(const std::wstring& fileName) const {
  if (!FGraphic) throw EInvalidOperation(L"The picture has no graphic to save");
  FGraphic->SaveToFile(fileName);
}

void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
  // The handler keeps a pointer to this picture. It is attached after the graphic is filled, so
  // loading does not fire the picture's event.
  if (graphic) graphic->OnChange = [this](TObject*) { OnChange(this); };
  FGraphic = std::move(graphic);
}

void TPicture::Replace(std::unique_ptr<TGraphic> graphic) {
  Hold(std::move(graphic));
  // Fired last, so that handlers already find the new graphic.
  OnChange(this);
}

void TPicture::ReadData(TByteView data) {
  if (data.empty()) {
    Clear();
    return;
  }
  // The data are one byte with the length of the class name, the name, then the image. With a name
  // of 7 bytes the image starts at offset 8.
  const TByteView name = BytesAt(data, 1, data[0]);
  auto graphic = Make(FindFormatByClassName(std::wstring(name.begin(), name.end())));
  graphic->ReadData(data.subspan(1 + name.size()));
  Replace(std::move(graphic));
}

TBytes TPicture::WriteData() const {
  // No bytes stand for an empty picture, which ReadData turns back into Clear.
  if (IsEmpty()) return {};
  const std::string name = ToUtf8(FGraphic->ClassName());
  const TBytes image = FGraphic->WriteData();
  TBytes data{static_cast<std::uint8_t>(name.size())};
  AppendBytes(data, name.data(), name.size());
  AppendBytes(data, image.data(), image.size());
  return data;
}

}  // namespace lumora::host
