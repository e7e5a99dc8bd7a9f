#pragma once

// Reads components from form files. A file that is UTF-8 as a whole, or begins with UTF-8's
// byte-order mark, is read as UTF-8; any other has its strings in a code page, as older versions of
// the IDE wrote them: the system's ANSI code page unless the caller names another.
//
// Each `object` (or `inline`) is created, marked as loading, given its parent and its name, entered
// into the root's published field of that name, and read: properties first, then children. An
// `inherited` one is the component of that name that the owner of the objects at its place has
// already, made by the root's class; an unnamed one, as `inherited TButton [2]`, is the unnamed
// component that the class made at that place among the owner's, though some made before it may
// have been freed since (see TComponent::FindUnnamed). It is marked, given its parent and read in
// the same way. At the end of each file the references are resolved, and at the end of the reading
// each component, in the order in which they were first read and the root last, ends its loading
// (see TComponent::EndLoading): Loaded, then LoadingEnded.
//
// An `inherited` object changes only what the file names: components that hold children or items,
// such as a notebook, keep those that it does not name (see TReader::IsInherited).
//
// Any fault raises EFormFileError, after all that the reading has created is freed and the
// components that were there before have been given back their parents, their order among their
// siblings, their former values, data and collection items, and no window where they had none
// (see TReadingRecord), and then end their loading in the same order without Loaded, putting
// themselves in order in LoadingEnded.

#include <string_view>

#include "host/core/component.h"
#include "host/core/form_file/syntax.h"
#include "host/core/win32.h"

namespace lumora::host {

/// Reads a form file into `root`, which must be of the class that the file names or descend from
/// it. If the root's owner already has a component of the stored name, "_1", "_2"... is appended.
/// After a fault the root has again the name, the values and the data that it had before.
/// Raises EConvertError, before anything is read, for a code page that the system lacks.
LU_HOST_API void ReadComponent(TComponent& root, std::string_view text, UINT codePage = CP_ACP);

/// ReadComponent from an RCDATA resource; a null `module` is the program. Raises EResNotFound.
LU_HOST_API void ReadComponentResource(TComponent& root, HMODULE module, std::wstring_view name,
                                       UINT codePage = CP_ACP);

/// Reads into `root` the RCDATA resources named after its class and after each ancestor of it up
/// to `base`, which is left out, each from the module that holds its class: the farthest
/// ancestor's first, then each descendant's into what the ones before have made, all as one
/// reading. A class without a resource is passed over; a fault names the class whose resource has
/// it. Then marks all that the root owns, and all that those own, and the root if a resource was
/// read, as made by its class (csInherited), so that WriteComponent names them `inherited`.
LU_HOST_API void ReadClassResources(TComponent& root, const TClassInfo& base,
                                    UINT codePage = CP_ACP);

/// Makes a root of the registered class that the file names, and reads the file into it.
LU_HOST_API TComponent* CreateComponentFromText(std::string_view text, TComponent* owner,
                                                UINT codePage = CP_ACP);

}  // namespace lumora::host
