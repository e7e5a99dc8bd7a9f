#include "controls/lu_imagelist.h"

namespace lumora {

constinit TUnit units::lu_imagelist;

}  // namespace lumora
