#pragma once

#include <algorithm>

#include "engine/api.h"
#include "engine/pixels/byte_source.h"
#include "host/core/exceptions.h"
#include "host/core/stream.h"

namespace lumora {

/// A stream as the decoders see it. It raises EReadError when the bytes run out.
class TStreamSource final : public pixels::TByteSource {
 public:
  explicit TStreamSource(TStream& stream) : FStream(stream) {}

  std::uint64_t GetRemaining() override {
    return std::max<std::int64_t>(FStream.GetSize() - FStream.GetPosition(), 0);
  }
  void Read(void* buffer, std::size_t count) override { FStream.ReadBuffer(buffer, count); }
  [[noreturn]] void RaiseCutOff() override { throw EReadError(L"Stream read error"); }

 private:
  TStream& FStream;
};

/// A decoder's text as the host's; on Windows both are UTF-16.
inline std::wstring ToWide(std::u16string_view text) { return {text.begin(), text.end()}; }

}  // namespace lumora
