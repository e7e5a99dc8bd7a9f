#pragma once

#include "engine/api.h"

namespace lumora {

/// Whether the processor has MMX; false until lu_utils has started.
LU_API extern bool MMX_ACTIVE;

LU_API bool CPUID_Available();
/// EAX of CPUID leaf 1: the stepping, model and family.
LU_API int CPU_Signature();
/// EDX of CPUID leaf 1: the feature bits.
LU_API int CPU_Features();
LU_API bool HasMMX();
/// Hands the MMX registers back to floating point, when MMX_ACTIVE. The package's own kernels
/// never use those registers, but one that an application installs may.
LU_API void EMMS();

}  // namespace lumora
