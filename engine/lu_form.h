#pragma once

// The animated showing and hiding of forms.

#include "engine/lu_form/animation_form.h"
#include "engine/lu_form/form_messages.h"
#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_form;
}
