#include "controls/lu_pngimagelist.h"

namespace lumora {

constinit TUnit units::lu_pngimagelist;

}  // namespace lumora
