/*
 * Converts text between UTF-16 and UTF-8, compares and splits it, and turns numbers into text and
 * back. The conversions pass one code point at a time: TakeWide or TakeUtf8 removes it from the
 * front of a view, which the caller loops over until it is empty, and AppendUtf8 or AppendUtf16
 * writes it. The integer and float parsers share a path too, through ToUtf8 into std::from_chars,
 * so the locale has no say in what they accept. No function keeps state between calls.
 */
#include "host/core/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "host/core/identifier_letters.h"

namespace lumora::host {
namespace {

constexpr char32_t Replacement = 0xFFFD;
/// Of the shortest digits that give a double back: a sign, 17 digits, a point and an exponent.
constexpr std::size_t MaxFloatLength = 32;

// Only A to Z change, one unit for one unit, so a text keeps its length and the result does not
// depend on the locale.
constexpr wchar_t Lower(wchar_t c) {
  return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}
constexpr bool IsScalar(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

// The text must not be empty. One or two units are removed on each call, so a loop over the text
// ends.
char32_t TakeWide(std::wstring_view& text) {
  const auto first = static_cast<char32_t>(text.front());
  text.remove_prefix(1);
  const char32_t second = text.empty() ? 0 : static_cast<char32_t>(text.front());
  // The top six bits tell the halves of a surrogate pair: 0xD800 >> 10 is 0x36 and 0xDC00 >> 10 is
  // 0x37. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A half without its partner falls
  // through to the replacement.
  if (first >> 10 == 0x36 && second >> 10 == 0x37) {
    text.remove_prefix(1);
    return 0x10000 + ((first & 0x3FF) << 10) + (second & 0x3FF);
  }
  return IsScalar(first) ? first : Replacement;
}

/// The next character, or nothing when its bytes are ill-formed.
std::optional<char32_t> TakeUtf8(std::string_view& bytes) {
  // The least code that needs each length. It refuses overlong forms: C0 80 decodes to 0, which is
  // below the 0x80 for two bytes.
  static constexpr std::array<char32_t, 5> Smallest = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<std::uint8_t>(bytes.front());
  bytes.remove_prefix(1);
  // The leading one bits give the length of the sequence. None means ASCII, and a single one marks
  // a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return std::nullopt;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the view and is read as the next lead. So E2 41
    // costs one replacement and the letter A survives.
    if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (bytes.front() & 0x3F);
    bytes.remove_prefix(1);
  }
  if (code < Smallest[length] || !IsScalar(code)) return std::nullopt;
  return code;
}

void AppendUtf8(std::string& bytes, char32_t code) {
  static constexpr std::array<char32_t, 4> Lead = {0x00, 0xC0, 0xE0, 0xF0};
  // For U+20AC two comparisons hold, so two bytes trail: the lead is 0xE0 | 0x2 = E2, then come 82
  // and AC.
  const int trailing = int{code >= 0x80} + int{code >= 0x800} + int{code >= 0x10000};
  bytes += static_cast<char>(Lead[trailing] | code >> (6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) {
    bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
  }
}

void AppendUtf16(std::wstring& text, char32_t code) {
  if (code >= 0x10000) {
    text += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
    // The low ten bits need no subtraction, since 0x10000 has none of them set.
    code = 0xDC00 + (code & 0x3FF);
  }
  text += static_cast<wchar_t>(code);
}

/// FloatToStr for a double or a float.
template <class Float>
std::wstring ShortestDigits(Float value) {
  // The overload of to_chars follows Float. Widened to a double, 0.1F would come out as
  // 0.10000000149011612.
  std::array<char, MaxFloatLength> digits{};
  const char* const begin = digits.data();
  const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  std::wstring text(begin, end);
  // Without a point, it would read as a whole number.
  if (std::isfinite(value) && text.find_first_of(L".e") == std::wstring::npos) text += L".0";
  return text;
}

// Only the pattern is searched, so a mark inside the inserted text stays as it is. A pattern
// without the mark comes back unchanged.
std::wstring ReplaceFirst(std::wstring_view text, std::wstring_view mark, std::wstring_view by) {
  std::wstring result(text);
  const std::size_t place = text.find(mark);
  if (place != std::wstring_view::npos) result.replace(place, mark.size(), by);
  return result;
}

}  // namespace

std::wstring LowerCase(std::wstring_view text) {
  std::wstring lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

// The order is that of the lowered code units, so an underscore (0x5F) sorts before every letter.
int CompareText(std::wstring_view a, std::wstring_view b) {
  return LowerCase(a).compare(LowerCase(b));
}

bool SameText(std::wstring_view a, std::wstring_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::wstring Trim(std::wstring_view text) {
  while (!text.empty() && text.front() <= L' ') text.remove_prefix(1);
  while (!text.empty() && text.back() <= L' ') text.remove_suffix(1);
  return std::wstring(text);
}

bool IsValidIdent(std::wstring_view text) {
  if (text.empty() || !IsIdentifierStart(TakeWide(text))) return false;
  while (!text.empty()) {
    if (!IsIdentifierPart(TakeWide(text))) return false;
  }
  return true;
}

// The views point into the caller's text, which must outlive them. Runs of separators count as
// one, so "a, ,b" gives two names and no empty one.
std::vector<std::wstring_view> SplitNames(std::wstring_view names) {
  constexpr std::wstring_view Separators = L", ";
  std::vector<std::wstring_view> list;
  std::size_t start = names.find_first_not_of(Separators);
  while (start != std::wstring_view::npos) {
    const std::size_t end = names.find_first_of(Separators, start);
    list.push_back(names.substr(start, end - start));
    start = names.find_first_not_of(Separators, end);
  }
  return list;
}

std::optional<int> TryStrToInt(std::wstring_view text) {
  const bool negative = text.starts_with(L'-');
  if (negative || text.starts_with(L'+')) text.remove_prefix(1);
  const bool hexadecimal = text.starts_with(L'$');
  const std::string digits = ToUtf8(text.substr(hexadecimal ? 1 : 0));
  const char* const end = digits.data() + digits.size();
  // An unsigned magnitude holds the 2147483648 of the lowest int, and makes from_chars refuse a
  // second sign, as in "--5".
  std::uint32_t magnitude = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, magnitude, hexadecimal ? 16 : 10);
  if (error != std::errc{} || stop != end) return std::nullopt;
  const std::int64_t value = negative ? -std::int64_t{magnitude} : magnitude;
  // A hexadecimal number is a bit pattern, so it may use the sign bit.
  if (!hexadecimal && !std::in_range<int>(value)) return std::nullopt;
  // $FFFFFFFF arrives here as 4294967295 and becomes -1.
  return static_cast<int>(value);
}

std::wstring FloatToStr(double value) { return ShortestDigits(value); }

std::wstring FloatToStr(float value) { return ShortestDigits(value); }

std::optional<double> TryStrToFloat(std::wstring_view text) {
  const std::string digits = ToUtf8(text);
  const char* const end = digits.data() + digits.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::wstring Format(std::wstring_view pattern, std::wstring_view text) {
  return ReplaceFirst(pattern, L"%s", text);
}

std::wstring Format(std::wstring_view pattern, int number) {
  return ReplaceFirst(pattern, L"%d", std::to_wstring(number));
}

std::string ToUtf8(std::wstring_view text) {
  std::string bytes;
  while (!text.empty()) AppendUtf8(bytes, TakeWide(text));
  return bytes;
}

bool IsUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    if (!TakeUtf8(bytes)) return false;
  }
  return true;
}

std::wstring FromUtf8(std::string_view bytes) {
  std::wstring text;
  while (!bytes.empty()) AppendUtf16(text, TakeUtf8(bytes).value_or(Replacement));
  return text;
}

}  // namespace lumora::host
