#include "host/core/resources.h"

#include "host/core/exceptions.h"

namespace lumora::host {

TResourceStream::TResourceStream(HMODULE module, std::wstring_view name, const wchar_t* type) {
  const std::wstring terminated(name);
  HRSRC resource = FindResourceW(module, terminated.c_str(), type);
  const void* const data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
  if (!data) throw EResNotFound(L"Resource " + terminated + L" not found");
  FMemory = {static_cast<const std::uint8_t*>(data), SizeofResource(module, resource)};
}

std::size_t TResourceStream::Write(const void* /*buffer*/, std::size_t /*count*/) {
  throw EWriteError(L"A resource cannot be written to");
}

std::wstring LoadResString(HMODULE module, unsigned id) {
  // Asked for no characters, the system gives the address of the text in the module.
  const wchar_t* text = nullptr;
  const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
  return length > 0 ? std::wstring(text, length) : std::wstring();
}

}  // namespace lumora::host
