#include "engine/lu_utils.h"

namespace lumora {
namespace {

void ProbeMachine() {
  GetPixelFormat();
  MMX_ACTIVE = HasMMX();
}

}  // namespace

constinit TUnit units::lu_utils(ProbeMachine);

}  // namespace lumora
