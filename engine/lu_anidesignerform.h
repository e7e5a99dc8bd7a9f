#pragma once

// The dialog that edits an animation.

#include "engine/lu_anidesignerform/designer_form.h"
#include "engine/unit.h"

namespace lumora {

/// Opens the "Animation editor" on `animation`, and returns when the user has closed it.
LU_API void ShowDesignerForm(TluAnimation& animation);

}  // namespace lumora

namespace lumora::units {
LU_API extern TUnit lu_anidesignerform;
}
