#pragma once

// Reading and writing the fixed records of image files.

#include <cstring>

#include "host/core/exceptions.h"
#include "host/graphics/graphic.h"

namespace lumora::host {

/// Raises EInvalidGraphic unless `condition` holds.
inline void CheckImageData(bool condition) {
  if (!condition) throw EInvalidGraphic(L"The image data are not valid");
}

/// The `count` bytes at `offset`; raises EInvalidGraphic when the data end before them.
inline TByteView BytesAt(TByteView bytes, std::uint64_t offset, std::uint64_t count) {
  CheckImageData(offset <= bytes.size() && count <= bytes.size() - offset);
  return bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
}

template <class Record>
Record RecordAt(TByteView bytes, std::uint64_t offset) {
  Record record;
  std::memcpy(&record, BytesAt(bytes, offset, sizeof record).data(), sizeof record);
  return record;
}

inline void AppendBytes(TBytes& bytes, const void* data, std::size_t count) {
  const std::size_t end = bytes.size();
  bytes.resize(end + count);
  if (count > 0) std::memcpy(&bytes[end], data, count);
}

}  // namespace lumora::host
