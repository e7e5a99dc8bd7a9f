/*
 * Brings the transition engine and its effect procedures together behind one include, and declares
 * the unit object that ties their start and shutdown together.
 */
#pragma once

// The transition engine and its effects.

#include "engine/lu_effect/animation_rec.h"
#include "engine/lu_effect/built_in_effects.h"
#include "engine/lu_effect/frames.h"
#include "engine/lu_effect/manual_effects.h"
#include "engine/lu_effect/multi_animation.h"
#include "engine/lu_effect/registry.h"
#include "engine/lu_effect/stopwatch.h"
#include "engine/pixels/effects/circles.h"
#include "engine/pixels/effects/diagonals.h"
#include "engine/pixels/effects/dissolves.h"
#include "engine/pixels/effects/figures.h"
#include "engine/pixels/effects/plasma.h"
#include "engine/pixels/effects/rotations.h"
#include "engine/pixels/effects/slide.h"
#include "engine/pixels/effects/stream.h"
#include "engine/pixels/effects/wipes.h"
#include "engine/unit.h"

namespace lumora::units {
// Defined with constinit, so it is ready before any dynamic initialisation runs.
LU_API extern TUnit lu_effect;
}
