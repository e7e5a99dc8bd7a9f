#pragma once

// The heap guard: a DLL that each test program loads before the package's, and that puts itself
// under the C runtime's heap. The program, the package's DLLs and the C++ runtime all allocate
// through that one heap, so the guard sees every block that they make, and the heap's own checks
// see none of the faults below:
// - Each block gets bytes of a known value after its end, checked as it is freed, at the end of
//   each test, and as the program ends: a write past the end of a block shows.
// - A freed block is filled with a known value and held back from the heap for a while; it is
//   checked as it goes back, at the end of each test, and as the program ends: a write to a block
//   after it was freed shows, and so does freeing it twice.
// Each fault is written to the standard error, with where it was found and, for a freed block,
// where it was freed. A fault found as the program ends, after its static objects were destroyed,
// ends it with a failure. Reads are not seen.

#include <cstddef>

#ifdef LUMORA_HEAP_GUARD
#define LU_GUARD_API __declspec(dllexport)
#else
#define LU_GUARD_API __declspec(dllimport)
#endif

namespace lumora::test {

/// Checks every block that the guard knows, and lets the freed ones go back to the heap. Gives the
/// number of faults that the guard found since it was last asked, by this check or before it.
LU_GUARD_API std::size_t CheckGuardedHeap();

/// Whether every heap of the process finds its own record of its blocks whole. Wine says where it
/// finds one damaged.
LU_GUARD_API bool HeapsAreWhole();

}  // namespace lumora::test
