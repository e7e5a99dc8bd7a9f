#include "engine/lu_freeze.h"

namespace lumora {

constinit TUnit units::lu_freeze(nullptr, [] { std::exchange(FreezeList, {}); });

}  // namespace lumora
