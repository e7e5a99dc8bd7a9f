#pragma once

// The string record with which the package's stream records begin.

#include <string>
#include <string_view>

#include "engine/api.h"
#include "host/core/stream.h"

namespace lumora {

/// Writes the number N of characters and then N bytes, which is only the first half of the text:
/// existing files have this layout. Raises EWriteError when the stream takes less.
LU_API void WriteString(TStream& stream, std::wstring_view text);
/// Gives N characters, of which the half that was not stored is zero; the empty string at the very
/// end of the stream. Raises EReadError for a record that is cut off.
LU_API std::wstring ReadString(TStream& stream);

}  // namespace lumora
