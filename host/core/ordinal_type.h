#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "host/core/api.h"

namespace lumora::host {

/// The name by which form files and editors know a value.
struct TIdent {
  std::wstring_view Name;
  std::int64_t Value = 0;
};

/// Describes an integer or enumeration type. A type takes part in published properties by
/// having an overload of OrdinalType beside it.
struct LU_HOST_API TOrdinalType {
  std::wstring_view Name;
  std::vector<TIdent> Idents = {};
  /// The plain numbers that are values of the type too; none for an enumeration.
  std::int64_t Min = 0;
  std::int64_t Max = -1;
  /// Whether a number without a name reads best in hexadecimal, as a colour does.
  bool Hexadecimal = false;

  /// The enumeration whose values, from 0, have the comma-separated `names`.
  static TOrdinalType Enumeration(std::wstring_view name, std::wstring_view names);

  std::optional<std::wstring_view> NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::wstring_view name) const;
  bool AcceptsNumber(std::int64_t value) const { return value >= Min && value <= Max; }
};

LU_HOST_API TOrdinalType OrdinalType(bool);
LU_HOST_API TOrdinalType OrdinalType(int);

}  // namespace lumora::host

/// Declares an enumeration whose values can be stored in form files by name.
#define LU_ENUM(Type, ...)                                                         \
  enum Type : std::uint8_t { __VA_ARGS__ };                                        \
  inline ::lumora::host::TOrdinalType OrdinalType(Type) {                          \
    return ::lumora::host::TOrdinalType::Enumeration(L"" #Type, L"" #__VA_ARGS__); \
  }                                                                                \
  static_assert(true)
