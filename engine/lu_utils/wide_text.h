#pragma once

#include <string>
#include <string_view>

#include "engine/api.h"
#include "host/core/win32.h"

namespace lumora {

/// `text` if it fits `width` pixels in the context's font; otherwise its longest head that fits
/// together with "...", and at the least those dots.
LU_API std::wstring FormatStr(HDC dc, std::wstring_view text, int width);

/// Decodes a text that holds one byte in each character; a character above 255 counts as "?".
/// Where `codePage` fails the system's is used, and where that fails every character becomes "?".
LU_API std::wstring StringToWideString(UINT codePage, std::wstring_view text);

}  // namespace lumora
