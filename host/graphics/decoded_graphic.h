#pragma once

#include "host/graphics/alpha_painter.h"
#include "host/graphics/argb_image.h"
#include "host/graphics/graphic.h"

namespace lumora::host {

/// A graphic that holds the bytes of a compressed file beside the pixels decoded from them.
class LU_HOST_API TDecodedGraphic : public TGraphic {
  LU_CLASS
 public:
  int GetWidth() const override { return FPixels.GetSize().Width; }
  int GetHeight() const override { return FPixels.GetSize().Height; }

  /// A copy of the pixels with their straight alpha, whatever the file's way of storing them.
  virtual TArgbImage ToArgb() const { return FPixels; }

  /// Blends the image into `rect`: exactly at its own size, and smoothly scaled at any other.
  void Draw(TCanvas& canvas, const TRect& rect) const override;
  void Clear() override;
  /// The file that was loaded, byte for byte; nothing for an empty graphic.
  TBytes SaveToBytes() const override { return FFile; }

 protected:
  TDecodedGraphic() = default;

  /// Takes new contents and fires OnChange.
  void Replace(TArgbImage pixels, TBytes file);
  /// Drops the file and the bitmaps for drawing, both of which a change of the pixels outdates.
  void Outdate();

  TArgbImage FPixels;
  TBytes FFile;

 private:
  mutable TAlphaPainter FPainter;
};

}  // namespace lumora::host
