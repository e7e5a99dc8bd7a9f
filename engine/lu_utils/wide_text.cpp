#include "engine/lu_utils/wide_text.h"

#include <algorithm>

namespace lumora {
namespace {

int WidthOf(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

/// Empty on failure.
std::wstring Decode(UINT codePage, std::string_view bytes) {
  const auto convert = [&](wchar_t* buffer, int capacity) {
    return MultiByteToWideChar(codePage, MB_PRECOMPOSED | MB_USEGLYPHCHARS, bytes.data(),
                               static_cast<int>(bytes.size()), buffer, capacity);
  };
  const int length = convert(nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  if (length > 0) convert(text.data(), length);
  return text;
}

}  // namespace

std::wstring FormatStr(HDC dc, std::wstring_view text, int width) {
  if (std::wstring whole(text); WidthOf(dc, whole) <= width) return whole;

  const auto shortened = [&](std::size_t length) {
    return std::wstring(text.substr(0, length)) + L"...";
  };
  std::size_t length = 0;
  while (length < text.size() && WidthOf(dc, shortened(length + 1)) <= width) ++length;
  return shortened(length);
}

std::wstring StringToWideString(UINT codePage, std::wstring_view text) {
  if (text.empty()) return {};
  std::string bytes(text.size(), '\0');
  std::ranges::transform(text, bytes.begin(),
                         [](wchar_t code) { return code > 0xFF ? '?' : static_cast<char>(code); });

  std::wstring decoded = Decode(codePage, bytes);
  if (decoded.empty() && codePage != CP_ACP) decoded = Decode(CP_ACP, bytes);
  if (decoded.empty()) decoded.assign(text.size(), L'?');
  return decoded;
}

}  // namespace lumora
