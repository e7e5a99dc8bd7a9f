#include "tests/soak/allocations.h"

#include <malloc.h>

#include <atomic>

#include "host/core/win32.h"

namespace lumora::soak {
namespace {

// Every module of the package, and the C++ library that they share, allocates through the C
// runtime's malloc, free and realloc: operator new included. Redirecting the imports of those
// functions counts each block that any module asks for and gives back, exactly, whatever the heap
// does inside. The system's own allocations are left out: Wine keeps caches that grow with use,
// such as the glyphs of each font, and those are no leak. What the system holds for a window or a
// GDI object is counted apart.

using TMalloc = void* (*)(std::size_t);
using TCalloc = void* (*)(std::size_t, std::size_t);
using TRealloc = void* (*)(void*, std::size_t);
using TFree = void (*)(void*);

TMalloc RealMalloc = nullptr;
TCalloc RealCalloc = nullptr;
TRealloc RealRealloc = nullptr;
TFree RealFree = nullptr;
std::atomic<std::ptrdiff_t> Blocks = 0;
std::atomic<std::ptrdiff_t> Bytes = 0;

void Gained(void* block) {
  if (!block) return;
  Blocks += 1;
  Bytes += static_cast<std::ptrdiff_t>(_msize(block));
}

void Lost(void* block) {
  if (!block) return;
  Blocks -= 1;
  Bytes -= static_cast<std::ptrdiff_t>(_msize(block));
}

void* CountedMalloc(std::size_t size) {
  void* const block = RealMalloc(size);
  Gained(block);
  return block;
}

void* CountedCalloc(std::size_t count, std::size_t size) {
  void* const block = RealCalloc(count, size);
  Gained(block);
  return block;
}

void* CountedRealloc(void* old, std::size_t size) {
  const std::ptrdiff_t oldSize = old ? static_cast<std::ptrdiff_t>(_msize(old)) : 0;
  void* const block = RealRealloc(old, size);
  if (block) {
    Blocks += old ? 0 : 1;
    Bytes += static_cast<std::ptrdiff_t>(_msize(block)) - oldSize;
  } else if (old && size == 0) {
    Blocks -= 1;
    Bytes -= oldSize;
  }
  return block;
}

void CountedFree(void* block) {
  Lost(block);
  RealFree(block);
}

template <class Function>
Function Procedure(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

/// Points the module's imports of these functions from the C runtime to the counting ones.
void Redirect(HMODULE module, HMODULE runtime) {
  const struct {
    const char* Name;
    void* Counting;
  } redirections[] = {
      {"malloc", reinterpret_cast<void*>(&CountedMalloc)},
      {"calloc", reinterpret_cast<void*>(&CountedCalloc)},
      {"realloc", reinterpret_cast<void*>(&CountedRealloc)},
      {"free", reinterpret_cast<void*>(&CountedFree)},
  };
  auto* const base = reinterpret_cast<BYTE*>(module);
  const auto& dos = *reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  const auto& nt = *reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos.e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory =
      nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.Size == 0) return;
  for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       import->Name; ++import) {
    if (GetModuleHandleA(reinterpret_cast<char*>(base + import->Name)) != runtime) continue;
    for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
         thunk->u1.Function; ++thunk) {
      for (const auto& redirection : redirections) {
        const auto real = reinterpret_cast<ULONG_PTR>(GetProcAddress(runtime, redirection.Name));
        if (thunk->u1.Function != real) continue;
        DWORD protection = 0;
        VirtualProtect(&thunk->u1.Function, sizeof(ULONG_PTR), PAGE_READWRITE, &protection);
        thunk->u1.Function = reinterpret_cast<ULONG_PTR>(redirection.Counting);
        VirtualProtect(&thunk->u1.Function, sizeof(ULONG_PTR), protection, &protection);
      }
    }
  }
}

}  // namespace

void CountAllocations() {
  const HMODULE runtime = GetModuleHandleA("msvcrt.dll");
  RealMalloc = Procedure<TMalloc>(runtime, "malloc");
  RealCalloc = Procedure<TCalloc>(runtime, "calloc");
  RealRealloc = Procedure<TRealloc>(runtime, "realloc");
  RealFree = Procedure<TFree>(runtime, "free");
  // The program, and the DLLs that it brought along.
  for (const char* const name :
       {"lumora_host.dll", "lumora12.dll", "lumoraxe4.dll", "libstdc++-6.dll", "libgcc_s_seh-1.dll",
        "libgcc_s_dw2-1.dll", "libwinpthread-1.dll", "zlib1.dll"}) {
    if (const HMODULE module = GetModuleHandleA(name)) Redirect(module, runtime);
  }
  Redirect(GetModuleHandleA(nullptr), runtime);
}

TAllocations LiveAllocations() { return {Blocks, Bytes}; }

}  // namespace lumora::soak
