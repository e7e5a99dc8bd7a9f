#include "controls/lu_pngimage.h"

namespace lumora {

constinit TUnit units::lu_pngimage;

}  // namespace lumora
