#pragma once

#include "host/core/object.h"

namespace lumora::host {

/// The system's clipboard, as something that images can be assigned to.
class LU_HOST_API TClipboard : public TPersistent {
  LU_CLASS
 public:
  /// Puts a graphic, or a picture's, on the clipboard as a bitmap; an empty one empties it.
  /// Raises EInvalidOperation while another program has the clipboard open.
  void Assign(const TPersistent& source) override;
};

LU_HOST_API TClipboard& Clipboard();

}  // namespace lumora::host
