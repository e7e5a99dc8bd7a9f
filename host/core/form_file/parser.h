#pragma once

#include <string_view>

#include "host/core/api.h"
#include "host/core/form_file/syntax.h"

namespace lumora::host::form_file {

/// How deep objects and collection items may lie in one another, the root included.
constexpr int MaxDepth = 100;

/// The tree of a form file in UTF-8. Raises EFormFileError. Any input at all is safe, and takes
/// time and memory in proportion to its length.
LU_HOST_API TObjectNode Parse(std::string_view text);

}  // namespace lumora::host::form_file
