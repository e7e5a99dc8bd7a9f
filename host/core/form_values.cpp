#include "host/core/form_values.h"

#include <utility>

namespace lumora::host {
namespace {

using namespace form_file;

constexpr int SetCapacity = 32;

std::wstring NotAValue(const std::wstring& text, const TOrdinalType& type) {
  return text + L" is not a value of " + std::wstring(type.Name);
}

std::int64_t ReadIdentifier(const TOrdinalType& type, const std::wstring& name) {
  if (const auto value = type.ValueOf(name)) return *value;
  throw EReadError(NotAValue(name, type));
}

std::int64_t ReadNumber(const TOrdinalType& type, TNumber number) {
  if (type.AcceptsNumber(number.Value)) return number.Value;
  // A pattern of 32 bits is the same whether the file or the type takes the top one for a sign.
  const auto bits = static_cast<std::uint32_t>(number.Value);
  const auto signedBits = static_cast<std::int32_t>(bits);
  if ((number.Hexadecimal || type.Hexadecimal) &&
      (number.Value == bits || number.Value == signedBits)) {
    if (type.AcceptsNumber(signedBits)) return signedBits;
    if (type.AcceptsNumber(bits)) return bits;
  }
  throw EReadError(NotAValue(std::to_wstring(number.Value), type));
}

std::wstring WriteIdentifier(const TOrdinalType& type, std::int64_t value) {
  if (const auto name = type.NameOf(value)) return std::wstring(*name);
  throw EWriteError(NotAValue(std::to_wstring(value), type));
}

}  // namespace

std::int64_t ReadOrdinal(const TOrdinalType& type, const TValue& value) {
  if (const auto* const number = std::get_if<TNumber>(&value)) return ReadNumber(type, *number);
  return ReadIdentifier(type, LiteralOf<TIdentifier>(value, L"Number or identifier").Name);
}

std::int64_t ReadSet(const TOrdinalType& elementType, const TValue& value) {
  std::int64_t bits = 0;
  for (const std::wstring& name : LiteralOf<TElements>(value, L"Set").Names) {
    bits |= std::int64_t{1} << ReadIdentifier(elementType, name);
  }
  return bits;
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

}  // namespace lumora::host
