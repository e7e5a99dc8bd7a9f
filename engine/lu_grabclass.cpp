#include "engine/lu_grabclass.h"

namespace lumora {

constinit TUnit units::lu_grabclass([] { RegisterGrabber(GrabberClassOf<TluWControlGrabber>()); });

}  // namespace lumora
