#include "host/graphics/image_list.h"

#include <algorithm>
#include <iterator>

#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/graphics/bitmap_pixels.h"
#include "host/graphics/png_chunks.h"
#include "host/graphics/wic.h"

namespace lumora::host {
namespace {

constexpr int MaxSide = 8192;

/// The disabled look: grey, at half the opacity.
TArgbImage Dimmed(TArgbImage image) {
  for (std::uint32_t& pixel : image.GetPixels()) {
    const std::uint32_t grey =
        ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
    pixel = ((pixel >> 24) + 1) / 2 << 24 | grey * 0x010101;
  }
  return image;
}

/// Makes `image` transparent where `mask` is white.
void ApplyMask(TArgbImage& image, const TArgbImage& mask) {
  const auto [width, height] = image.GetSize();
  if (mask.GetSize().Width < width || mask.GetSize().Height < height) {
    throw EInvalidOperation(L"The mask is smaller than the image");
  }
  for (int y = 0; y < height; ++y) {
    const auto row = image.GetRow(y);
    std::ranges::transform(row, mask.GetRow(y), row.begin(),
                           [](std::uint32_t pixel, std::uint32_t masking) {
                             return masking == 0xFFFFFFFF ? 0 : pixel;
                           });
  }
}

/// The images of `size` that lie side by side in `strip`.
std::vector<TArgbImage> CutStrip(const TArgbImage& strip, TSize size) {
  if (Area(size) == 0) return {TArgbImage()};
  const auto [width, height] = strip.GetSize();
  if (width < size.Width || height < size.Height) throw EInvalidOperation(L"Invalid image size");
  std::vector<TArgbImage> images;
  for (int left = 0; left + size.Width <= width; left += size.Width) {
    images.push_back(strip.Cropped(Bounds(left, 0, size.Width, size.Height)));
  }
  return images;
}

/// Appends to a system image list, with a mask for the versions of it that know no alpha.
void AddToHandle(HIMAGELIST list, const TArgbImage& image) {
  TArgbImage colors = image;
  TArgbImage masking = image;
  for (std::uint32_t& pixel : colors.GetPixels()) pixel = pixel >> 24 == 0 ? 0 : pixel;
  for (std::uint32_t& pixel : masking.GetPixels()) pixel = pixel >> 24 == 0 ? 0xFFFFFF : 0;
  const auto mask = BitmapOf(masking);
  mask->SetMonochrome(true);
  if (ImageList_Add(list, BitmapOf(colors)->GetHandle(), mask->GetHandle()) < 0) {
    throw EOutOfResources(L"The system's image list refused an image");
  }
}

}  // namespace

const TClassInfo& TCustomImageList::Class() {
  static const auto info = DescribeClass<TCustomImageList, TComponent>(
      L"TCustomImageList",
      {
          Property(L"Width", &TCustomImageList::GetWidth, &TCustomImageList::SetWidth)
              .Default(DefaultSide)
              .Unpublished(),
          Property(L"Height", &TCustomImageList::GetHeight, &TCustomImageList::SetHeight)
              .Default(DefaultSide)
              .Unpublished(),
          Property(L"OnChange", &TCustomImageList::OnChange).Unpublished(),
      });
  return info;
}

void TCustomImageList::SetSize(TSize size) {
  if (size == FSize) return;
  if (std::min(size.Width, size.Height) < 0 || std::max(size.Width, size.Height) > MaxSide) {
    throw EInvalidOperation(L"Invalid image size");
  }
  FSize = size;
  Clear();
}

int TCustomImageList::Add(const TBitmap& image, const TBitmap* mask) {
  const int index = static_cast<int>(FImages.size());
  Insert(index, image, mask);
  return index;
}

void TCustomImageList::Insert(int index, const TBitmap& image, const TBitmap* mask) {
  CheckedIndex(index, FImages.size() + 1);
  TArgbImage strip = PixelsOf(image);
  if (mask) ApplyMask(strip, OpaquePixelsOf(*mask));
  std::vector<TArgbImage> images = CutStrip(strip, FSize);
  FImages.insert(FImages.begin() + index, std::make_move_iterator(images.begin()),
                 std::make_move_iterator(images.end()));
  ImagesChanged();
}

void TCustomImageList::Delete(int index) {
  CheckedIndex(index, FImages.size());
  FImages.erase(FImages.begin() + index);
  ImagesChanged();
}

void TCustomImageList::Clear() {
  FImages.clear();
  ImagesChanged();
}

bool TCustomImageList::GetBitmap(int index, TBitmap& image) {
  if (!HasImage(index)) return false;
  image.SetSize(FSize.Width, FSize.Height);
  Draw(image.GetCanvas(), 0, 0, index);
  return true;
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) {
  DoDraw(index, canvas, x, y, ILD_NORMAL, enabled);
}

HIMAGELIST TCustomImageList::GetHandle() {
  if (!FHandle) {
    FHandle.Reset(ImageList_Create(1, 1, ILC_COLOR32 | ILC_MASK, 0, 4));
    CheckGdiHandle(FHandle.Get());
    FillHandle();
  }
  return FHandle.Get();
}

void TCustomImageList::Change() {
  const TWeak self(this);
  FLinks.Notify();
  if (self) OnChange(this);
}

void TCustomImageList::DoDraw(int index, TCanvas& canvas, int x, int y, std::uint32_t /*style*/,
                              bool enabled) {
  if (!HasImage(index)) return;
  TAlphaPainter& painter = FPainters[{index, enabled}];
  painter.Draw(canvas, Bounds(x, y, FSize.Width, FSize.Height), FSize,
               [&] { return Premultiplied(enabled ? GetImage(index) : Dimmed(GetImage(index))); });
}

TArgbImage TCustomImageList::GetImage(int index) {
  return index < std::ssize(FImages) ? FImages[index] : TArgbImage(FSize);
}

void TCustomImageList::ImagesChanged() {
  FPainters.clear();
  if (FHandle) FillHandle();
  if (!IsDestroying()) Change();
}

void TCustomImageList::DefineImages(TFiler& filer) {
  filer.DefineBinary({L"Bitmap", !FImages.empty() && Area(FSize) > 0,
                      [this](const TBytes& data) { data.empty() ? Clear() : ReadImages(data); },
                      [this] { return WriteImages(); }});
}

void TCustomImageList::FillHandle() {
  // This empties the system's list too, which cannot have a side of 0.
  ImageList_SetIconSize(FHandle.Get(), std::max(FSize.Width, 1), std::max(FSize.Height, 1));
  if (Area(FSize) == 0) return;
  for (int index = 0; index < GetCount(); ++index) AddToHandle(FHandle.Get(), GetImage(index));
}

void TCustomImageList::ReadImages(const TBytes& data) {
  InspectPng(data);
  const TArgbImage column = DecodeImage(data, TImageFormat::Png);
  const auto [width, height] = column.GetSize();
  if (width != FSize.Width || FSize.Height == 0 || height % FSize.Height != 0) {
    throw EInvalidGraphic(L"The stored images are not of the image list's size");
  }
  std::vector<TArgbImage> images;
  for (int top = 0; top < height; top += FSize.Height) {
    images.push_back(column.Cropped(Bounds(0, top, width, FSize.Height)));
  }
  FImages = std::move(images);
  ImagesChanged();
}

// The stored form is one PNG with the images below each other.
TBytes TCustomImageList::WriteImages() const {
  TArgbImage column({FSize.Width, FSize.Height * static_cast<int>(FImages.size())});
  auto next = column.GetPixels().begin();
  for (const TArgbImage& image : FImages) next = std::ranges::copy(image.GetPixels(), next).out;
  return EncodePng(column, true);
}

const TClassInfo& TImageList::Class() {
  static const auto info = DescribeClass<TImageList, TCustomImageList>(
      L"TImageList", {RepublishAll(L"Width, Height, OnChange")});
  return info;
}

void TImageList::DefineProperties(TFiler& filer) {
  TCustomImageList::DefineProperties(filer);
  DefineImages(filer);
}

}  // namespace lumora::host
