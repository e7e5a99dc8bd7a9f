#include "host/core/ordinal_type.h"

#include <algorithm>
#include <climits>

#include "host/core/text.h"

namespace lumora::host {

TOrdinalType TOrdinalType::Enumeration(std::wstring_view name, std::wstring_view names) {
  TOrdinalType type{name};
  for (const std::wstring_view ident : SplitNames(names)) {
    type.Idents.push_back({ident, std::ssize(type.Idents)});
  }
  return type;
}

std::optional<std::wstring_view> TOrdinalType::NameOf(std::int64_t value) const {
  const auto found = std::find_if(Idents.begin(), Idents.end(),
                                  [&](const TIdent& ident) { return ident.Value == value; });
  return found == Idents.end() ? std::nullopt : std::optional(found->Name);
}

std::optional<std::int64_t> TOrdinalType::ValueOf(std::wstring_view name) const {
  const auto found = std::find_if(Idents.begin(), Idents.end(),
                                  [&](const TIdent& ident) { return SameText(ident.Name, name); });
  return found == Idents.end() ? std::nullopt : std::optional(found->Value);
}

TOrdinalType OrdinalType(bool) { return TOrdinalType::Enumeration(L"Boolean", L"False, True"); }

TOrdinalType OrdinalType(int) { return {L"Integer", {}, INT_MIN, INT_MAX}; }

}  // namespace lumora::host
