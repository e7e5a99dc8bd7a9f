#include "host/core/property.h"

#include <cmath>

namespace lumora::host {

TProperty TProperty::StoredEvenIfEmpty() && {
  StoresEmpty = true;
  return std::move(*this);
}

TProperty TProperty::NotStored() && {
  IsStored = [](TPersistent&) { return false; };
  return std::move(*this);
}

TProperty TProperty::Unpublished() && {
  IsPublished = false;
  return std::move(*this);
}

bool TProperty::NeedsStoring(TPersistent& object) const {
  if (IsStored && !IsStored(object)) return false;
  if (Kind == TPropertyKind::SubObject) return true;
  if (!Set) return false;
  const TPropertyValue value = Get(object);
  switch (Kind) {
    case TPropertyKind::String: return StoresEmpty || !std::get<std::wstring>(value).empty();
    case TPropertyKind::Reference: return std::get<TPersistent*>(value) != nullptr;
    case TPropertyKind::Event: return !std::get<TEventBase>(value).GetHandlerName().empty();
    case TPropertyKind::Float: return true;
    default: return std::get<std::int64_t>(value) != DefaultValue;
  }
}

bool TProperty::Holds(double value) const {
  // A float rounds anything below the halfway point between its largest value and 2^128 to that.
  constexpr double SingleLimit = 0x1.ffffffp127;
  return std::isfinite(value) && (Precision == TFloatType::Double || std::abs(value) < SingleLimit);
}

TProperty Republish(std::wstring_view name) { return {name}; }

}  // namespace lumora::host
