/*
 * Joins the choice of the low-level routines and FreeBitmapList in one unit.
 */
#include "engine/lu_bitmap.h"

#include "engine/lu_bitmap/registry.h"

namespace lumora {
namespace {

void ChooseRoutines() {
  SetupLowLevel();
  SetupFunctions();
}

}  // namespace

constinit TUnit units::lu_bitmap(ChooseRoutines, FreeBitmapList);

}  // namespace lumora
