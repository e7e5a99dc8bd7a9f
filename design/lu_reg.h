#pragma once

// What the package offers a designer: its components, and the editors for them.

#include <string_view>

#include "design/lu_reg/editors.h"
#include "engine/unit.h"

/// Puts the components on the palette page "Lumora" and installs the editors. A designer calls it
/// once, after Initialize; the last Finalize undoes it.
extern "C" LU_API void Register();

namespace lumora {

/// Makes the PNG editor that of the named property; nothing if the class publishes none.
LU_API void RewritePublishedProperty(const TClassInfo& componentClass,
                                     std::wstring_view propertyName);

namespace units {
LU_API extern TUnit lu_reg;
}

}  // namespace lumora
