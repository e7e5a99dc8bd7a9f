#include "tests/fuzz/targets.h"

#include <algorithm>

#include "engine/pixels/pcx.h"
#include "engine/pixels/records.h"
#include "host/core/form_file/parser.h"
#include "host/core/form_file/printer.h"
#include "host/core/text.h"
#include "host/graphics/open_list_stream.h"
#include "host/graphics/system_list_layout.h"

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

/// Decodes bytes as an image list's stored images, as the host reads its Bitmap, and checks them as
/// it does before the system reads them.
void DecodeListStream(std::span<const std::uint8_t> bytes) {
  constexpr int MaxSide = 8192;
  try {
    const host::TStreamedImages images = host::ReadOpenListStream(bytes, MaxSide);
    Assert(images.Width <= MaxSide && images.Height <= MaxSide && images.Count >= 0);
    Assert(std::ssize(images.Pixels) == std::int64_t{images.Count} * images.Width * images.Height);
  } catch (const host::EInvalidGraphic&) {
  }
  try {
    host::CheckSystemListLayout(bytes);
  } catch (const host::EInvalidGraphic&) {
  }
}

void DecodeListStreams(const std::vector<host::form_file::TAssignment>& properties);

void DecodeListStreams(const host::form_file::TValue& value) {
  if (const auto* const bytes = std::get_if<host::TBytes>(&value)) DecodeListStream(*bytes);
  if (const auto* const list = std::get_if<host::form_file::TList>(&value)) {
    for (const host::form_file::TValue& element : *list) DecodeListStreams(element);
  }
  if (const auto* const items = std::get_if<host::form_file::TItems>(&value)) {
    for (const host::form_file::TItem& item : *items) DecodeListStreams(item.Properties);
  }
}

void DecodeListStreams(const std::vector<host::form_file::TAssignment>& properties) {
  for (const host::form_file::TAssignment& property : properties) DecodeListStreams(property.Value);
}

void DecodeListStreams(const host::form_file::TObjectNode& node) {
  DecodeListStreams(node.Properties);
  for (const host::form_file::TObjectNode& child : node.Children) DecodeListStreams(child);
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
  // The input as the Bitmap of an image list, and the binary data of the file as that too.
  DecodeListStream({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
  TObjectNode root;
  try {
    root = Parse(input);
  } catch (const host::EFormFileError&) {
    return;
  }
  DecodeListStreams(root);
  const std::string printed = Print(root);
  Assert(Print(Parse(printed)) == printed);
  // A code page reads the strings of a file that is not UTF-8, and nothing else. Since a byte
  // beyond ASCII can stand only in a string, each such file has one.
  const std::string decoded = Print(Parse(input, OffsetCodePage));
  Assert((decoded == printed) == (utf8 || input.starts_with("\xEF\xBB\xBF")));
  Assert(Print(Parse(decoded)) == decoded);
}

}  // namespace lumora::test
