#include "design/lu_PngImageEditor.h"

namespace lumora {

constinit TUnit units::lu_PngImageEditor;

}  // namespace lumora
