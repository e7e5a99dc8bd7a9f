#include "host/graphics/bitmap.h"

#include <algorithm>
#include <utility>

#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/core/resources.h"
#include "host/graphics/bmp_format.h"
#include "host/graphics/dib_section.h"
#include "host/graphics/image_bytes.h"

namespace lumora::host {
namespace {

TRect WholeOf(const TDibSection& section) {
  return {0, 0, section.GetSize().Width, section.GetSize().Height};
}

TColor BottomLeftColor(const TDibSection& section) {
  const TDibSection pixel({1, 1}, pf24bit, {});
  section.CopyTo(pixel.GetContext(), WholeOf(pixel), Bounds(0, section.GetSize().Height - 1, 1, 1));
  return static_cast<TColor>(GetPixel(pixel.GetContext(), 0, 0));
}

void DrawKeyed(const TDibSection& section, HDC dc, const TRect& rect) {
  // At 24 bits, no fourth byte can keep a pixel from matching the key.
  const TSize size = section.GetSize();
  const auto colors = section.Converted(size, pf24bit);
  TransparentBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), colors->GetContext(), 0, 0,
                 size.Width, size.Height, ColorToRGB(BottomLeftColor(section)));
}

}  // namespace

class TBitmap::TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap& bitmap) : FBitmap(bitmap) {}

 private:
  void CreateHandle() override { SetHandle(FBitmap.FSection->GetContext()); }
  void Changed() override { FBitmap.Changed(); }

  TBitmap& FBitmap;
};

const TClassInfo& TBitmap::Class() {
  static const auto info = DescribeClass<TBitmap, TGraphic>(L"TBitmap");
  return info;
}

TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int width, int height, TPixelFormat format)
    : FSection(std::make_unique<TDibSection>(TSize(), format, DefaultPalette(format))),
      FCanvas(std::make_unique<TBitmapCanvas>(*this)) {
  SetSize(width, height);
}

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TPersistent& source) {
  const auto* const bitmap = dynamic_cast<const TBitmap*>(&source);
  if (!bitmap) {
    TGraphic::Assign(source);
  } else if (bitmap != this) {
    auto copy = bitmap->FSection->Converted(bitmap->FSection->GetSize(), bitmap->GetPixelFormat());
    FTransparent = bitmap->FTransparent;
    Replace(std::move(copy));
  }
}

int TBitmap::GetWidth() const { return FSection->GetSize().Width; }

int TBitmap::GetHeight() const { return FSection->GetSize().Height; }

void TBitmap::SetSize(int width, int height) {
  const TSize size{std::max(width, 0), std::max(height, 0)};
  if (size != FSection->GetSize()) Replace(FSection->Converted(size, GetPixelFormat()));
}

TPixelFormat TBitmap::GetPixelFormat() const { return FSection->GetFormat(); }

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format != GetPixelFormat()) Replace(FSection->Converted(FSection->GetSize(), format));
}

TBitmapHandleType TBitmap::GetHandleType() const {
  return GetPixelFormat() == pfDevice ? bmDDB : bmDIB;
}

void TBitmap::SetHandleType(TBitmapHandleType type) {
  if (type != GetHandleType()) SetPixelFormat(type == bmDDB ? pfDevice : pf32bit);
}

void TBitmap::SetMonochrome(bool monochrome) {
  if (monochrome != GetMonochrome()) SetPixelFormat(monochrome ? pf1bit : pfDevice);
}

const TPalette& TBitmap::GetPalette() const { return FSection->GetPalette(); }

void TBitmap::SetPalette(const TPalette& palette) {
  if (GetPalette().empty()) return;
  FSection->SetPalette(palette);
  Changed();
}

std::uint8_t* TBitmap::GetScanLine(int y) {
  return const_cast<std::uint8_t*>(std::as_const(*this).GetScanLine(y));
}

const std::uint8_t* TBitmap::GetScanLine(int y) const {
  if (IsEmpty() || y < 0 || y >= GetHeight())
    throw EInvalidOperation(L"Scan line index out of range");
  return FSection->GetRow(y);
}

TCanvas& TBitmap::GetCanvas() const { return *FCanvas; }

HBITMAP TBitmap::GetHandle() const {
  if (!FCanvas->IsLocked()) {
    FCanvas->SetHandle(nullptr);
    FSection->DropContext();
  }
  return FSection->GetHandle();
}

void TBitmap::SetHandle(TBitmapHandle handle) {
  if (handle) {
    Replace(TDibSection::CopyOf(handle.Get()));
  } else {
    Clear();
  }
}

TColor TBitmap::GetTransparentColor() const {
  return IsEmpty() ? clNone : BottomLeftColor(*FSection);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
  HDC dc = IsEmpty() ? nullptr : canvas.GetHandle();
  if (!dc) return;
  if (FTransparent) {
    DrawKeyed(*FSection, dc, rect);
  } else {
    FSection->CopyTo(dc, rect, WholeOf(*FSection));
  }
}

bool TBitmap::Recognizes(TByteView bytes) {
  return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

void TBitmap::LoadFromBytes(TByteView bytes) { Replace(DecodeBmpFile(bytes)); }

TBytes TBitmap::SaveToBytes() const {
  if (IsEmpty()) return {};
  if (GetPixelFormat() != pfDevice) return EncodeBmpFile(*FSection);
  // Saved at 32 bits, the meaningless fourth bytes would come back as alpha.
  return EncodeBmpFile(*FSection->Converted(FSection->GetSize(), pf24bit));
}

// Without the length, byte 4 is the high half of the file's own size, which would have to be more
// than a gigabyte to look like the signature.
void TBitmap::ReadData(TByteView data) { LoadFromBytes(FileOfData(data, &Recognizes)); }

TBytes TBitmap::WriteData() const { return DataWithLength(SaveToBytes()); }

void TBitmap::LoadFromResourceName(HMODULE module, std::wstring_view name) {
  Replace(DecodePackedDib(TResourceStream(module, name, RT_BITMAP).GetMemory()));
}

void TBitmap::Replace(std::unique_ptr<TDibSection> section) {
  FCanvas->SetHandle(nullptr);
  FSection = std::move(section);
  Changed();
}

}  // namespace lumora::host
