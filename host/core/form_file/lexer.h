#pragma once

#include <string>
#include <string_view>

#include "host/core/form_file/syntax.h"

namespace lumora::host::form_file {

/// Takes the words, symbols and literals off a text. It always stands at the start of the next
/// one, and raises EFormFileError when that is not what is asked for.
class TLexer {
 public:
  /// Strings and names are read as UTF-8 if the text begins with its byte-order mark or is UTF-8
  /// as a whole, and otherwise by `decode`; without one, each byte is the character of its value.
  /// A name may hold letters and digits of any script (IsValidIdent).
  TLexer(std::string_view text, const TDecoder& decode);

  std::size_t GetLine() const { return FLine; }
  [[noreturn]] void Fail(const std::wstring& message) const;
  /// Fails with the message that `what` should have come next.
  [[noreturn]] void Expected(const std::wstring& what) const;

  bool AtEnd() const { return FRest.empty(); }
  bool AtName() const;
  bool AtNumber() const;
  /// Whether the number that comes next has a point, an exponent or a type letter.
  bool AtReal() const;
  bool AtString() const { return Peek() == '\'' || Peek() == '#'; }
  /// Whether the next word is `keyword`, in any case.
  bool AtKeyword(std::wstring_view keyword) const;

  /// Both take what is named if it comes next, and say whether it did.
  bool Accept(char symbol);
  bool AcceptKeyword(std::wstring_view keyword);
  void Expect(char symbol);
  void ExpectKeyword(std::wstring_view keyword);

  std::wstring TakeName();
  /// Names that dots join.
  std::wstring TakePath();
  /// Both fail, naming `property` unless it is empty, for a number beyond what its type holds.
  TNumber TakeNumber(std::wstring_view property = {});
  TReal TakeReal(std::wstring_view property = {});
  /// A string with all its continuations.
  std::wstring TakeString();
  /// Pairs of hexadecimal digits, as far as they go.
  TBytes TakeBytes();

 private:
  char Peek() const { return AtEnd() ? '\0' : FRest.front(); }
  std::string_view PeekWord() const;
  /// As Accept, but within a literal: it skips no blanks.
  bool Eat(char character);
  void SkipBlanks();
  void SkipDigits();
  std::wstring ScanName();
  /// A magnitude of up to 2^63 - 1, or up to 2^63 if it is `negative`.
  TNumber ScanUnsigned(bool negative = false, std::wstring_view property = {});
  /// Fails for the number that `digits` spell, which "is out of range" or the like.
  [[noreturn]] void FailOnRange(std::wstring_view property, std::string_view digits,
                                std::wstring_view fault) const;
  TRealType ScanRealType();
  std::wstring ScanQuoted();
  wchar_t ScanCharacterCode();
  int TakeHexDigit();

  std::string_view FRest;
  std::size_t FLine = 1;
  TDecoder FDecode;
};

}  // namespace lumora::host::form_file
