#pragma once

#include <string>
#include <string_view>

#include "host/core/stream.h"
#include "host/core/win32.h"

namespace lumora::host {

/// A read-only stream over a resource of a module, which must stay loaded meanwhile.
class LU_HOST_API TResourceStream : public TCustomMemoryStream {
 public:
  /// A null `module` is the program; a name such as "#12" is a number. Raises EResNotFound.
  TResourceStream(HMODULE module, std::wstring_view name, const wchar_t* type = RT_RCDATA);

  std::span<const std::uint8_t> GetMemory() const override { return FMemory; }
  /// Raises EWriteError.
  std::size_t Write(const void* buffer, std::size_t count) override;

 private:
  std::span<const std::uint8_t> FMemory;
};

/// The entry `id` of the module's string table; empty when there is none.
LU_HOST_API std::wstring LoadResString(HMODULE module, unsigned id);

}  // namespace lumora::host
