#include <gtest/gtest.h>

#include <filesystem>

#include "host/core/exceptions.h"
#include "host/core/file_stream.h"

namespace lumora::host {
namespace {

void CheckStream(TStream& stream) {
  stream.WriteBuffer("ab", 2);
  stream.Seek(1, soEnd);
  stream.WriteBuffer("c", 1);
  EXPECT_THROW(stream.Seek(-5, soCurrent), EStreamError);
  stream.SetPosition(1);
  EXPECT_EQ(stream.GetSize(), 4);
  EXPECT_EQ(stream.ReadToEnd(), (TBytes{'b', 0, 'c'}));
  char byte = 0;
  EXPECT_THROW(stream.ReadBuffer(&byte, 1), EReadError);
}

TEST(Stream, MemoryAndFileBehaveAlike) {
  TMemoryStream memory;
  CheckStream(memory);
  const std::wstring name = std::filesystem::temp_directory_path() / L"lumora_stream_test";
  {
    TFileStream file(name, fmCreate);
    CheckStream(file);
  }
  std::filesystem::remove(name);
  EXPECT_THROW(TFileStream(name, fmOpenRead), EFOpenError);
}

}  // namespace
}  // namespace lumora::host
