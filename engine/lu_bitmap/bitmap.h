#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/api.h"
#include "engine/lu_bitmap/colors.h"
#include "engine/lu_bitmap/inert_drawing.h"
#include "engine/pixels/image_view.h"
#include "engine/unit.h"
#include "host/core/stream.h"
#include "host/graphics/canvas.h"
#include "host/graphics/graphic.h"
#include "host/graphics/handles.h"

namespace lumora {

class TluBitmapLink;

/// The package's image: 32 bits a pixel with straight alpha, in a top-down DIB section that both
/// the package's own routines and the system draw on.
///
/// How it is drawn onto anything else follows from its own flags: blended if AlphaBlend is set,
/// otherwise without its luTransparent pixels if Transparent is set, otherwise copied.
class LU_API TluBitmap : public TPersistent, public TluInertDrawing {
  LU_CLASS
 public:
  /// An empty bitmap.
  TluBitmap();
  TluBitmap(int width, int height);
  ~TluBitmap() override;

  /// Copies a TluBitmap, a host graphic or a picture. Only a TluBitmap and a 32-bit
  /// device-independent host bitmap keep their alpha.
  void Assign(const TPersistent& source) override;
  /// Draws the bitmap into a picture, a host bitmap or the clipboard.
  void AssignTo(TPersistent& dest) const override;

  // Size and state.

  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  /// The rectangle (0, 0, Width, Height).
  TRect GetRect() const { return {0, 0, FWidth, FHeight}; }
  /// A new size gives pixels of 0. Signs are ignored, and a side of 0 changes nothing. When it
  /// raises, the bitmap is left empty.
  void SetSize(int width, int height);
  bool Empty() const { return !FHandle; }

  HBITMAP GetHandle() const { return FHandle.Get(); }
  HDC GetDC() const { return FDC.Get(); }
  TCanvas& GetCanvas();

  bool GetAlphaBlend() const { return FAlphaBlend; }
  void SetAlphaBlend(bool alphaBlend) { FAlphaBlend = alphaBlend; }
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool transparent) { FTransparent = transparent; }
  const std::wstring& GetName() const { return FName; }
  void SetName(std::wstring_view name) { FName = name; }
  /// Free for the application.
  bool GetNewFormat() const { return FNewFormat; }
  void SetNewFormat(bool newFormat) { FNewFormat = newFormat; }

  // Pixels.

  /// Row after row from the top, without gaps; null when the bitmap is empty.
  /// Every way to the pixels waits for the system to finish drawing: a loop should ask only once.
  TluColor* GetBits() const;
  /// All the pixels, in memory order.
  std::span<TluColor> GetPixels() const;
  pixels::TImageView GetView() const { return {GetBits(), FWidth, FHeight}; }
  /// Neither checks its arguments.
  TluColor* GetScanLine(int y) const { return GetPixelPtr(0, y); }
  TluColor* GetPixelPtr(int x, int y) const { return GetBits() + std::ptrdiff_t{y} * FWidth + x; }
  /// Outside the bitmap, a pixel reads as 0 and cannot be set.
  TluColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TluColor value);

  void Clear(TluColor color);
  /// Stores the colour, or blends it over the pixels if this bitmap's AlphaBlend is set.
  void FillRect(const TRect& rect, TluColor color);
  void SetAlpha(std::uint8_t alpha);
  void SetAlpha(std::uint8_t alpha, const TRect& rect);
  /// Lowers red, green and blue to the alpha, as a layered window needs.
  void CheckRGBA();
  /// Sets AlphaBlend exactly if some pixel is translucent: neither 0 nor 255 in alpha.
  void CheckingAlphaBlend();
  void CheckingAlphaBlend(const TRect& rect);
  /// Turns the pixels within 5 of `color` into luTransparent; sets Transparent exactly if any was.
  void CheckingTransparent(TluColor color);
  void CheckingTransparent(const TRect& rect, TluColor color);

  // Drawing. Stretching takes the nearest pixel. Onto a TluBitmap, its canvas or its context, a
  // `srcRect` that is not wholly inside this bitmap draws nothing. A context's origins and clipping
  // hold.

  void Draw(HDC dc, int x, int y) const;
  void Draw(HDC dc, int x, int y, const TRect& srcRect) const;
  void Draw(HDC dc, const TRect& dstRect) const;
  void Draw(HDC dc, const TRect& dstRect, const TRect& srcRect) const;
  void Draw(TCanvas& canvas, int x, int y) const;
  void Draw(TCanvas& canvas, int x, int y, const TRect& srcRect) const;
  void Draw(TCanvas& canvas, const TRect& dstRect) const;
  void Draw(TCanvas& canvas, const TRect& dstRect, const TRect& srcRect) const;
  void Draw(TluBitmap& bitmap, int x, int y) const;
  void Draw(TluBitmap& bitmap, int x, int y, const TRect& srcRect) const;
  void Draw(TluBitmap& bitmap, const TRect& dstRect) const;
  void Draw(TluBitmap& bitmap, const TRect& dstRect, const TRect& srcRect) const;

  /// Fills `dstRect` with copies of `srcRect`, from the top-left corner.
  void Tile(HDC dc, const TRect& dstRect, const TRect& srcRect) const;
  void Tile(TCanvas& canvas, const TRect& dstRect, const TRect& srcRect) const;
  void Tile(TluBitmap& bitmap, const TRect& dstRect, const TRect& srcRect) const;
  /// Draws, whole, only the tiles that touch `dstClip`; all of them when that is empty.
  void TileClip(HDC dc, const TRect& dstRect, const TRect& srcRect, const TRect& dstClip) const;
  void TileClip(TCanvas& canvas, const TRect& dstRect, const TRect& srcRect,
                const TRect& dstClip) const;
  void TileClip(TluBitmap& bitmap, const TRect& dstRect, const TRect& srcRect,
                const TRect& dstClip) const;

  /// Puts a part of `bitmap` underneath this one, where it shows through what is not opaque.
  void MergeDraw(const TluBitmap& bitmap, int x, int y, const TRect& srcRect);
  /// Renders a host graphic into this bitmap; its fuchsia pixels count as transparent.
  void DrawGraphic(const TGraphic& graphic, const TRect& dstRect);

  // Filters. The colour filters keep the alpha, and pass over pixels whose alpha is 0.

  void ChangeBitmapBrightness(int deltaBrightness);
  void ChangeBitmapHue(int deltaHue);
  void ChangeBitmapSat(int deltaSat);
  void SetBitmapHue(int hue);
  void FlipVert();
  /// Flips the image and fades it out towards the middle, from a third of its alpha.
  void Reflection();
  /// The same from a quarter of the alpha.
  void Reflection2();
  /// The same from half of the alpha.
  void Reflection3();

  // Loading and saving. Damaged data raise, and leave the bitmap as it was.

  /// The package's own record: name, width, height and pixels.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  /// Reads an 8-bit PCX image of one plane from the stream's position to its end; ignores what is
  /// no PCX. Raises EInvalidGraphic, having read no more than the header, for a PCX of another
  /// kind or of more pixels than a bitmap can hold.
  void LoadFromPcxStream(TStream& stream);
  /// Loads a bitmap resource from a module file, or for an empty file name from the program.
  /// Does nothing when the file or the resource is missing.
  void LoadFromResource(const std::wstring& resFileName, const std::wstring& resName);

  /// A link, with this bitmap's name, to a part of it.
  std::unique_ptr<TluBitmapLink> GetBitmapLink(const TRect& rect);
  std::unique_ptr<TluBitmapLink> GetBitmapLink(std::wstring_view rect);

 private:
  void ReleaseSection() noexcept;

  TRequiresPackage FRequiresPackage;
  TluColor* FBits = nullptr;
  int FWidth = 0;
  int FHeight = 0;
  std::wstring FName;
  TBitmapHandle FHandle;
  TMemoryDC FDC;
  std::unique_ptr<TCanvas> FCanvas;
  bool FAlphaBlend = false;
  bool FTransparent = false;
  bool FNewFormat = false;
};

}  // namespace lumora
