#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace lumora::pixels {

static_assert(std::endian::native == std::endian::little, "Stored numbers are read as they lie.");

/// What the decoders read from. When the bytes run out, it raises an exception of its own choice.
class TByteSource {
 public:
  /// How many bytes are still to be read.
  virtual std::uint64_t GetRemaining() = 0;
  /// Reads exactly `count` bytes, or raises.
  virtual void Read(void* buffer, std::size_t count) = 0;
  [[noreturn]] virtual void RaiseCutOff() = 0;

  template <class T>
  T ReadValue() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    Read(&value, sizeof value);
    return value;
  }

  /// Gives `count` back if that many items of `itemSize` bytes remain, and otherwise raises. A
  /// count that comes from the data passes through here before any memory is set aside for it.
  std::size_t Require(std::uint64_t count, std::size_t itemSize = 1) {
    if (count > GetRemaining() / itemSize || !std::in_range<std::ptrdiff_t>(count * itemSize)) {
      RaiseCutOff();
    }
    return static_cast<std::size_t>(count);
  }

 protected:
  ~TByteSource() = default;
};

}  // namespace lumora::pixels
