/*
 * Sends calls elsewhere by overwriting slots in the import tables of modules that are already
 * loaded. The named functions are first resolved to addresses in the exporting library; then the
 * table of each chosen module is walked, and a slot that holds one of those addresses gets the
 * replacement's instead. The two entry points differ in the modules they choose. A module loaded
 * later, or a pointer got from GetProcAddress, still leads to the real function.
 */
#include "tests/support/tracking/imports.h"

#include <psapi.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace lumora::test {
namespace {

/// Each function's address in the library, and the function to call in its place. Fixed in size,
/// as the allocator itself may be what is redirected.
struct TReplacements {
  std::array<std::pair<ULONG_PTR, void*>, 40> Functions{};
  std::size_t Count = 0;

  auto begin() const { return Functions.begin(); }
  auto end() const { return Functions.begin() + static_cast<std::ptrdiff_t>(Count); }
};

// A name that the library does not export is left out, as is one that comes when the table is
// full, so the result may hold fewer entries than were asked for.
TReplacements ReplacementsIn(HMODULE library, std::initializer_list<TRedirection> redirections) {
  TReplacements replacements;
  for (const TRedirection& redirection : redirections) {
    const auto real = reinterpret_cast<ULONG_PTR>(GetProcAddress(library, redirection.Name));
    if (real && replacements.Count < replacements.Functions.size()) {
      replacements.Functions[replacements.Count++] = {real, redirection.Replacement};
    }
  }
  return replacements;
}

void Redirect(HMODULE module, HMODULE library, const TReplacements& replacements) {
  auto* const base = reinterpret_cast<BYTE*>(module);
  const auto& dos = *reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  const auto& nt = *reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos.e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory =
      nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.Size == 0) return;
  for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       import->Name; ++import) {
    // Comparing module handles rather than names makes the spelling and case of the name in the
    // table irrelevant.
    if (GetModuleHandleA(reinterpret_cast<char*>(base + import->Name)) != library) continue;
    for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
         thunk->u1.Function; ++thunk) {
      for (const auto& [real, replacement] : replacements) {
        // The loader has put resolved addresses here, so a function imported by ordinal matches
        // too. A slot redirected earlier no longer holds the real address and keeps its first
        // replacement.
        if (thunk->u1.Function != real) continue;
        DWORD protection = 0;
        VirtualProtect(&thunk->u1.Function, sizeof(ULONG_PTR), PAGE_READWRITE, &protection);
        thunk->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
        VirtualProtect(&thunk->u1.Function, sizeof(ULONG_PTR), protection, &protection);
      }
    }
  }
}

}  // namespace

void RedirectImports(const char* library, std::initializer_list<TRedirection> redirections) {
  const HMODULE exporter = GetModuleHandleA(library);
  if (!exporter) return;
  const TReplacements replacements = ReplacementsIn(exporter, redirections);
  for (const char* const name :
       {"lumora_host.dll", "lumora12.dll", "lumoraxe4.dll", "libstdc++-6.dll", "libgcc_s_seh-1.dll",
        "libgcc_s_dw2-1.dll", "libwinpthread-1.dll", "zlib1.dll"}) {
    if (const HMODULE module = GetModuleHandleA(name)) Redirect(module, exporter, replacements);
  }
  Redirect(GetModuleHandleA(nullptr), exporter, replacements);
}

void RedirectImportsEverywhere(const char* library,
                               std::initializer_list<TRedirection> redirections) {
  const HMODULE exporter = GetModuleHandleA(library);
  if (!exporter) return;
  std::vector<HMODULE> modules(1024);
  DWORD size = 0;
  EnumProcessModules(GetCurrentProcess(), modules.data(),
                     static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &size);
  // The size reported is that of the whole list, even past the buffer: 1500 modules give 1500
  // here, cut to the 1024 handles that were filled in.
  modules.resize(std::min<std::size_t>(modules.size(), size / sizeof(HMODULE)));
  const TReplacements replacements = ReplacementsIn(exporter, redirections);
  for (const HMODULE module : modules) {
    if (module != exporter) Redirect(module, exporter, replacements);
  }
}

}  // namespace lumora::test
