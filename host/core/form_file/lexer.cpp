#include "host/core/form_file/lexer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "host/core/text.h"

namespace lumora::host::form_file {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
/// A byte beyond ASCII is part of a character that may be a letter, which the name's text says.
constexpr bool IsBeyondAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }
constexpr bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || IsBeyondAscii(c);
}
constexpr bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c); }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/// The value of a hexadecimal digit, or -1.
constexpr int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

/// The type that a letter after a real number gives it; Extended for any other character.
constexpr TRealType RealTypeOf(char c) {
  const std::size_t type = RealTypeLetters.find(static_cast<char>(c | 0x20));
  return type == std::string_view::npos ? TRealType::Extended : static_cast<TRealType>(type);
}

/// Currency is counted in ten-thousandths of a 64-bit number.
constexpr double CurrencyLimit = 0x1p63;

/// Reads `digits` as a number of the type Float into `value`: result_out_of_range where the type
/// cannot hold it, invalid_argument where they are no number.
template <class Float>
std::errc Decimal(std::string_view digits, double& value) {
  Float number = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  value = number;
  return error == std::errc{} && stop != end ? std::errc::invalid_argument : error;
}

/// Each byte is the character of its value, as in ISO 8859-1.
std::wstring FromBytes(std::string_view bytes) {
  std::wstring text(bytes.size(), L'\0');
  std::ranges::transform(bytes, text.begin(), [](char c) { return static_cast<unsigned char>(c); });
  return text;
}

}  // namespace

TLexer::TLexer(std::string_view text, const TDecoder& decode) : FRest(text) {
  const bool marked = FRest.starts_with(ByteOrderMark);
  if (marked) FRest.remove_prefix(ByteOrderMark.size());
  if (marked || IsUtf8(FRest)) {
    FDecode = FromUtf8;
  } else {
    FDecode = decode ? decode : FromBytes;
  }
  SkipBlanks();
}

void TLexer::Fail(const std::wstring& message) const { throw EFormFileError(FLine, message); }

void TLexer::Expected(const std::wstring& what) const {
  Fail(what + (AtEnd() ? L" expected, but the file ends" : L" expected"));
}

bool TLexer::AtName() const { return IsLetter(Peek()); }

bool TLexer::AtNumber() const { return IsDigit(Peek()) || Peek() == '-' || Peek() == '$'; }

bool TLexer::AtReal() const {
  if (!IsDigit(Peek()) && Peek() != '-') return false;
  std::string_view rest = FRest.substr(FRest.starts_with('-') ? 1 : 0);
  rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of("0123456789")));
  if (rest.starts_with('.')) return true;
  // An exponent needs a sign or a digit, so that `1end` stays a faulty whole number.
  if (rest.size() >= 2 && (rest[0] == 'e' || rest[0] == 'E') &&
      (IsDigit(rest[1]) || rest[1] == '-' || rest[1] == '+')) {
    return true;
  }
  // A type letter ends the word: `1s`, but not `1st`.
  return !rest.empty() && RealTypeOf(rest[0]) != TRealType::Extended &&
         (rest.size() == 1 || !IsWordCharacter(rest[1]));
}

bool TLexer::AtKeyword(std::wstring_view keyword) const {
  return SameText(FromUtf8(PeekWord()), keyword);
}

bool TLexer::Accept(char symbol) {
  if (!Eat(symbol)) return false;
  SkipBlanks();
  return true;
}

bool TLexer::AcceptKeyword(std::wstring_view keyword) {
  if (!AtKeyword(keyword)) return false;
  TakeName();
  return true;
}

void TLexer::Expect(char symbol) {
  if (!Accept(symbol)) Expected({L'\'', static_cast<wchar_t>(symbol), L'\''});
}

void TLexer::ExpectKeyword(std::wstring_view keyword) {
  if (!AcceptKeyword(keyword)) Expected(Format(L"'%s'", keyword));
}

std::wstring TLexer::TakeName() {
  std::wstring name = ScanName();
  SkipBlanks();
  return name;
}

std::wstring TLexer::TakePath() {
  std::wstring path = ScanName();
  while (Eat('.')) path += L'.' + ScanName();
  SkipBlanks();
  return path;
}

TNumber TLexer::TakeNumber(std::wstring_view property) {
  const TNumber number = ScanUnsigned(Eat('-'), property);
  SkipBlanks();
  return number;
}

TReal TLexer::TakeReal(std::wstring_view property) {
  const char* const start = FRest.data();
  Eat('-');
  SkipDigits();
  if (Eat('.')) SkipDigits();
  if (Eat('e') || Eat('E')) {
    if (!Eat('-')) Eat('+');
    SkipDigits();
  }
  const std::string_view digits(start, static_cast<std::size_t>(FRest.data() - start));
  TReal real{0, ScanRealType()};
  // With its type letter, for a message.
  const std::string_view written(start, static_cast<std::size_t>(FRest.data() - start));
  if (IsWordCharacter(Peek()) || Peek() == '.') Expected(L"Number");
  const std::errc error = real.Type == TRealType::Single ? Decimal<float>(digits, real.Value)
                                                         : Decimal<double>(digits, real.Value);
  if (error != std::errc{} && error != std::errc::result_out_of_range) Expected(L"Number");
  if (error == std::errc::result_out_of_range ||
      (real.Type == TRealType::Currency && !(std::abs(real.Value) < CurrencyLimit))) {
    FailOnRange(property, written, L"is out of range");
  }
  SkipBlanks();
  return real;
}

std::wstring TLexer::TakeString() {
  std::wstring text;
  do {
    if (!AtString()) Expected(L"String");
    while (AtString()) {
      if (Eat('#')) {
        text += ScanCharacterCode();
      } else {
        text += ScanQuoted();
      }
    }
    SkipBlanks();
  } while (Accept('+'));
  return text;
}

TBytes TLexer::TakeBytes() {
  TBytes bytes;
  while (HexValue(Peek()) >= 0) {
    const int high = TakeHexDigit();
    bytes.push_back(static_cast<std::uint8_t>(high << 4 | TakeHexDigit()));
  }
  return bytes;
}

std::string_view TLexer::PeekWord() const {
  return {FRest.begin(), std::find_if_not(FRest.begin(), FRest.end(), IsWordCharacter)};
}

bool TLexer::Eat(char character) {
  if (!FRest.starts_with(character)) return false;
  FRest.remove_prefix(1);
  return true;
}

void TLexer::SkipBlanks() {
  for (; IsBlank(Peek()); FRest.remove_prefix(1)) {
    // LF, CR LF and a lone CR each end a line.
    if (Peek() == '\n' || (Peek() == '\r' && !FRest.substr(1).starts_with('\n'))) ++FLine;
  }
}

void TLexer::SkipDigits() {
  while (IsDigit(Peek())) FRest.remove_prefix(1);
}

std::wstring TLexer::ScanName() {
  if (!AtName()) Expected(L"Identifier");
  const std::string_view word = PeekWord();
  FRest.remove_prefix(word.size());
  // Code pages keep ASCII as it is.
  std::wstring name = std::ranges::any_of(word, IsBeyondAscii) ? FDecode(word) : FromUtf8(word);
  if (!IsValidIdent(name)) Fail(L"'" + name + L"' is not a valid identifier");
  return name;
}

void TLexer::FailOnRange(std::wstring_view property, std::string_view digits,
                         std::wstring_view fault) const {
  if (property.empty()) Fail(L"The number " + std::wstring(fault));
  Fail(std::wstring(property) + L" takes no " + FromUtf8(digits) + L", which " +
       std::wstring(fault));
}

TNumber TLexer::ScanUnsigned(bool negative, std::wstring_view property) {
  const bool hexadecimal = Eat('$');
  const std::string_view digits = PeekWord();
  const char* const end = digits.data() + digits.size();
  std::uint64_t magnitude = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, magnitude, hexadecimal ? 16 : 10);
  FRest.remove_prefix(digits.size());
  const std::uint64_t limit =
      std::uint64_t{std::numeric_limits<std::int64_t>::max()} + (negative ? 1U : 0U);
  if (error == std::errc::result_out_of_range || magnitude > limit) {
    const std::string prefix = std::string(negative ? "-" : "") + (hexadecimal ? "$" : "");
    FailOnRange(property, prefix + std::string(digits), L"is too large");
  }
  if (error != std::errc{} || stop != end || Peek() == '.') Expected(L"Whole number");
  // Two's complement, as C++20 has it, gives 2^63 negated the smallest int64.
  const auto value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
  // A negative number is no bit pattern.
  return {value, hexadecimal && !negative};
}

TRealType TLexer::ScanRealType() {
  const TRealType type = RealTypeOf(Peek());
  if (type != TRealType::Extended) FRest.remove_prefix(1);
  return type;
}

std::wstring TLexer::ScanQuoted() {
  FRest.remove_prefix(1);
  const std::string_view bytes = FRest.substr(0, FRest.find_first_of("'\r\n"));
  FRest.remove_prefix(bytes.size());
  if (!Eat('\'')) Fail(L"The string is not closed");
  // A doubled quote: the second one goes on to open the next piece.
  return Peek() == '\'' ? FDecode(bytes) + L'\'' : FDecode(bytes);
}

wchar_t TLexer::ScanCharacterCode() {
  const std::int64_t code = ScanUnsigned().Value;
  if (!std::in_range<std::uint16_t>(code)) Fail(L"The character code is too large");
  return static_cast<wchar_t>(code);
}

int TLexer::TakeHexDigit() {
  const int value = HexValue(Peek());
  if (value < 0) Expected(L"Hexadecimal digit");
  FRest.remove_prefix(1);
  SkipBlanks();
  return value;
}

}  // namespace lumora::host::form_file
