#include "engine/lu_grab.h"

namespace lumora {

constinit TUnit units::lu_grab(nullptr, FreeGrabberList);

}  // namespace lumora
