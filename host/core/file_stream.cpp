#include "host/core/file_stream.h"

#include <algorithm>
#include <string>

#include "host/core/exceptions.h"

namespace lumora::host {
namespace {

static_assert(soBeginning == FILE_BEGIN && soCurrent == FILE_CURRENT && soEnd == FILE_END);

DWORD OneTransfer(std::size_t count) {
  return static_cast<DWORD>(std::min<std::size_t>(count, MAXLONG));
}

}  // namespace

TFileStream::TFileStream(std::wstring_view fileName, TFileMode mode) {
  const std::wstring name(fileName);
  const bool readOnly = mode == fmOpenRead;
  const bool create = mode == fmCreate;
  HANDLE file = CreateFileW(name.c_str(), readOnly ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
                            readOnly ? FILE_SHARE_READ : 0, nullptr,
                            create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    throw EFOpenError((create ? L"Cannot create file \"" : L"Cannot open file \"") + name + L"\"");
  }
  FFile.Reset(file);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  DWORD done = 0;
  // A count of 0 would pass for the end of the file.
  if (!ReadFile(FFile.Get(), buffer, OneTransfer(count), &done, nullptr)) {
    throw EReadError(L"Stream read error");
  }
  return done;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  DWORD done = 0;
  return WriteFile(FFile.Get(), buffer, OneTransfer(count), &done, nullptr) ? done : 0;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  LARGE_INTEGER position{};
  position.QuadPart = offset;
  if (!SetFilePointerEx(FFile.Get(), position, &position, origin)) {
    throw EStreamError(L"Stream seek error");
  }
  return position.QuadPart;
}

}  // namespace lumora::host
