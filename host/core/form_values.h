#pragma once

// Converts between the literals of form files and the values of published properties.
// Reading raises EReadError, and writing EWriteError, for what is no value of the type.

#include <cstdint>

#include "host/core/form_file/syntax.h"
#include "host/core/ordinal_type.h"

namespace lumora::host {

/// The literal, which must be of the kind `Literal`; `expected` names that kind for the user.
template <class Literal>
const Literal& LiteralOf(const form_file::TValue& value, const wchar_t* expected) {
  if (const auto* const literal = std::get_if<Literal>(&value)) return *literal;
  throw EReadError(std::wstring(expected) + L" expected");
}

std::int64_t ReadOrdinal(const TOrdinalType& type, const form_file::TValue& value);
std::int64_t ReadSet(const TOrdinalType& elementType, const form_file::TValue& value);

form_file::TValue WriteOrdinal(const TOrdinalType& type, std::int64_t value);
form_file::TValue WriteSet(const TOrdinalType& elementType, std::int64_t bits);

}  // namespace lumora::host
