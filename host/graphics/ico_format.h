#pragma once

#include "host/graphics/graphic.h"
#include "host/graphics/handles.h"

namespace lumora::host {

bool IsIcoFile(TByteView file);
/// The file's image that is nearest to the system's icon size. Raises EInvalidGraphic.
TIconHandle DecodeIcoFile(TByteView file);
/// A file with the icon as its one 32-bit image.
TBytes EncodeIcoFile(HICON icon);
/// Raises EInvalidGraphic for a handle that is no icon.
TSize IconSize(HICON icon);

}  // namespace lumora::host
