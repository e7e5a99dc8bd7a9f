#include "design/lu_anilistdesigner.h"

namespace lumora {

constinit TUnit units::lu_anilistdesigner;

}  // namespace lumora
