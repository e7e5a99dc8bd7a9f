#include "engine/lu_ani.h"

#include "host/core/class_info.h"

namespace lumora {

constinit TUnit units::lu_ani([] { RegisterClass(TluAnimation::Class()); },
                              [] { UnregisterClass(TluAnimation::Class()); });

}  // namespace lumora
