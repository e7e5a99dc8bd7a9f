#pragma once

// COM references, and the system's streams in memory.

#include <cstdint>
#include <span>
#include <vector>

#include "host/core/exceptions.h"
#include "host/core/scope_guard.h"
#include "host/core/win32.h"

// These need <windows.h> first.
#include <objbase.h>

namespace lumora::host {

/// Owns the reference that a call stores through Receive.
template <class Interface>
class TComPtr : TImmovable {
 public:
  TComPtr() = default;
  ~TComPtr() {
    if (FObject) FObject->Release();
  }

  Interface** Receive() { return &FObject; }
  Interface* Get() const { return FObject; }
  Interface* operator->() const { return FObject; }

 private:
  Interface* FObject = nullptr;
};

/// A stream in memory that holds `bytes`, read from the start; raises EOutOfResources when the
/// system cannot make one.
inline void OpenMemoryStream(TComPtr<IStream>& stream, std::span<const std::uint8_t> bytes = {}) {
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive())) ||
      FAILED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr)) ||
      FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr))) {
    throw EOutOfResources(L"The system cannot make a stream in memory");
  }
}

/// All that a stream holds.
inline std::vector<std::uint8_t> ContentsOf(IStream& stream) {
  STATSTG status{};
  std::vector<std::uint8_t> bytes;
  if (SUCCEEDED(stream.Stat(&status, STATFLAG_NONAME))) bytes.resize(status.cbSize.LowPart);
  if (FAILED(stream.Seek({}, STREAM_SEEK_SET, nullptr)) ||
      FAILED(stream.Read(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr))) {
    throw EOutOfResources(L"The system cannot read a stream in memory");
  }
  return bytes;
}

}  // namespace lumora::host
