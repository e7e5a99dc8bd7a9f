#include "host/core/stream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "host/core/exceptions.h"

namespace lumora::host {

TStream::~TStream() = default;

std::int64_t TStream::GetSize() {
  const std::int64_t position = GetPosition();
  const std::int64_t size = Seek(0, soEnd);
  SetPosition(position);
  return size;
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  for (std::size_t done = 0; done < count;) {
    const std::size_t step = Read(static_cast<std::uint8_t*>(buffer) + done, count - done);
    if (step == 0) throw EReadError(L"Stream read error");
    done += step;
  }
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  for (std::size_t done = 0; done < count;) {
    const std::size_t step = Write(static_cast<const std::uint8_t*>(buffer) + done, count - done);
    if (step == 0) throw EWriteError(L"Stream write error");
    done += step;
  }
}

TBytes TStream::ReadToEnd() {
  TBytes bytes;
  std::array<std::uint8_t, 16384> chunk{};
  while (const std::size_t count = Read(chunk.data(), chunk.size())) {
    bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
  }
  return bytes;
}

std::size_t TCustomMemoryStream::Read(void* buffer, std::size_t count) {
  const std::span<const std::uint8_t> memory = GetMemory();
  if (count == 0 || FPosition >= std::ssize(memory)) return 0;
  const auto rest = memory.subspan(static_cast<std::size_t>(FPosition));
  count = std::min(count, rest.size());
  std::memcpy(buffer, rest.data(), count);
  FPosition += static_cast<std::int64_t>(count);
  return count;
}

std::int64_t TCustomMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = 0;
  if (origin == soCurrent) base = FPosition;
  if (origin == soEnd) base = GetSize();
  if (offset < -base || offset > std::numeric_limits<std::int64_t>::max() - base) {
    throw EStreamError(L"Stream seek error");
  }
  FPosition = base + offset;
  return FPosition;
}

TMemoryStream::TMemoryStream(TBytes bytes) : FBytes(std::move(bytes)) {}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  const std::size_t limit = FBytes.max_size();
  if (count == 0 || count > limit || std::cmp_greater(GetPosition(), limit - count)) return 0;
  const auto start = static_cast<std::size_t>(GetPosition());
  if (FBytes.size() < start + count) FBytes.resize(start + count);
  std::memcpy(FBytes.data() + start, buffer, count);
  Seek(static_cast<std::int64_t>(count), soCurrent);
  return count;
}

void TMemoryStream::Clear() {
  FBytes.clear();
  SetPosition(0);
}

}  // namespace lumora::host
