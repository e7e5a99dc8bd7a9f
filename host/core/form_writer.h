#pragma once

#include <string>

#include "host/core/component.h"

namespace lumora::host {

/// The form file of `root` and the components stored in it, as ReadComponent reads it.
///
/// Left out are default values, empty strings (but see TProperty::StoredEvenIfEmpty), handlers
/// that are no published methods of the root, and references to components that the file does not
/// hold by name. Raises EWriteError for a value that its property's type does not have.
LU_HOST_API std::string WriteComponent(TComponent& root);

}  // namespace lumora::host
