/*
 * Shows a property's value as text and turns typed text back into a value, choosing the conversion
 * by the property's kind. GetValue reads the first object only. SetValue parses the whole text
 * before Store writes to any object, so a refused text changes nothing. Attach must come before
 * any call that reads the property.
 */
#include "host/design/property_editor.h"

#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/core/text.h"

namespace lumora::host {
namespace {

[[noreturn]] void Refuse(std::wstring_view text, const TProperty& property) {
  throw EConvertError(L"'" + std::wstring(text) + L"' is not a value of " +
                      std::wstring(property.Name));
}

std::wstring OrdinalText(const TOrdinalType& type, std::int64_t value) {
  if (const auto name = type.NameOf(value)) return std::wstring(*name);
  if (!type.Hexadecimal) return std::to_wstring(value);
  std::wstring text = L"$";
  // Takes eight digits from the top down, so the width is fixed: 255 gives $000000FF and -1 gives
  // $FFFFFFFF.
  for (int shift = 28; shift >= 0; shift -= 4) text += L"0123456789ABCDEF"[value >> shift & 0xF];
  return text;
}

std::wstring SetText(const TOrdinalType& type, std::int64_t bits) {
  std::wstring names;
  for (const auto& [name, element] : type.Idents) {
    // An element's value is its bit number, so bits 5 lists the elements 0 and 2. No bits give
    // "[]".
    if ((bits >> element & 1) != 0) names.append(names.empty() ? L"" : L", ").append(name);
  }
  return L"[" + names + L"]";
}

std::int64_t ParseOrdinal(const TProperty& property, std::wstring_view text) {
  // Names go before numbers, so a name is never tried as a number.
  if (const auto named = property.Ordinal.ValueOf(text)) return *named;
  const std::optional<int> number = TryStrToInt(text);
  if (!number || !property.Ordinal.AcceptsNumber(*number)) Refuse(text, property);
  return *number;
}

/// A single in the digits of a float.
std::wstring FloatText(const TProperty& property, double value) {
  if (property.Precision == TFloatType::Single) return FloatToStr(static_cast<float>(value));
  return FloatToStr(value);
}

double ParseFloat(const TProperty& property, std::wstring_view text) {
  const std::optional<double> number = TryStrToFloat(text);
  if (!number || !property.Holds(*number)) Refuse(text, property);
  return *number;
}

std::int64_t ParseSet(const TProperty& property, std::wstring_view text) {
  // Passing both tests takes at least two characters, which keeps size() - 2 below from wrapping
  // around.
  if (!text.starts_with(L'[') || !text.ends_with(L']')) Refuse(text, property);
  std::int64_t bits = 0;
  for (const std::wstring_view name : SplitNames(text.substr(1, text.size() - 2))) {
    // An element may be given by name or by an accepted number: "[0, 2]" gives 1 | 4 = 5.
    // Repeating one changes nothing, and "[]" gives 0.
    bits |= std::int64_t{1} << ParseOrdinal(property, name);
  }
  return bits;
}

}  // namespace

// The property is kept by address and must outlive the editor. The objects are held weakly and may
// go at any time.
void TPropertyEditor::Attach(IDesigner* designer, const TProperty& property,
                             std::vector<TWeak<TPersistent>> objects) {
  FDesigner = designer;
  FProperty = &property;
  FObjects = std::move(objects);
}

TPropertyAttributes TPropertyEditor::GetAttributes() const {
  TPropertyAttributes attributes{paMultiSelect};
  attributes.Set(paReadOnly, !FProperty->Set || FProperty->Kind == TPropertyKind::Event);
  attributes.Set(paValueList,
                 FProperty->Kind == TPropertyKind::Ordinal && !FProperty->Ordinal.Idents.empty());
  return attributes;
}

std::wstring TPropertyEditor::GetValue() const {
  // The first object may have gone since Attach, and the getter needs a live one.
  if (!GetComponent(0)) return {};
  const TPropertyValue value = FProperty->Get(*GetComponent(0));
  switch (FProperty->Kind) {
    case TPropertyKind::Ordinal:
      return OrdinalText(FProperty->Ordinal, std::get<std::int64_t>(value));
    case TPropertyKind::Float: return FloatText(*FProperty, std::get<double>(value));
    case TPropertyKind::Set: return SetText(FProperty->Ordinal, std::get<std::int64_t>(value));
    case TPropertyKind::String: return std::get<std::wstring>(value);
    case TPropertyKind::SubObject: return Format(L"(%s)", FProperty->ValueClass().GetName());
    case TPropertyKind::Event: return std::wstring(std::get<TEventBase>(value).GetHandlerName());
    case TPropertyKind::Reference: break;
  }
  // The cast gives null both for an empty reference and for a target that is no component, and
  // both show as an empty text.
  const auto* const target = dynamic_cast<const TComponent*>(std::get<TPersistent*>(value));
  return target ? target->GetName() : std::wstring();
}

// Blanks around the text are dropped here, which is why TStringProperty has its own version that
// keeps them. Kinds without a parser are refused.
void TPropertyEditor::SetValue(std::wstring_view value) {
  const std::wstring text = Trim(value);
  switch (FProperty->Kind) {
    case TPropertyKind::Ordinal: return Store(ParseOrdinal(*FProperty, text));
    case TPropertyKind::Set: return Store(ParseSet(*FProperty, text));
    case TPropertyKind::Float: return Store(ParseFloat(*FProperty, text));
    default: Refuse(text, *FProperty);
  }
}

void TPropertyEditor::GetValues(const TGetStrProc& proc) const {
  for (const TIdent& ident : FProperty->Ordinal.Idents) proc(std::wstring(ident.Name));
}

TPersistent* TPropertyEditor::GetComponent(int index) const {
  return index >= 0 && index < GetPropCount() ? FObjects[index].Get() : nullptr;
}

void TPropertyEditor::Store(const TPropertyValue& value) {
  if (!FProperty->Set) throw EInvalidOperation(Format(L"%s is read-only", FProperty->Name));
  // A setter may change the selection, and this editor may go with it.
  const TWeak designer = FDesigner;
  const TProperty& property = *FProperty;
  // The loop runs over a copy, which outlasts the editor. Each weak pointer is read only when its
  // turn comes, so an object destroyed by an earlier setter is skipped.
  for (TPersistent* const object : std::vector(FObjects)) {
    if (object) property.Set(*object, value);
  }
  if (designer) designer->Modified();
}

void TPropertyEditor::Modified() {
  if (FDesigner) FDesigner->Modified();
}

void TStringProperty::SetValue(std::wstring_view value) { Store(std::wstring(value)); }

TPropertyAttributes TComponentProperty::GetAttributes() const {
  return TPropertyEditor::GetAttributes() + TPropertyAttributes{paValueList, paSortList};
}

void TComponentProperty::SetValue(std::wstring_view value) {
  // The cast selects the reference alternative of the value, so the setter receives a null object.
  if (value.empty()) return Store(static_cast<TPersistent*>(nullptr));
  for (TComponent* const candidate : GetCandidates()) {
    if (SameText(candidate->GetName(), value)) return Store(candidate);
  }
  Refuse(value, GetProperty());
}

void TComponentProperty::GetValues(const TGetStrProc& proc) const {
  for (const TComponent* const candidate : GetCandidates()) proc(candidate->GetName());
}

std::vector<TComponent*> TComponentProperty::GetCandidates() const {
  const TComponent* const root = GetDesigner() ? GetDesigner()->GetRoot() : nullptr;
  if (!root) return {};
  // The filter works on a copy and leaves the root's own list alone. Unnamed components drop out
  // because a text could not refer to them.
  std::vector<TComponent*> candidates = root->GetComponents();
  std::erase_if(candidates, [this](const TComponent* component) {
    return component->GetName().empty() ||
           !component->ClassType().InheritsFrom(GetProperty().ValueClass());
  });
  return candidates;
}

}  // namespace lumora::host
