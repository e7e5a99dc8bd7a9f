#pragma once

// zlib's deflate, inflate and checksum routines. The package forwards them to zlib1.dll
// (exports.def lists them), so a program that links against the package needs no other library to
// call them.

#include <zlib.h>

#include "engine/unit.h"

namespace lumora::units {
LU_API extern TUnit lu_zlib;
}
