#pragma once

// A DLL of the harness's planted faults, which can crash as it loads.

#ifdef LUMORA_PLANTED_LIBRARY
#define LU_PLANTED_API __declspec(dllexport)
#else
#define LU_PLANTED_API __declspec(dllimport)
#endif

namespace lumora::test {

/// Whether the environment's LUMORA_PLANTED_FAULT names `fault` and this start is the first of a
/// pair: it makes the file that LUMORA_PLANTED_TOGGLE names, which the next start takes away. A
/// fault at start that the harness hid by running the program again would then pass.
LU_PLANTED_API bool FaultPlanted(const char* fault);

/// Writes through a null pointer.
LU_PLANTED_API void Crash();

/// Frees a block of 20 bytes, then writes to it.
LU_PLANTED_API void WriteToAFreedBlock();

}  // namespace lumora::test
