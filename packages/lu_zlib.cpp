#include "packages/lu_zlib.h"

namespace lumora {

constinit TUnit units::lu_zlib;

}  // namespace lumora
