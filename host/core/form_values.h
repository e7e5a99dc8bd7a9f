#pragma once

// Converts between the literals of form files and the values of published properties.
// Reading raises EReadError, which names the property, and writing EWriteError, for what is no
// value of the type.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/filer.h"
#include "host/core/form_file/syntax.h"
#include "host/core/ordinal_type.h"
#include "host/core/property.h"

namespace lumora::host {

/// The literal, which must be of the kind `Literal`; else raises EReadError, "`name` takes
/// `kind`", where `kind` names that kind for the user.
template <class Literal>
const Literal& LiteralOf(std::wstring_view name, const form_file::TValue& value,
                         std::wstring_view kind) {
  if (const auto* const literal = std::get_if<Literal>(&value)) return *literal;
  throw EReadError(std::wstring(name) + L" takes " + std::wstring(kind));
}

/// Raises EReadError, naming the property or data `name`, for a real number or a list, which
/// only a property or data of their own type takes.
void RefuseMisplaced(std::wstring_view name, const form_file::TValue& value);

/// Both raise EReadError naming the property or data `name`.
std::int64_t ReadOrdinal(std::wstring_view name, const TOrdinalType& type,
                         const form_file::TValue& value);
std::int64_t ReadSet(std::wstring_view name, const TOrdinalType& elementType,
                     const form_file::TValue& value);

/// A real number, or a whole one, for a floating-point property; raises EReadError, naming the
/// property, for one beyond its range.
double ReadFloat(const TProperty& property, const form_file::TValue& value);
/// A list of strings, or of whole numbers of int.
TLines ReadStrings(std::wstring_view name, const form_file::TValue& value);
std::vector<int> ReadIntegers(std::wstring_view name, const form_file::TValue& value);

form_file::TValue WriteOrdinal(const TOrdinalType& type, std::int64_t value);
form_file::TValue WriteSet(const TOrdinalType& elementType, std::int64_t bits);
/// Raises EWriteError, naming the property, for what it cannot hold: an infinity or NaN.
form_file::TValue WriteFloat(const TProperty& property, double value);
/// The text of a value as a form file has it, by which two values are compared.
std::string Printed(const form_file::TValue& value);

/// The literals of the kinds of data that TFiler knows.
form_file::TValue DataLiteral(int number);
form_file::TValue DataLiteral(const TLines& lines);
form_file::TValue DataLiteral(const std::vector<int>& numbers);
form_file::TValue DataLiteral(const TBytes& bytes);

}  // namespace lumora::host
