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

}  // namespace lumora::host
