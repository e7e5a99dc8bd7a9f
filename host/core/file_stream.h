#pragma once

#include <string_view>

#include "host/core/handle.h"
#include "host/core/stream.h"

namespace lumora::host {

enum TFileMode {
  fmOpenRead,       ///< Reads an existing file; others may read it too.
  fmOpenReadWrite,  ///< Reads and writes an existing file.
  fmCreate,         ///< Reads and writes a new file, which replaces any of its name.
};

/// A stream over a file.
class LU_HOST_API TFileStream : public TStream {
 public:
  /// Raises EFOpenError when the file cannot be opened or made.
  TFileStream(std::wstring_view fileName, TFileMode mode);

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

 private:
  TFileHandle FFile;
};

}  // namespace lumora::host
