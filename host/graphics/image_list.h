#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "host/core/component.h"
#include "host/core/filer.h"
#include "host/core/handle.h"
#include "host/core/win32.h"
#include "host/graphics/alpha_painter.h"
#include "host/graphics/change_link.h"
#include "host/graphics/color.h"
#include "host/graphics/system_list_stream.h"

namespace lumora::host {

/// A position in an image list; -1 for none.
using TImageIndex = int;

/// The colours that a list's images keep: those of the screen, 16, 256, 32,768 or all, and all
/// with translucency. Below cd32Bit a pixel is opaque or transparent.
LU_ENUM(TColorDepth, cdDeviceDependent, cd4Bit, cd8Bit, cd16Bit, cd24Bit, cd32Bit);
/// How images are drawn: blended with BlendColor by a quarter or by half, plainly on BkColor, or
/// always transparent.
LU_ENUM(TDrawingStyle, dsFocus, dsSelected, dsNormal, dsTransparent);
/// Whether the images are drawn, or their masks: black where an image is, white elsewhere.
LU_ENUM(TImageType, itImage, itMask);

/// A list of images of one size, 16 x 16 at first.
///
/// The list keeps the pixels itself and mirrors them into an image list of the common controls
/// once its handle is asked for. So it draws alike, alpha included, on their versions 5 and 6.
class LU_HOST_API TCustomImageList : public TComponent {
  LU_CLASS
 public:
  int GetWidth() const { return FSize.Width; }
  int GetHeight() const { return FSize.Height; }
  TSize GetSize() const { return FSize; }
  /// A new size clears the images. Raises EInvalidOperation unless the sides are 0 to 8192.
  void SetSize(TSize size);
  void SetWidth(int width) { SetSize({width, FSize.Height}); }
  void SetHeight(int height) { SetSize({FSize.Width, height}); }

  /// Changing it redraws the images with those colours; they keep their own.
  TColorDepth GetColorDepth() const { return FColorDepth; }
  void SetColorDepth(TColorDepth depth) { SetLook(FColorDepth, depth); }
  /// Without a mask, an image below cd32Bit is opaque all over.
  bool GetMasked() const { return FMasked; }
  void SetMasked(bool masked) { SetLook(FMasked, masked); }
  /// The colour that the images are drawn on, unless it is clNone or the style dsTransparent.
  TColor GetBkColor() const { return FBkColor; }
  void SetBkColor(TColor color) { SetLook(FBkColor, color); }
  /// The colour of dsFocus and dsSelected; clNone and clDefault take clHighlight.
  TColor GetBlendColor() const { return FBlendColor; }
  void SetBlendColor(TColor color) { SetLook(FBlendColor, color); }
  TDrawingStyle GetDrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TDrawingStyle style) { SetLook(FDrawingStyle, style); }
  TImageType GetImageType() const { return FImageType; }
  void SetImageType(TImageType type) { SetLook(FImageType, type); }
  /// How many places the system's list adds at a time.
  int GetAllocBy() const { return FAllocBy; }
  void SetAllocBy(int count) { FAllocBy = std::max(count, 1); }
  /// Stored only: the host's handle always belongs to the list.
  bool ShareImages = false;

  /// A descendant that keeps its images elsewhere overrides it, and GetImage or DoDraw.
  virtual int GetCount() const { return static_cast<int>(FImages.size()); }

  /// Appends as Insert does, and gives the index of the first new image.
  int Add(const TBitmap& image, const TBitmap* mask);
  /// Inserts as many images as fit side by side in `image`; raises EInvalidOperation when none
  /// does. They are transparent where `mask` is white. A 32-bit bitmap whose alpha is not all
  /// zero keeps it.
  void Insert(int index, const TBitmap& image, const TBitmap* mask);
  /// Raises EListError for an index outside the list.
  void Delete(int index);
  void Clear();

  /// Gives `image` the list's size and draws the image over it. For an index outside the list it
  /// does nothing and answers false.
  bool GetBitmap(int index, TBitmap& image);
  /// Draws through DoDraw.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true);

  /// The list as the system's controls take it. It stays the same for the life of the list.
  HIMAGELIST GetHandle();

  void RegisterChanges(TChangeLink& link) { FLinks.Register(link); }
  void UnRegisterChanges(TChangeLink& link) { FLinks.Unregister(link); }

  TNotifyEvent OnChange;

 protected:
  TCustomImageList() = default;

  /// Tells the change links, then fires OnChange.
  virtual void Change();
  /// Draws an image as the list's settings say, grey and faded unless `enabled`; nothing for an
  /// index outside the list. `style` holds the system's ILD_ flags.
  virtual void DoDraw(int index, TCanvas& canvas, int x, int y, std::uint32_t style, bool enabled);

  /// The pixels of an image that the list has.
  virtual TArgbImage GetImage(int index);
  /// Drops all that was made from the images, and calls Change.
  void ImagesChanged();
  /// Stores the images in form files, as "Bitmap": in the system's own stream, which the IDE
  /// reads. Reads that, the open-source counterpart's "Li" and "Lz" streams, and the PNG that the
  /// host wrote before.
  void DefineImages(TFiler& filer);
  /// The image as the list's settings show it.
  TArgbImage Shown(int index, bool enabled);

 private:
  static constexpr int DefaultSide = 16;

  bool HasImage(int index) const { return index >= 0 && index < GetCount(); }
  template <class T>
  void SetLook(T& field, T value) {
    if (std::exchange(field, value) != value) ImagesChanged();
  }
  void FillHandle();
  void ReadImages(const TBytes& data);
  TBytes WriteImages();

  TSize FSize{DefaultSide, DefaultSide};
  std::vector<TArgbImage> FImages;
  std::map<std::pair<int, bool>, TAlphaPainter> FPainters;  // By index and enabled look.
  TImageListHandle FHandle;
  TChangeLinks FLinks{*this};
  TColorDepth FColorDepth = cd32Bit;
  bool FMasked = true;
  TColor FBkColor = clNone;
  TColor FBlendColor = clNone;
  TDrawingStyle FDrawingStyle = dsNormal;
  TImageType FImageType = itImage;
  int FAllocBy = 4;
};

/// The image list that is stored in form files, images and all. Its ColorDepth is cd24Bit at
/// first, as in the class library.
class LU_HOST_API TImageList : public TCustomImageList {
  LU_CLASS
 public:
  TImageList() { SetColorDepth(cd24Bit); }

  void DefineProperties(TFiler& filer) override;
};

}  // namespace lumora::host
