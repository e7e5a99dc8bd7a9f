#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "host/core/api.h"
#include "host/core/filer.h"
#include "host/core/scope_guard.h"

namespace lumora::host {

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

/// A sequence of bytes with a position in it.
class LU_HOST_API TStream : TImmovable {
 public:
  virtual ~TStream();

  /// Reads at most `count` bytes and says how many it read: 0 at the end.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  /// Writes at most `count` bytes and says how many it wrote.
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  /// Moves the position, which may pass the end, and gives it. Raises EStreamError for one
  /// before the beginning.
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
  virtual std::int64_t GetSize();

  std::int64_t GetPosition() { return Seek(0, soCurrent); }
  void SetPosition(std::int64_t position) { Seek(position, soBeginning); }

  /// Reads exactly `count` bytes, or raises EReadError.
  void ReadBuffer(void* buffer, std::size_t count);
  /// Writes exactly `count` bytes, or raises EWriteError.
  void WriteBuffer(const void* buffer, std::size_t count);
  /// Reads everything from the position to the end.
  TBytes ReadToEnd();

 protected:
  TStream() = default;
};

/// Reading and seeking in a block of memory that a descendant provides.
class LU_HOST_API TCustomMemoryStream : public TStream {
 public:
  /// The whole contents, valid until the next change of them.
  virtual std::span<const std::uint8_t> GetMemory() const = 0;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t GetSize() override { return std::ssize(GetMemory()); }

 private:
  std::int64_t FPosition = 0;
};

/// A stream over bytes of its own, which grows as it is written to.
class LU_HOST_API TMemoryStream : public TCustomMemoryStream {
 public:
  TMemoryStream() = default;
  /// A stream that stands at the beginning of `bytes`.
  explicit TMemoryStream(TBytes bytes);

  const TBytes& GetBytes() const { return FBytes; }
  std::span<const std::uint8_t> GetMemory() const override { return FBytes; }
  std::size_t Write(const void* buffer, std::size_t count) override;
  /// Empties the stream and goes back to its beginning.
  void Clear();

 private:
  TBytes FBytes;
};

}  // namespace lumora::host
