#include "engine/lu_utils/processor.h"

#include <cpuid.h>

namespace lumora {
namespace {

struct TRegisters {
  unsigned Eax = 0;
  unsigned Ebx = 0;
  unsigned Ecx = 0;
  unsigned Edx = 0;
};

/// All zero on a processor that cannot be asked.
TRegisters ReadFeatureLeaf() {
  TRegisters leaf;
  __get_cpuid(1, &leaf.Eax, &leaf.Ebx, &leaf.Ecx, &leaf.Edx);
  return leaf;
}

}  // namespace

bool MMX_ACTIVE = false;

// On x86 this tries to flip the ID flag before it executes CPUID; every x64 processor has it.
bool CPUID_Available() { return __get_cpuid_max(0, nullptr) != 0; }

int CPU_Signature() { return static_cast<int>(ReadFeatureLeaf().Eax); }

int CPU_Features() { return static_cast<int>(ReadFeatureLeaf().Edx); }

bool HasMMX() {
  if (!CPUID_Available()) return false;
  const int family = CPU_Signature() >> 8 & 0xF;
  return family >= 5 && (CPU_Features() & bit_MMX) != 0;
}

void EMMS() {
  if (MMX_ACTIVE) asm volatile("emms");
}

}  // namespace lumora
