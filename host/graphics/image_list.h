#pragma once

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

// This needs <windows.h> first.
#include <commctrl.h>

namespace lumora::host {

/// A position in an image list; -1 for none.
using TImageIndex = int;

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
  /// Draws an image, grey and faded unless `enabled`; nothing for an index outside the list.
  /// `style` holds the system's ILD_ flags.
  virtual void DoDraw(int index, TCanvas& canvas, int x, int y, std::uint32_t style, bool enabled);

  /// The pixels of an image that the list has.
  virtual TArgbImage GetImage(int index);
  /// Drops all that was made from the images, and calls Change.
  void ImagesChanged();
  /// Stores the images in form files, as "Bitmap".
  void DefineImages(TFiler& filer);

 private:
  struct TListDeleter {
    void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
  };

  static constexpr int DefaultSide = 16;

  bool HasImage(int index) const { return index >= 0 && index < GetCount(); }
  void FillHandle();
  void ReadImages(const TBytes& data);
  TBytes WriteImages() const;

  TSize FSize{DefaultSide, DefaultSide};
  std::vector<TArgbImage> FImages;
  std::map<std::pair<int, bool>, TAlphaPainter> FPainters;  // By index and enabled look.
  TUniqueHandle<HIMAGELIST, TListDeleter> FHandle;
  TChangeLinks FLinks{*this};
};

/// The image list that is stored in form files, images and all.
class LU_HOST_API TImageList : public TCustomImageList {
  LU_CLASS
 public:
  void DefineProperties(TFiler& filer) override;
};

}  // namespace lumora::host
