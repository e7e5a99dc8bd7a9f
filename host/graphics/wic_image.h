#pragma once

#include "host/graphics/decoded_graphic.h"

namespace lumora::host {

/// A JPEG, GIF or TIFF picture; of several frames it shows the first.
class LU_HOST_API TWICImage : public TDecodedGraphic {
  LU_CLASS
 public:
  void Assign(const TPersistent& source) override;
  bool GetTransparent() const override;

  static bool Recognizes(TByteView bytes);
  void LoadFromBytes(TByteView bytes) override;
};

/// A JPEG picture, under the class name that the IDE stores JPEG pictures by. Its data are the
/// file's length in four bytes, little-endian, and the file; the file alone is read too.
class LU_HOST_API TJPEGImage : public TWICImage {
  LU_CLASS
 public:
  static bool Recognizes(TByteView bytes);
  /// Raises EInvalidGraphic for anything but a JPEG file.
  void LoadFromBytes(TByteView bytes) override;
  void ReadData(TByteView data) override;
  TBytes WriteData() const override;
};

/// A GIF picture, under the class name that the IDE stores GIF pictures by. Its data are the file;
/// the file after its length in four bytes is read too.
class LU_HOST_API TGIFImage : public TWICImage {
  LU_CLASS
 public:
  static bool Recognizes(TByteView bytes);
  /// Raises EInvalidGraphic for anything but a GIF file.
  void LoadFromBytes(TByteView bytes) override;
  void ReadData(TByteView data) override;
};

}  // namespace lumora::host
