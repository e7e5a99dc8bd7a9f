#pragma once

#include <string>

#include "host/core/api.h"
#include "host/core/form_file/syntax.h"

namespace lumora::host::form_file {

/// The text, all in ASCII and with LF for a line's end, that Parse turns back into `root`.
LU_HOST_API std::string Print(const TObjectNode& root);

}  // namespace lumora::host::form_file
