#include "controls/lu_controls.h"

namespace lumora {

constinit TUnit units::lu_controls;

}  // namespace lumora
