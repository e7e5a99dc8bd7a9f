#include "engine/lu_winapi/api_hook.h"

#include <cstdint>

#include "engine/lu_winapi/loaded_image.h"
#include "engine/lu_winapi/system.h"
#include "host/core/text.h"

namespace lumora {
namespace {

using namespace winapi;

// Outside the NT family, the modules from here on are shared by all processes.
constexpr std::uintptr_t SharedArena = 0x80000000;

void WriteSlot(void** slot, void* value) {
  DWORD protection = 0;
  if (!VirtualProtect(static_cast<void*>(slot), sizeof *slot, PAGE_EXECUTE_READWRITE, &protection))
    return;
  InterlockedExchangePointer(slot, value);  // Other threads may be calling through it.
  VirtualProtect(static_cast<void*>(slot), sizeof *slot, protection, &protection);
}

void PatchImportTable(HMODULE module, const void* from, void* to) {
  for (void** slot : FindImportSlots(module, from)) WriteSlot(slot, to);
}

void PatchImportTables(const TDAModule& modules, const void* from, void* to) {
  for (const TModule& module : modules)
    if (IsWinNT() || reinterpret_cast<std::uintptr_t>(module.handle) < SharedArena)
      PatchImportTable(module.handle, from, to);
}

/// Returns whether the stub's slot had to be written apart from the import tables.
bool Redirect(void* stub, const void* from, void* to) {
  void** const slot = FindStubSlot(stub);
  const void* const before = Peek<void*>(slot).value_or(nullptr);
  PatchImportTables(GetModuleList(), from, to);
  if (!before || *slot != before) return false;
  WriteSlot(slot, to);
  return true;
}

bool PatchAPI(const std::wstring& dll, const std::wstring& api, void* org, void*& next,
              void* callback) {
  // A null in an import table would end it, and hide the slot from UnpatchAPI.
  if (next || !callback) return false;
  const HMODULE module = GetModuleHandleW(dll.c_str());
  if (module) next = reinterpret_cast<void*>(GetProcAddress(module, ToUtf8(api).c_str()));
  return next && Redirect(org, next, callback);
}

void UnpatchAPI(void* org, void* next, const void* callback) {
  if (next) Redirect(org, callback, next);
}

}  // namespace

void HookAPICall(const std::wstring& dll, const std::wstring& name, void* orgAPICall,
                 void* newAPICall, void*& saveAPICall) {
  PatchAPI(dll, name, orgAPICall, saveAPICall, newAPICall);
}

void UnhookAPICall(void* orgAPICall, void* newAPICall, void*& saveAPICall) {
  UnpatchAPI(orgAPICall, saveAPICall, newAPICall);
  saveAPICall = nullptr;
}

}  // namespace lumora
