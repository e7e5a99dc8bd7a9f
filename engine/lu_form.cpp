#include "engine/lu_form.h"

namespace lumora {

constinit TUnit units::lu_form;

}  // namespace lumora
