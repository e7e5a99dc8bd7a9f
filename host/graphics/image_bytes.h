#pragma once

// Reading and writing the fixed records of image files.

#include <algorithm>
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

/// The length of a file that a graphic's data put before it.
using TDataLength = std::uint32_t;

/// The file that a graphic's data hold: those data, or their rest after the length of the file in
/// four bytes, little-endian, where `recognizes` takes that rest for a file of the format. Raises
/// EInvalidGraphic for a length beyond the data.
inline TByteView FileOfData(TByteView data, bool (*recognizes)(TByteView)) {
  const TByteView afterLength = data.subspan(std::min(data.size(), sizeof(TDataLength)));
  if (!recognizes(afterLength)) return data;
  return BytesAt(afterLength, 0, RecordAt<TDataLength>(data, 0));
}

/// Data of the file's length and then the file; none for no file.
inline TBytes DataWithLength(const TBytes& file) {
  if (file.empty()) return {};
  const auto length = static_cast<TDataLength>(file.size());
  TBytes data;
  data.reserve(sizeof length + file.size());
  AppendBytes(data, &length, sizeof length);
  AppendBytes(data, file.data(), file.size());
  return data;
}

}  // namespace lumora::host
