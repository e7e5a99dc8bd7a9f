#pragma once

// Reads components from form files, which are texts in UTF-8.
//
// Each component is created, marked as loading, given its parent and its name, entered into the
// root's published field of that name, and read: properties first, then children. At the end of
// the file the references are resolved, and Loaded runs in the order of creation, the root's last.
//
// Any fault raises EFormFileError, after all that the file has created is freed.

#include <string_view>

#include "host/core/component.h"
#include "host/core/form_file/syntax.h"
#include "host/core/win32.h"

namespace lumora::host {

/// Reads a form file into `root`, which must be of the class that the file names or descend from
/// it. If the root's owner already has a component of the stored name, "_1", "_2"... is appended.
/// After a fault the root has again the name and the values of properties that it had before,
/// but not the items of its collections.
LU_HOST_API void ReadComponent(TComponent& root, std::string_view text);

/// ReadComponent from an RCDATA resource; a null `module` is the program. Raises EResNotFound.
LU_HOST_API void ReadComponentResource(TComponent& root, HMODULE module, std::wstring_view name);

/// Makes a root of the registered class that the file names, and reads the file into it.
LU_HOST_API TComponent* CreateComponentFromText(std::string_view text, TComponent* owner);

}  // namespace lumora::host
