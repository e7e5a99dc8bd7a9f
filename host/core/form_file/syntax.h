#pragma once

// The syntax tree of a form file. It knows nothing of classes, and nothing of Windows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/core/exceptions.h"
#include "host/core/filer.h"

namespace lumora::host {

/// A fault in a form file. The message begins with the line, and with the file where several are
/// read as one: "TMiddleForm's form file, line 12: ...".
class EFormFileError : public EReadError {
 public:
  EFormFileError(std::size_t line, const std::wstring& fault) : EFormFileError({}, line, fault) {}
  /// `file` names the file in the message, as in "TMiddleForm's form file"; empty, it names none.
  EFormFileError(const std::wstring& file, std::size_t line, const std::wstring& fault)
      : EReadError((file.empty() ? L"Line " : file + L", line ") + std::to_wstring(line) + L": " +
                   fault),
        FLine(line),
        FFault(fault) {}

  /// Counted from 1.
  std::size_t GetLine() const { return FLine; }
  /// The message without the place.
  const std::wstring& GetFault() const { return FFault; }

 private:
  std::size_t FLine;
  std::wstring FFault;
};

namespace form_file {

/// `-12` or `$00FF8000`: a signed 64-bit number.
struct TNumber {
  std::int64_t Value = 0;
  bool Hexadecimal = false;
};

/// What a real number is, which the letter after it says: none for extended precision.
enum class TRealType {
  Extended,
  Single,    ///< `1.5s`; the value is that of a float.
  Currency,  ///< `12345c`, counted in ten-thousandths: 1.2345.
  Date,      ///< `45000.5d`: days since 30 December 1899.
};

/// The letters of the types, in their order; they are read in either case.
constexpr std::string_view RealTypeLetters = " scd";

/// `0.9258564814`, `-25.000000000000000000`, `1.5E-3` or `1.5s`: a number with a point, an
/// exponent or a type letter. Value is the number as written.
struct TReal {
  double Value = 0;
  TRealType Type = TRealType::Extended;
};

/// `alClient` or `Book.Page1`.
struct TIdentifier {
  std::wstring Name;
};

/// `[akLeft, akTop]`.
struct TElements {
  std::vector<std::wstring> Names;
};

struct TAssignment;

/// `item ... end`.
struct TItem {
  std::size_t Line = 0;
  std::vector<TAssignment> Properties;
};

/// `<item ... end item ... end>`.
using TItems = std::vector<TItem>;

struct TValue;

/// `('one' 'two')` or `(700 484)`: values of any kinds, lists among them.
using TList = std::vector<TValue>;

/// A string is `'It''s'#13#10 + 'more'`, and bytes are `{0AFF}`.
struct TValue
    : std::variant<TNumber, TReal, std::wstring, TIdentifier, TElements, TList, TBytes, TItems> {
  using variant::variant;
};

/// `Font.Name = value`.
struct TAssignment {
  std::wstring Path;
  TValue Value;
  std::size_t Line = 0;
};

/// The word that opens an object.
enum class TObjectKind {
  Object,     ///< A component that the reading makes.
  Inherited,  ///< One that exists already, made by its root's class.
  Inline,     ///< Read as an Object.
};

/// The words of the kinds, in their order.
constexpr std::array<std::wstring_view, 3> ObjectKeywords = {L"object", L"inherited", L"inline"};

/// `object Name: TClass`, or `object TClass`, perhaps with `[2]`, its place among those that its
/// root's class makes; then properties, children and `end`.
struct TObjectNode {
  std::wstring Name;
  std::wstring ClassName;
  std::size_t Line = 0;
  std::vector<TAssignment> Properties = {};
  std::vector<TObjectNode> Children = {};
  TObjectKind Kind = TObjectKind::Object;
  std::optional<std::int64_t> Order = {};
};

/// Turns the bytes of a string in a file that is not UTF-8 into text.
using TDecoder = std::function<std::wstring(std::string_view bytes)>;

}  // namespace form_file
}  // namespace lumora::host
