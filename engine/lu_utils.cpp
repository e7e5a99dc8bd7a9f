#include "engine/lu_utils.h"

namespace lumora {
namespace {

void ProbeMachine() { GetPixelFormat(); }

}  // namespace

constinit TUnit units::lu_utils(ProbeMachine);

}  // namespace lumora
