/*
 * Keeps images of one size as 32-bit pixels and draws them in the list's colours and styles. Added
 * bitmaps are masked, cut into images and stored in FImages; drawing passes through DoDraw to
 * Shown, which reworks a copy of the image for a painter kept by index and state. Whatever changes
 * FImages here ends in ImagesChanged, which drops the painters, refills the system's list if one
 * was made, and tells listeners. Stored images are read from three layouts and written in the
 * system's.
 */
#include "host/graphics/image_list.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/graphics/bitmap_pixels.h"
#include "host/graphics/handles.h"
#include "host/graphics/list_limits.h"
#include "host/graphics/open_list_stream.h"
#include "host/graphics/png_chunks.h"
#include "host/graphics/wic.h"

namespace lumora::host {
namespace {

/// The disabled look: grey, at half the opacity.
TArgbImage Dimmed(TArgbImage image) {
  for (std::uint32_t& pixel : image.GetPixels()) {
    // The weights add up to 256, so the shift by 8 leaves white at 255.
    const std::uint32_t grey =
        ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
    // Half of the opacity is rounded up: 255 becomes 128, and 1 stays 1 instead of vanishing. The
    // multiplication copies the grey into all three channels.
    pixel = ((pixel >> 24) + 1) / 2 << 24 | grey * 0x010101;
  }
  return image;
}

/// The pixel in the colours that `depth` keeps.
std::uint32_t Reduced(std::uint32_t pixel, TColorDepth depth) {
  static constexpr std::array<std::uint32_t, 16> Vga{
      0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  const auto channel = [&](int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
  const auto each = [&](auto reduce) {
    return static_cast<std::uint32_t>(reduce(channel(16)) << 16 | reduce(channel(8)) << 8 |
                                      reduce(channel(0)));
  };
  switch (depth) {
    case cd4Bit:
      // The nearest colour has the smallest sum of squared channel differences. For 0xF01010 that
      // is 0xFF0000, at 225 + 256 + 256 = 737.
      return *std::ranges::min_element(Vga, {}, [&](std::uint32_t color) {
        const auto distance = [&](int shift) {
          const int difference = channel(shift) - static_cast<int>(color >> shift & 0xFF);
          return difference * difference;
        };
        return distance(16) + distance(8) + distance(0);
      });
    // Each channel goes to the nearest multiple of 51: 100 becomes 125 / 51 * 51 = 102, and 255
    // stays 255.
    case cd8Bit: return each([](int c) { return (c + 25) / 51 * 51; });  // The 6 x 6 x 6 cube.
    // Five bits are kept and their top three repeated below them, so that 255 stays 255 and does
    // not drop to 248; 100 becomes 96 | 3 = 99.
    case cd16Bit: return each([](int c) { return (c & 0xF8) | c >> 5; });
    default: return pixel & 0xFFFFFF;
  }
}

/// The depth that stands for the screen's.
TColorDepth ScreenDepth() {
  // The temporary context lives until the end of the statement, so it is still held during the
  // query.
  const int bits = GetDeviceCaps(TWindowDC(nullptr).Get(), BITSPIXEL);
  // A 32-bit screen counts as cd24Bit, so Shown makes its images fully opaque or fully clear.
  return bits <= 4 ? cd4Bit : bits <= 8 ? cd8Bit : bits <= 16 ? cd16Bit : cd24Bit;
}

/// The colour as 0x00RRGGBB.
std::uint32_t RgbOf(TColor color) {
  const COLORREF rgb = ColorToRGB(color);
  // A COLORREF has red in its lowest byte, so red and blue change places: 0x0000FF becomes
  // 0xFF0000.
  return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

/// `pixel` mixed with `color` by sixteenths.
std::uint32_t Blended(std::uint32_t pixel, TColor color, int sixteenths) {
  // Without a colour of its own, the blend uses the system's highlight.
  const std::uint32_t rgb = RgbOf(color == clNone || color == clDefault ? clHighlight : color);
  std::uint32_t result = pixel & 0xFF000000;
  for (const int shift : {0, 8, 16}) {
    // With 8 sixteenths, a channel of 0 and one of 255 give 255 * 8 / 16 = 127. The pixel's alpha
    // is kept.
    const auto mixed =
        ((pixel >> shift & 0xFF) * (16 - sixteenths) + (rgb >> shift & 0xFF) * sixteenths) / 16;
    result |= mixed << shift;
  }
  return result;
}

/// `pixel` over an opaque `color`.
std::uint32_t Over(std::uint32_t pixel, TColor color) {
  const std::uint32_t rgb = RgbOf(color);
  const std::uint32_t alpha = pixel >> 24;
  std::uint32_t result = 0xFF000000;
  for (const int shift : {0, 8, 16}) {
    // This expects colours that are not premultiplied. A channel of 255 at alpha 128 over 0 gives
    // 128; at alpha 0 the background remains.
    result |= ((pixel >> shift & 0xFF) * alpha + (rgb >> shift & 0xFF) * (255 - alpha)) / 255
              << shift;
  }
  return result;
}

/// Makes `image` transparent where `mask` is white.
void ApplyMask(TArgbImage& image, const TArgbImage& mask) {
  const auto [width, height] = image.GetSize();
  // A larger mask is accepted, and what lies beyond the image is ignored.
  if (mask.GetSize().Width < width || mask.GetSize().Height < height) {
    throw EInvalidOperation(L"The mask is smaller than the image");
  }
  for (int y = 0; y < height; ++y) {
    const auto row = image.GetRow(y);
    std::ranges::transform(row, mask.GetRow(y), row.begin(),
                           [](std::uint32_t pixel, std::uint32_t masking) {
                             // The comparison includes alpha, so the mask's pixels must be opaque
                             // to count as white.
                             return masking == 0xFFFFFFFF ? 0 : pixel;
                           });
  }
}

/// The images of `size` that lie side by side in `strip`.
std::vector<TArgbImage> CutStrip(const TArgbImage& strip, TSize size) {
  // A list without area still gets one entry for each bitmap. The loop below could not advance by
  // a width of 0.
  if (Area(size) == 0) return {TArgbImage()};
  const auto [width, height] = strip.GetSize();
  if (width < size.Width || height < size.Height) throw EInvalidOperation(L"Invalid image size");
  std::vector<TArgbImage> images;
  // A strip 70 wide gives two images of 32, at 0 and 32; the 6 columns left over are dropped, as
  // are rows below the height.
  for (int left = 0; left + size.Width <= width; left += size.Width) {
    images.push_back(strip.Cropped(Bounds(left, 0, size.Width, size.Height)));
  }
  return images;
}

/// The images of an open-source stream, and their size.
std::vector<TArgbImage> ImagesOf(const TStreamedImages& streamed, TSize& size) {
  // The counts are checked before anything is allocated from them.
  CheckListSize(static_cast<std::uint32_t>(streamed.Count),
                static_cast<std::uint32_t>(streamed.Width),
                static_cast<std::uint32_t>(streamed.Height));
  size = {streamed.Width, streamed.Height};
  const auto area = static_cast<std::size_t>(Area(size));
  // The loop ends only when it meets the end exactly, so the pixels must be a whole number of
  // images. With an area of 0 this demands no pixels at all, and the loop never starts.
  RequireListData(streamed.Pixels.size() == static_cast<std::size_t>(streamed.Count) * area,
                  L"the pixels do not fill the images");
  std::vector<TArgbImage> images;
  for (auto first = streamed.Pixels.begin(); first != streamed.Pixels.end(); first += area) {
    TArgbImage image(size);
    // Fully transparent pixels lose any leftover colour.
    std::transform(first, first + area, image.GetPixels().begin(),
                   [](std::uint32_t pixel) { return pixel >> 24 == 0 ? 0 : pixel; });
    images.push_back(std::move(image));
  }
  return images;
}

/// The images of the PNG that the host wrote before, one below the other, `size.Width` wide.
std::vector<TArgbImage> ReadPngColumn(const TBytes& data, TSize size) {
  InspectPng(data);
  const TArgbImage column = DecodeImage(data, TImageFormat::Png);
  const auto [width, height] = column.GetSize();
  // The height is compared with 0 before it serves as a divisor. A column of 16 x 48 for a size of
  // 16 x 16 gives three images.
  if (width != size.Width || size.Height == 0 || height % size.Height != 0) {
    throw EInvalidGraphic(L"The stored images are not of the image list's size");
  }
  std::vector<TArgbImage> images;
  for (int top = 0; top < height; top += size.Height) {
    images.push_back(column.Cropped(Bounds(0, top, width, size.Height)));
  }
  return images;
}

/// Appends to a system image list, with a mask for the versions of it that know no alpha.
void AddToHandle(HIMAGELIST list, const TArgbImage& image) {
  TArgbImage colors = image;
  TArgbImage masking = image;
  for (std::uint32_t& pixel : colors.GetPixels()) pixel = pixel >> 24 == 0 ? 0 : pixel;
  // White marks the transparent pixels, as in ApplyMask, and the colours are black there.
  for (std::uint32_t& pixel : masking.GetPixels()) pixel = pixel >> 24 == 0 ? 0xFFFFFF : 0;
  const auto mask = BitmapOf(masking);
  mask->SetMonochrome(true);
  // ImageList_Add copies the pixels, so the temporary bitmaps may go afterwards. It gives -1 on
  // failure.
  if (ImageList_Add(list, BitmapOf(colors)->GetHandle(), mask->GetHandle()) < 0) {
    throw EOutOfResources(L"The system's image list refused an image");
  }
}

}  // namespace

const TClassInfo& TCustomImageList::Class() {
  using Self = TCustomImageList;
  // The properties are unpublished at this level; TImageList publishes them and gives ColorDepth a
  // different default.
  static const auto info = DescribeClass<Self, TComponent>(
      L"TCustomImageList",
      {
          Property(L"Width", &Self::GetWidth, &Self::SetWidth).Default(DefaultSide).Unpublished(),
          Property(L"Height", &Self::GetHeight, &Self::SetHeight)
              .Default(DefaultSide)
              .Unpublished(),
          Property(L"AllocBy", &Self::GetAllocBy, &Self::SetAllocBy).Default(4).Unpublished(),
          Property(L"BlendColor", &Self::GetBlendColor, &Self::SetBlendColor)
              .Default(clNone)
              .Unpublished(),
          Property(L"BkColor", &Self::GetBkColor, &Self::SetBkColor).Default(clNone).Unpublished(),
          Property(L"ColorDepth", &Self::GetColorDepth, &Self::SetColorDepth)
              .Default(cd32Bit)
              .Unpublished(),
          Property(L"DrawingStyle", &Self::GetDrawingStyle, &Self::SetDrawingStyle)
              .Default(dsNormal)
              .Unpublished(),
          Property(L"ImageType", &Self::GetImageType, &Self::SetImageType)
              .Default(itImage)
              .Unpublished(),
          Property(L"Masked", &Self::GetMasked, &Self::SetMasked).Default(true).Unpublished(),
          Property(L"ShareImages", &Self::ShareImages).Default(false).Unpublished(),
          Property(L"OnChange", &Self::OnChange).Unpublished(),
      });
  return info;
}

void TCustomImageList::SetSize(TSize size) {
  if (size == FSize) return;
  if (std::min(size.Width, size.Height) < 0 || std::max(size.Width, size.Height) > MaxListSide) {
    throw EInvalidOperation(L"Invalid image size");
  }
  // The size is set before Clear, because clearing refills the system's list by it. The old images
  // go, since they no longer have the list's size.
  FSize = size;
  Clear();
}

int TCustomImageList::Add(const TBitmap& image, const TBitmap* mask) {
  // A wide bitmap can add several images; the result is the index of the first.
  const int index = static_cast<int>(FImages.size());
  Insert(index, image, mask);
  return index;
}

void TCustomImageList::Insert(int index, const TBitmap& image, const TBitmap* mask) {
  // An index equal to the count is allowed and appends.
  CheckedIndex(index, FImages.size() + 1);
  TArgbImage strip = PixelsOf(image);
  if (mask) ApplyMask(strip, OpaquePixelsOf(*mask));
  // Masking and cutting can raise, so both finish before FImages is touched.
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
  // The bitmap shows the image as the list draws it, with its style and background, not the stored
  // pixels.
  Draw(image.GetCanvas(), 0, 0, index);
  return true;
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) {
  DoDraw(index, canvas, x, y, ILD_NORMAL, enabled);
}

HIMAGELIST TCustomImageList::GetHandle() {
  if (!FHandle) {
    // The list starts at 1 x 1, and FillHandle gives it the real size. Later changes refill this
    // same list, so the handle stays the same.
    FHandle.Reset(ImageList_Create(1, 1, ILC_COLOR32 | ILC_MASK, 0, 4));
    CheckGdiHandle(FHandle.Get());
    FillHandle();
  }
  return FHandle.Get();
}

void TCustomImageList::Change() {
  // A link's handler may free the list, so OnChange is reached only if the list still exists.
  const TWeak self(this);
  FLinks.Notify();
  if (self) OnChange(this);
}

void TCustomImageList::DoDraw(int index, TCanvas& canvas, int x, int y, std::uint32_t /*style*/,
                              bool enabled) {
  if (!HasImage(index)) return;
  // The enabled and the disabled look of an image have a painter each. Their keys hold positions,
  // which is why inserting or deleting has to drop them all.
  TAlphaPainter& painter = FPainters[{index, enabled}];
  painter.Draw(canvas, Bounds(x, y, FSize.Width, FSize.Height), FSize,
               [&] { return Premultiplied(Shown(index, enabled)); });
}

TArgbImage TCustomImageList::Shown(int index, bool enabled) {
  TArgbImage image = GetImage(index);
  const TColorDepth depth = FColorDepth == cdDeviceDependent ? ScreenDepth() : FColorDepth;
  const bool backed = FBkColor != clNone && FDrawingStyle != dsTransparent;
  // These are sixteenths: focus mixes in a quarter of the blend colour, selection a half.
  const int blend = FDrawingStyle == dsFocus ? 4 : FDrawingStyle == dsSelected ? 8 : 0;
  for (std::uint32_t& pixel : image.GetPixels()) {
    if (depth != cd32Bit) {
      // Below 32 bits there is no partial transparency: 0x80FF0000 at 24 bits becomes 0xFFFF0000.
      // Without masking, even clear pixels turn opaque in their own colour.
      const bool opaque = !FMasked || pixel >> 24 != 0;
      pixel = opaque ? Reduced(pixel, depth) | 0xFF000000 : 0;
    }
    // This runs after the depth step and uses its alpha. The result is opaque throughout, so a
    // background colour no longer shows.
    if (FImageType == itMask) pixel = pixel >> 24 == 0 ? 0xFFFFFFFF : 0xFF000000;
    if (backed) pixel = Over(pixel, FBkColor);
    // Blending follows the background, so on a backed image the background is tinted too; pixels
    // that are still clear stay untouched.
    if (blend != 0 && pixel >> 24 != 0) pixel = Blended(pixel, FBlendColor, blend);
  }
  return enabled ? image : Dimmed(std::move(image));
}

TArgbImage TCustomImageList::GetImage(int index) {
  // An index past the stored images gives a new image of the list's size. Callers must not pass a
  // negative one.
  return index < std::ssize(FImages) ? FImages[index] : TArgbImage(FSize);
}

void TCustomImageList::ImagesChanged() {
  // Painters and the system's list are renewed first, since listeners may draw or ask for the
  // handle at once.
  FPainters.clear();
  if (FHandle) FillHandle();
  if (!IsDestroying()) Change();
}

void TCustomImageList::DefineImages(TFiler& filer) {
  // A list with no images, or with a side of 0, writes no data; empty data on reading clear the
  // list.
  filer.DefineBinary({L"Bitmap", !FImages.empty() && Area(FSize) > 0,
                      [this](const TBytes& data) { data.empty() ? Clear() : ReadImages(data); },
                      [this] { return WriteImages(); }});
}

void TCustomImageList::FillHandle() {
  // This empties the system's list too, which cannot have a side of 0.
  ImageList_SetIconSize(FHandle.Get(), std::max(FSize.Width, 1), std::max(FSize.Height, 1));
  // The system has its own value for no background, so clNone must not go through ColorToRGB.
  ImageList_SetBkColor(FHandle.Get(), FBkColor == clNone ? CLR_NONE : ColorToRGB(FBkColor));
  if (Area(FSize) == 0) return;
  for (int index = 0; index < GetCount(); ++index) AddToHandle(FHandle.Get(), GetImage(index));
}

void TCustomImageList::ReadImages(const TBytes& data) {
  // Size and images stay local until the data have been read and checked, so an exception leaves
  // FSize and FImages alone. The PNG layout records no image size, so it relies on the size that
  // the list already has.
  TSize size = FSize;
  std::vector<TArgbImage> images;
  if (IsSystemListStream(data)) {
    images = ReadSystemListStream(data, size);
  } else if (IsOpenListStream(data)) {
    images = ImagesOf(ReadOpenListStream(data), size);
  } else {
    images = ReadPngColumn(data, size);
    FColorDepth = cd32Bit;  // The host stored all of the pixels then.
  }
  CheckListSize(images.size(), static_cast<std::uint32_t>(std::max(size.Width, 0)),
                static_cast<std::uint32_t>(std::max(size.Height, 0)));
  // The size is set directly, because SetSize would clear the list and notify once more.
  FSize = size;
  FImages = std::move(images);
  ImagesChanged();
}

TBytes TCustomImageList::WriteImages() {
  // FColorDepth is the index, so the order must follow TColorDepth; at() raises for a value
  // outside the table.
  static constexpr std::array<UINT, 6> Depths{ILC_COLORDDB, ILC_COLOR4,  ILC_COLOR8,
                                              ILC_COLOR16,  ILC_COLOR24, ILC_COLOR32};
  // FHandle always has 32 bits and a mask, so a separate list is made in the chosen depth. It gets
  // the plain images from GetImage, without the drawing style.
  const TImageListHandle list(ImageList_Create(FSize.Width, FSize.Height,
                                               Depths.at(FColorDepth) | (FMasked ? ILC_MASK : 0),
                                               GetCount(), FAllocBy));
  CheckGdiHandle(list.Get());
  if (FBkColor != clNone) ImageList_SetBkColor(list.Get(), ColorToRGB(FBkColor));
  for (int index = 0; index < GetCount(); ++index) AddToHandle(list.Get(), GetImage(index));
  return WriteSystemListStream(list.Get());
}

const TClassInfo& TImageList::Class() {
  static const auto info = DescribeClass<TImageList, TCustomImageList>(
      L"TImageList", {RepublishAll(L"Width, Height, AllocBy, BlendColor, BkColor"),
                      Republish(L"ColorDepth").Default(cd24Bit),
                      RepublishAll(L"DrawingStyle, ImageType, Masked, ShareImages, OnChange")});
  return info;
}

void TImageList::DefineProperties(TFiler& filer) {
  TCustomImageList::DefineProperties(filer);
  // This call is what stores the images of a TImageList along with its properties.
  DefineImages(filer);
}

}  // namespace lumora::host
