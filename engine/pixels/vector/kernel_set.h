#pragma once

#include "engine/pixels/vector/blur.h"
#include "engine/pixels/vector/fade.h"
#include "engine/pixels/vector/row_kernels.h"
// After the routines that it gathers.
#include "engine/pixels/gather_kernels.h"
