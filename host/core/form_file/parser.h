#pragma once

#include <string_view>

#include "host/core/api.h"
#include "host/core/form_file/syntax.h"

namespace lumora::host::form_file {

/// How deep objects and collection items may lie in one another, the root included.
constexpr int MaxDepth = 100;

/// The tree of a form file. Raises EFormFileError. Any input at all is safe, and takes time and
/// memory in proportion to its length.
///
/// A file that begins with UTF-8's byte-order mark, or that is UTF-8 as a whole, has its strings
/// read as UTF-8. Any other has them read by `decode`, which knows the file's code page; without
/// one, each byte is the character of its value (ISO 8859-1).
LU_HOST_API TObjectNode Parse(std::string_view text, const TDecoder& decode = {});

}  // namespace lumora::host::form_file
