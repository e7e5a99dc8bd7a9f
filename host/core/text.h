#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/api.h"

namespace lumora::host {

/// `text` with its ASCII letters in lower case.
LU_HOST_API std::wstring LowerCase(std::wstring_view text);
/// Below, at or above zero as `a` sorts before, with or after `b`; ASCII case is ignored.
LU_HOST_API int CompareText(std::wstring_view a, std::wstring_view b);
/// Whether the texts are equal but for the case of ASCII letters.
LU_HOST_API bool SameText(std::wstring_view a, std::wstring_view b);
/// `text` without the blanks and control characters at its ends.
LU_HOST_API std::wstring Trim(std::wstring_view text);
/// Whether `text` is a letter or underscore followed by letters, digits and underscores, the
/// letters and digits of any script (identifier_letters.h).
LU_HOST_API bool IsValidIdent(std::wstring_view text);
/// The names in a list of them that commas and blanks separate.
LU_HOST_API std::vector<std::wstring_view> SplitNames(std::wstring_view names);

/// Reads a whole text as a decimal or `$` hexadecimal number with an optional sign.
LU_HOST_API std::optional<int> TryStrToInt(std::wstring_view text);

/// The shortest decimal text that reads back as `value`, with a point or an exponent: "0.5",
/// "25.0", "1e-05". Infinities and NaN are "inf", "-inf" and "nan". A float reads back as that
/// float: 0.1F is "0.1".
LU_HOST_API std::wstring FloatToStr(double value);
LU_HOST_API std::wstring FloatToStr(float value);
/// Reads a whole text as a decimal number with an optional sign, point and exponent.
LU_HOST_API std::optional<double> TryStrToFloat(std::wstring_view text);

/// `pattern` with `text` in place of its first "%s".
LU_HOST_API std::wstring Format(std::wstring_view pattern, std::wstring_view text);
/// `pattern` with `number` in place of its first "%d".
LU_HOST_API std::wstring Format(std::wstring_view pattern, int number);

/// Whether the bytes are well-formed UTF-8 as a whole.
LU_HOST_API bool IsUtf8(std::string_view bytes);
/// The conversions put U+FFFD in place of whatever is ill-formed.
LU_HOST_API std::string ToUtf8(std::wstring_view text);
LU_HOST_API std::wstring FromUtf8(std::string_view bytes);

}  // namespace lumora::host
