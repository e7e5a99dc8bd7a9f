#pragma once

#include <string>

#include "host/core/component.h"

namespace lumora::host {

/// The form file of `root` and the components stored in it, as ReadComponent reads it.
///
/// Left out are default values, empty strings (but see TProperty::StoredEvenIfEmpty), handlers
/// that are no published methods of the root, and references to components that the file does not
/// hold by name. A root whose class made components or read form files (see csInherited) is
/// compared instead with one of its class made afresh: what its class made, named or unnamed, is
/// `inherited` and holds what differs from that, so that the text reads back into a new one of
/// the class as it was; an unnamed one is known by its place among what the class made, which it
/// keeps when others are freed. Raises EWriteError for a value that its property's type does not
/// have, and for a component that the class makes under a name that it does not have, or without
/// one where the class makes no unnamed one of its class.
LU_HOST_API std::string WriteComponent(TComponent& root);

}  // namespace lumora::host
