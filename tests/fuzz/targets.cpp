#include "tests/fuzz/targets.h"

#include <algorithm>

#include "engine/pixels/pcx.h"
#include "engine/pixels/records.h"
#include "host/core/form_file/parser.h"
#include "host/core/form_file/printer.h"
#include "host/core/text.h"

namespace lumora::test {
namespace {

using host::Assert;

class ECutOff : public std::exception {};

class TMemorySource final : public pixels::TByteSource {
 public:
  explicit TMemorySource(std::string_view bytes) : FBytes(bytes) {}

  std::uint64_t GetRemaining() override { return FBytes.size(); }
  void Read(void* buffer, std::size_t count) override {
    std::copy_n(FBytes.data(), Require(count), static_cast<char*>(buffer));
    FBytes.remove_prefix(count);
  }
  [[noreturn]] void RaiseCutOff() override { throw ECutOff(); }

 private:
  std::string_view FBytes;
};

/// Runs `decode` over the input, which it is free to refuse.
void Decode(std::string_view input, void (*decode)(TMemorySource&)) {
  TMemorySource source(input);
  try {
    decode(source);
  } catch (const ECutOff&) {
  } catch (const pixels::EPcxError&) {
  }
}

/// A code page of one byte for each character, unlike ISO 8859-1 beyond ASCII.
std::wstring OffsetCodePage(std::string_view bytes) {
  std::wstring text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += static_cast<wchar_t>(byte < 0x80 ? byte : byte + 0x400);
  }
  return text;
}

/// A bitmap of this size is about to receive these pixels.
void CheckFilled(const pixels::TDecodedImage& image) {
  Assert(image.Width > 0 && image.Height > 0);
  Assert(std::ssize(image.Pixels) == std::int64_t{image.Width} * image.Height);
}

}  // namespace

void FuzzPcx(std::string_view input) {
  Decode(input, [](TMemorySource& source) {
    if (const auto image = ReadPcx(source)) CheckFilled(*image);
  });
}

void FuzzRecords(std::string_view input) {
  Decode(input, [](TMemorySource& source) {
    while (source.GetRemaining() > 0) ReadStringRecord(source);
  });
  Decode(input, [](TMemorySource& source) { ReadLinkRecord(source); });
  Decode(input, [](TMemorySource& source) {
    const pixels::TDecodedImage image = ReadBitmapRecord(source).Image;
    Assert(image.Width >= 0 && image.Height >= 0);
    if (!image.Pixels.empty()) CheckFilled(image);
  });
}

void FuzzFormFile(std::string_view input) {
  using namespace host::form_file;
  const bool utf8 = host::IsUtf8(input);
  Assert(utf8 == (host::ToUtf8(host::FromUtf8(input)) == input));
  std::string printed;
  try {
    printed = Print(Parse(input));
  } catch (const host::EFormFileError&) {
    return;
  }
  Assert(Print(Parse(printed)) == printed);
  // A code page reads the strings of a file that is not UTF-8, and nothing else. Since a byte
  // beyond ASCII can stand only in a string, each such file has one.
  const std::string decoded = Print(Parse(input, OffsetCodePage));
  Assert((decoded == printed) == (utf8 || input.starts_with("\xEF\xBB\xBF")));
  Assert(Print(Parse(decoded)) == decoded);
}

}  // namespace lumora::test
