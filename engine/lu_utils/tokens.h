#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "engine/api.h"
#include "host/core/geometry.h"

namespace lumora {

/// A set of characters, by their codes; none above 255 can be a member.
using TTokenSeparators = std::bitset<256>;

/// Takes what precedes the first separator, and that separator, off `text`. The token and the rest
/// are both trimmed; a separator in first place gives an empty token.
LU_API std::wstring GetToken(std::wstring& text, std::wstring_view separators);
LU_API std::wstring GetToken(std::wstring& text, const TTokenSeparators& separators);
/// The separators are the blank and ( ) , : ; =
LU_API std::wstring GetToken(std::wstring& text);

/// As in "(1,2,30,40)".
LU_API std::wstring RectToString(const TRect& rect);
/// Reads four numbers, in parentheses or not, and ignores what follows them. Anything else gives
/// the zero rectangle.
LU_API TRect StringToRect(std::wstring_view text);

}  // namespace lumora
