#include "design/lu_reg.h"

namespace lumora {

constinit TUnit units::lu_reg;

}  // namespace lumora
