#pragma once

#include <memory>
#include <string_view>

#include "host/graphics/canvas.h"
#include "host/graphics/graphic.h"
#include "host/graphics/handles.h"
#include "host/graphics/pixel_format.h"

namespace lumora::host {

class TDibSection;

LU_ENUM(TBitmapHandleType, bmDIB, bmDDB);

/// An image that can be drawn on and whose pixels can be reached; its file format is BMP.
///
/// The pixels always lie in a top-down DIB section. Changing the size or the format replaces the
/// section, and with it the handle, the canvas's context and the addresses of the rows.
class LU_HOST_API TBitmap : public TGraphic {
  LU_CLASS
 public:
  TBitmap();
  /// A white bitmap.
  TBitmap(int width, int height, TPixelFormat format = pfDevice);
  ~TBitmap() override;

  /// Copies a bitmap exactly; takes any other graphic, or a picture's, as that sees fit.
  void Assign(const TPersistent& source) override;

  int GetWidth() const override;
  void SetWidth(int width) { SetSize(width, GetHeight()); }
  int GetHeight() const override;
  void SetHeight(int height) { SetSize(GetWidth(), height); }
  /// Keeps what fits, and fills new area with white. A negative extent counts as 0. Raises
  /// EOutOfResources, and changes nothing, when the size is too large.
  void SetSize(int width, int height);

  TPixelFormat GetPixelFormat() const;
  /// Converts the image. Raises EInvalidGraphic for pfCustom.
  void SetPixelFormat(TPixelFormat format);
  /// bmDDB exactly while the format is pfDevice; changing that to bmDIB gives pf32bit.
  TBitmapHandleType GetHandleType() const;
  void SetHandleType(TBitmapHandleType type);
  bool GetMonochrome() const { return GetPixelFormat() == pf1bit; }
  void SetMonochrome(bool monochrome);

  /// Empty above 8 bits per pixel.
  const TPalette& GetPalette() const;
  /// Gives the pixels' indices new colours; those left out are black. Ignored above 8 bits.
  void SetPalette(const TPalette& palette);

  /// The pixels of row `y`, counted from the top. Raises EInvalidOperation for no such row.
  std::uint8_t* GetScanLine(int y);
  const std::uint8_t* GetScanLine(int y) const;

  /// Drawing on it fires OnChange.
  TCanvas& GetCanvas() const;
  /// The section, still the bitmap's own; null when empty. The system's routines want it selected
  /// nowhere, so the canvas gives up its context, origin and clipping included, unless locked.
  HBITMAP GetHandle() const;
  /// Takes the image from a system bitmap, which must not be selected anywhere, and deletes that.
  /// A device bitmap gives pfDevice, or pf1bit if it is monochrome; null makes the bitmap empty.
  void SetHandle(TBitmapHandle handle);

  /// The colour that is left out while Transparent is on: that of the bottom-left pixel.
  TColor GetTransparentColor() const;

  void Draw(TCanvas& canvas, const TRect& rect) const override;
  /// Keeps the pixel format.
  void Clear() override { SetSize(0, 0); }

  static bool Recognizes(TByteView bytes);
  void LoadFromBytes(TByteView bytes) override;
  TBytes SaveToBytes() const override;
  /// The file's length in 4 bytes, little-endian, and the file; data without the length, as
  /// written by earlier versions, are read too.
  void ReadData(TByteView data) override;
  TBytes WriteData() const override;
  /// Loads a bitmap resource in its own format, alpha included; a name such as "#12" is a number.
  /// Raises EResNotFound when the module has none of that name.
  void LoadFromResourceName(HMODULE module, std::wstring_view name);

 private:
  class TBitmapCanvas;

  void Replace(std::unique_ptr<TDibSection> section);

  std::unique_ptr<TDibSection> FSection;  // Never null.
  std::unique_ptr<TCanvas> FCanvas;       // Never null; goes before the section does.
};

}  // namespace lumora::host
