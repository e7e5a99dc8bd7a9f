#include "controls/lu_image.h"

namespace lumora {

constinit TUnit units::lu_image;

}  // namespace lumora
