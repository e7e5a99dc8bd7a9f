#include "engine/lu_utils/tokens.h"

#include <algorithm>

#include "host/core/text.h"

namespace lumora {
namespace {

/// `separator` is an index into `text`, or beyond its end when there is none.
std::wstring TakeToken(std::wstring& text, std::size_t separator) {
  const std::wstring_view all = text;
  std::wstring token = Trim(all.substr(0, separator));
  text = separator < all.size() ? Trim(all.substr(separator + 1)) : std::wstring();
  return token;
}

}  // namespace

std::wstring GetToken(std::wstring& text, std::wstring_view separators) {
  return TakeToken(text, text.find_first_of(separators));
}

std::wstring GetToken(std::wstring& text, const TTokenSeparators& separators) {
  const auto separator = std::ranges::find_if(
      text, [&](std::size_t code) { return code < separators.size() && separators[code]; });
  return TakeToken(text, static_cast<std::size_t>(separator - text.begin()));
}

std::wstring GetToken(std::wstring& text) { return GetToken(text, L" (),:;="); }

std::wstring RectToString(const TRect& rect) {
  return L'(' + std::to_wstring(rect.Left) + L',' + std::to_wstring(rect.Top) + L',' +
         std::to_wstring(rect.Right) + L',' + std::to_wstring(rect.Bottom) + L')';
}

TRect StringToRect(std::wstring_view text) {
  std::wstring rest(text);
  // An opening parenthesis is a separator, so the token before it is empty.
  if (rest.starts_with(L'(')) GetToken(rest);

  TRect rect;
  for (int* const side : {&rect.Left, &rect.Top, &rect.Right, &rect.Bottom}) {
    const std::optional<int> value = TryStrToInt(GetToken(rest));
    if (!value) return {};
    *side = *value;
  }
  return rect;
}

}  // namespace lumora
