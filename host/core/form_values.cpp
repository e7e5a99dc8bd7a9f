#include "host/core/form_values.h"

#include <utility>

#include "host/core/form_file/printer.h"
#include "host/core/text.h"

namespace lumora::host {
namespace {

using namespace form_file;

constexpr int SetCapacity = 32;

std::wstring NotAValue(const std::wstring& text, const TOrdinalType& type) {
  return text + L" is not a value of " + std::wstring(type.Name);
}

[[noreturn]] void FailOnValue(std::wstring_view name, const std::wstring& text,
                              const TOrdinalType& type) {
  throw EReadError(std::wstring(name) + L" takes no " + text + L", which is not a value of " +
                   std::wstring(type.Name));
}

std::int64_t ReadIdentifier(std::wstring_view name, const TOrdinalType& type,
                            const std::wstring& identifier) {
  if (const auto value = type.ValueOf(identifier)) return *value;
  FailOnValue(name, identifier, type);
}

std::int64_t ReadNumber(std::wstring_view name, const TOrdinalType& type, TNumber number) {
  if (type.AcceptsNumber(number.Value)) return number.Value;
  // A pattern of 32 bits is the same whether the file or the type takes the top one for a sign.
  const auto bits = static_cast<std::uint32_t>(number.Value);
  const auto signedBits = static_cast<std::int32_t>(bits);
  if ((number.Hexadecimal || type.Hexadecimal) &&
      (number.Value == bits || number.Value == signedBits)) {
    if (type.AcceptsNumber(signedBits)) return signedBits;
    if (type.AcceptsNumber(bits)) return bits;
  }
  FailOnValue(name, std::to_wstring(number.Value), type);
}

std::wstring WriteIdentifier(const TOrdinalType& type, std::int64_t value) {
  if (const auto name = type.NameOf(value)) return std::wstring(*name);
  throw EWriteError(NotAValue(std::to_wstring(value), type));
}

/// What a whole or real number for `name` stands for.
double NumberOf(std::wstring_view name, const TValue& value) {
  constexpr double TenThousandths = 10000;
  const auto* const real = std::get_if<TReal>(&value);
  if (!real) return static_cast<double>(LiteralOf<TNumber>(name, value, L"a number").Value);
  return real->Type == TRealType::Currency ? real->Value / TenThousandths : real->Value;
}

/// Each element of a list, which must be one.
template <class Read>
auto ReadElements(std::wstring_view name, const TValue& value, Read read) {
  if (!std::holds_alternative<TList>(value)) throw EReadError(Format(L"%s takes a list", name));
  std::vector<decltype(read(value))> elements;
  for (const TValue& element : std::get<TList>(value)) elements.push_back(read(element));
  return elements;
}

}  // namespace

void RefuseMisplaced(std::wstring_view name, const TValue& value) {
  if (std::holds_alternative<TReal>(value)) {
    throw EReadError(Format(L"%s takes no real number", name));
  }
  if (std::holds_alternative<TList>(value)) throw EReadError(Format(L"%s takes no list", name));
}

std::int64_t ReadOrdinal(std::wstring_view name, const TOrdinalType& type, const TValue& value) {
  if (const auto* const number = std::get_if<TNumber>(&value)) {
    return ReadNumber(name, type, *number);
  }
  const TIdentifier& identifier = LiteralOf<TIdentifier>(name, value, L"a number or an identifier");
  return ReadIdentifier(name, type, identifier.Name);
}

std::int64_t ReadSet(std::wstring_view name, const TOrdinalType& elementType, const TValue& value) {
  std::int64_t bits = 0;
  for (const std::wstring& element : LiteralOf<TElements>(name, value, L"a set").Names) {
    bits |= std::int64_t{1} << ReadIdentifier(name, elementType, element);
  }
  return bits;
}

double ReadFloat(const TProperty& property, const TValue& value) {
  const double number = NumberOf(property.Name, value);
  if (!property.Holds(number)) {
    throw EReadError(FloatToStr(number) + Format(L" is out of the range of %s", property.Name));
  }
  return number;
}

TLines ReadStrings(std::wstring_view name, const TValue& value) {
  return ReadElements(name, value, [name](const TValue& element) {
    if (const auto* const text = std::get_if<std::wstring>(&element)) return *text;
    throw EReadError(Format(L"%s takes only strings", name));
  });
}

std::vector<int> ReadIntegers(std::wstring_view name, const TValue& value) {
  return ReadElements(name, value, [name](const TValue& element) {
    if (!std::holds_alternative<TNumber>(element)) {
      throw EReadError(Format(L"%s takes only whole numbers", name));
    }
    return static_cast<int>(ReadOrdinal(name, OrdinalType(0), element));
  });
}

TValue WriteOrdinal(const TOrdinalType& type, std::int64_t value) {
  if (type.NameOf(value) || !type.AcceptsNumber(value)) {
    return TIdentifier{WriteIdentifier(type, value)};
  }
  return type.Hexadecimal ? TNumber{static_cast<std::uint32_t>(value), true} : TNumber{value};
}

TValue WriteSet(const TOrdinalType& elementType, std::int64_t bits) {
  TElements elements;
  for (int element = 0; element < SetCapacity; ++element) {
    if ((bits >> element & 1) != 0) elements.Names.push_back(WriteIdentifier(elementType, element));
  }
  return elements;
}

TValue WriteFloat(const TProperty& property, double value) {
  if (!property.Holds(value)) {
    throw EWriteError(FloatToStr(value) + Format(L" cannot be written to %s", property.Name));
  }
  const bool single = property.Precision == TFloatType::Single;
  return TReal{value, single ? TRealType::Single : TRealType::Extended};
}

std::string Printed(const TValue& value) {
  TObjectNode node;
  node.Properties.push_back({{}, value});
  return Print(node);
}

TValue DataLiteral(int number) { return TNumber{number}; }

TValue DataLiteral(const TLines& lines) { return TList(lines.begin(), lines.end()); }

TValue DataLiteral(const std::vector<int>& numbers) {
  TList list;
  for (const int number : numbers) list.emplace_back(DataLiteral(number));
  return list;
}

TValue DataLiteral(const TBytes& bytes) { return bytes; }

}  // namespace lumora::host
