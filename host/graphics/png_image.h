#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/graphics/color.h"
#include "host/graphics/decoded_graphic.h"
#include "host/graphics/png_chunks.h"

namespace lumora::host {

/// A PNG image of any colour type and depth, held at 8 bits a channel; 0 x 0 when empty.
///
/// It is saved as the very file that was loaded until its pixels change. From then on it is RGB,
/// with the same transparent colour, or RGB with alpha if that cannot keep its transparency.
///
/// Only the colour types 4 and 6 have alpha rows. A palette image with translucent entries is
/// ptmPartial and has none; ToArgb gives the true alpha of every kind of image.
///
/// The routines that take a column or a row raise EListError for one outside the image.
class LU_HOST_API TPngImage : public TDecodedGraphic {
  LU_CLASS
 public:
  /// Copies a PNG exactly. A bitmap gives an opaque RGB image.
  void Assign(const TPersistent& source) override;
  void Clear() override { Take({}, {}, {}); }

  TPngColorType GetColorType() const { return FFormat.ColorType; }
  TPngTransparencyMode GetTransparencyMode() const { return FFormat.Transparency; }
  /// clNone unless the mode is ptmBit.
  TColor GetTransparentColor() const;
  bool GetTransparent() const override { return FFormat.Transparency != ptmNone; }

  /// The colour of a pixel, whatever its alpha.
  TColor GetPixels(int x, int y) const;
  /// Leaves an alpha channel as it is. Fires no OnChange, being made for loops.
  void SetPixels(int x, int y, TColor color);

  /// Makes an image without an alpha channel RGB with alpha. It looks as it did.
  void CreateAlpha();
  /// The alpha of row `y`; empty without an alpha channel.
  std::span<const std::uint8_t> GetAlphaScanline(int y) const;
  /// The same row for writing, which fires no OnChange. Ask again after a draw or a load.
  std::span<std::uint8_t> EditAlphaScanline(int y);

  TArgbImage ToArgb() const override;

  static bool Recognizes(TByteView bytes) { return HasPngSignature(bytes); }
  void LoadFromBytes(TByteView bytes) override;
  TBytes SaveToBytes() const override;

 private:
  void Take(TArgbImage pixels, const TPngFormat& format, TBytes file);
  void BeginEdit();
  void AddAlphaChannel();
  std::uint32_t WithKeyAlpha(std::uint32_t pixel) const;

  TPngFormat FFormat;
  /// The alpha channel, which overrules the alpha of FPixels; empty when there is none.
  std::vector<std::uint8_t> FAlpha;
};

}  // namespace lumora::host
