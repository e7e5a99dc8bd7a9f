/*
 * Walks the import table of a loaded module in memory, to find or overwrite the addresses through
 * which it calls other DLLs. ForEachImport passes each slot by reference: ImportsAll only compares
 * it, while Redirect writes to it. Matching is by address, so a caller can learn that every
 * function is there before it changes one.
 */
#include "tests/support/heap_guard/import_table.h"

#include <algorithm>
#include <array>

namespace lumora::test::guard {
namespace {

/// Calls `visit` with each slot of the table of imports of `module`.
template <class Visit>
void ForEachImport(HMODULE module, Visit visit) {
  auto* const base = reinterpret_cast<BYTE*>(module);
  const auto& dos = *reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  const auto& nt = *reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos.e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory =
      nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.Size == 0) return;
  // A descriptor without a name ends the list of DLLs, and a zero slot ends the functions of one
  // DLL. FirstThunk leads to the addresses that the loader filled in.
  for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       import->Name; ++import) {
    for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
         thunk->u1.Function; ++thunk) {
      visit(thunk->u1.Function);
    }
  }
}

bool Is(ULONG_PTR slot, const void* function) {
  return slot == reinterpret_cast<ULONG_PTR>(function);
}

}  // namespace

bool ImportsAll(HMODULE module, std::span<const TRedirection> redirections) {
  return std::all_of(redirections.begin(), redirections.end(), [&](const TRedirection& wanted) {
    bool found = false;
    ForEachImport(module, [&](ULONG_PTR slot) { found = found || Is(slot, wanted.Real); });
    return found;
  });
}

void Redirect(HMODULE module, std::span<const TRedirection> redirections) {
  ForEachImport(module, [&](ULONG_PTR& slot) {
    for (const TRedirection& redirection : redirections) {
      if (!Is(slot, redirection.Real)) continue;
      DWORD protection = 0;
      // The page of the slot may be read-only. The second call puts the old protection back; it
      // passes a pointer again because VirtualProtect fails without one.
      VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection);
      slot = reinterpret_cast<ULONG_PTR>(redirection.Replacement);
      VirtualProtect(&slot, sizeof slot, protection, &protection);
    }
  });
}

}  // namespace lumora::test::guard
