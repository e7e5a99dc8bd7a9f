#include "engine/lu_winapi/loaded_image.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace lumora::winapi {
namespace {

constexpr std::uint16_t IndirectJump = 0x25FF;

std::byte* At(void* base, std::ptrdiff_t offset) { return static_cast<std::byte*>(base) + offset; }

const std::byte* EndOf(const MEMORY_BASIC_INFORMATION& region) {
  return static_cast<const std::byte*>(region.BaseAddress) + region.RegionSize;
}

std::wstring FileNameOf(HMODULE module) {
  std::array<wchar_t, MAX_PATH> buffer{};
  const std::wstring_view path(buffer.data(), GetModuleFileNameW(module, buffer.data(), MAX_PATH));
  return std::wstring(path.substr(path.rfind(L'\\') + 1));
}

}  // namespace

TDAModule GetModuleList() {
  TDAModule modules;
  MEMORY_BASIC_INFORMATION region{};
  for (const void* address = nullptr; VirtualQuery(address, &region, sizeof region) != 0;
       address = EndOf(region)) {
    if (region.State != MEM_COMMIT || region.AllocationBase != region.BaseAddress) continue;
    auto* const module = static_cast<HMODULE>(region.AllocationBase);
    if (std::wstring name = FileNameOf(module); !name.empty())
      modules.push_back({module, std::move(name)});
  }
  return modules;
}

// Asks and does not try, as IsBadReadPtr does: that would trip debuggers and spend guard pages.
bool IsReadable(const void* address, std::size_t size) {
  constexpr DWORD readable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                             PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  MEMORY_BASIC_INFORMATION region{};
  if (VirtualQuery(address, &region, sizeof region) == 0 || region.State != MEM_COMMIT ||
      (region.Protect & readable) == 0 || (region.Protect & PAGE_GUARD) != 0)
    return false;
  const std::size_t room = EndOf(region) - static_cast<const std::byte*>(address);
  return size <= room || IsReadable(EndOf(region), size - room);
}

const IMAGE_NT_HEADERS* GetImageNtHeaders(HMODULE module) {
  const auto dos = Peek<IMAGE_DOS_HEADER>(module);
  if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return nullptr;
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(At(module, dos->e_lfanew));
  const bool valid = IsReadable(headers, sizeof *headers) &&
                     headers->Signature == IMAGE_NT_SIGNATURE &&
                     headers->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR_MAGIC;
  return valid ? headers : nullptr;
}

std::vector<void**> FindImportSlots(HMODULE module, const void* function) {
  const IMAGE_NT_HEADERS* headers = GetImageNtHeaders(module);
  if (!headers) return {};
  const IMAGE_OPTIONAL_HEADER& image = headers->OptionalHeader;
  const DWORD imports = image.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  if (imports == 0) return {};

  std::vector<void**> slots;
  for (DWORD offset = imports;; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto library = Peek<IMAGE_IMPORT_DESCRIPTOR>(At(module, offset));
    // Linkers put the address tables before or after the directory: only the image bounds them.
    if (!library || library->Name == 0 || library->FirstThunk >= image.SizeOfImage) return slots;
    if (library->FirstThunk == 0) continue;
    auto** slot = reinterpret_cast<void**>(At(module, library->FirstThunk));
    for (; const void* target = Peek<void*>(slot).value_or(nullptr); ++slot)
      if (target == function) slots.push_back(slot);
  }
}

void** FindStubSlot(void* stub) {
  if (Peek<std::uint16_t>(stub) != IndirectJump) return nullptr;
  const auto operand = Peek<std::int32_t>(At(stub, sizeof IndirectJump));
  if (!operand) return nullptr;
#ifdef _WIN64
  // The operand counts from the end of the instruction.
  return reinterpret_cast<void**>(At(stub, sizeof IndirectJump + sizeof *operand) + *operand);
#else
  return reinterpret_cast<void**>(*operand);
#endif
}

}  // namespace lumora::winapi
