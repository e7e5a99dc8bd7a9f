#include "design/lu_NBPagesEditor.h"

namespace lumora {

constinit TUnit units::lu_NBPagesEditor;

}  // namespace lumora
