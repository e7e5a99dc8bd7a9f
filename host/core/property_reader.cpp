#include "host/core/property_reader.h"

#include <algorithm>

#include "host/core/batch_update.h"
#include "host/core/class_info.h"
#include "host/core/form_values.h"
#include "host/core/object_data.h"
#include "host/core/text.h"

namespace lumora::host {
namespace {

using namespace form_file;

constexpr std::wstring_view Nil = L"nil";

/// Takes the first name off a dotted path.
std::wstring_view TakeName(std::wstring_view& path) {
  const std::wstring_view name = path.substr(0, path.find(L'.'));
  path.remove_prefix(std::min(path.size(), name.size() + 1));
  return name;
}

TPersistent& PartOf(TPersistent& object, std::wstring_view name) {
  const TProperty* const property = object.ClassType().FindProperty(name);
  if (!property) RefuseUnknown(object, name);
  if (property->Kind != TPropertyKind::SubObject) {
    throw EReadError(Format(L"%s has no properties of its own", name));
  }
  return *std::get<TPersistent*>(property->Get(object));
}

}  // namespace

void SetReference(TPersistent& object, const TProperty& property, TComponent* target) {
  const TClassInfo& type = property.ValueClass();
  if (target && !target->ClassType().InheritsFrom(type)) {
    throw EReadError(target->GetName() + Format(L" is not a %s", type.GetName()));
  }
  property.Set(object, static_cast<TPersistent*>(target));
}

TPropertyReader::TPropertyReader(TComponent& root, std::size_t& line, TReadingRecord& record)
    : FRoot(root), FLine(line), FRecord(record) {}

void TPropertyReader::Read(TManaged& object, const std::vector<TAssignment>& properties) {
  const TPin pin(Surviving(&object));
  for (const TAssignment& assignment : properties) {
    FLine = assignment.Line;
    Assign(object, assignment);
    Surviving(&object);
    Surviving(&FRoot);
  }
}

void TPropertyReader::ResolveReferences(std::wstring_view rootName) {
  for (const TReference& reference : std::exchange(FReferences, {})) {
    FLine = reference.Line;
    TManaged& holder = Surviving(reference.Holder.Get());
    const TPin pin(holder);
    SetReference(Surviving(reference.Object.Get()), *reference.Property,
                 ComponentAt(reference.Path, rootName));
    Surviving(&holder);
  }
}

void TPropertyReader::Assign(TManaged& holder, const TAssignment& assignment) {
  const TValue& value = assignment.Value;
  std::wstring_view path = assignment.Path;
  std::wstring_view name = TakeName(path);
  TPersistent* object = &holder;
  for (; !path.empty(); name = TakeName(path)) object = &PartOf(*object, name);

  const TProperty* const property = object->ClassType().FindProperty(name);
  if (!property) return ReadDatum(*object, name, value);
  const bool real = std::holds_alternative<TReal>(value);
  if (!real || property->Kind != TPropertyKind::Float) RefuseMisplaced(name, value);
  if (property->Kind == TPropertyKind::SubObject) {
    auto* const collection = dynamic_cast<TCollection*>(&PartOf(*object, name));
    if (!collection) throw EReadError(Format(L"Only the properties of %s can be set", name));
    const TItems& items = LiteralOf<TItems>(name, value, L"a collection");
    FRecord.NoteReplaced(*collection);
    ReadItems(*collection, items);
  } else if (!property->Set) {
    throw EReadError(Format(L"%s is read-only", name));
  } else if (property->Kind == TPropertyKind::Reference) {
    const std::wstring& target = LiteralOf<TIdentifier>(name, value, L"a component's name").Name;
    FReferences.push_back({&holder, object, property, target, FLine});
  } else {
    property->Set(*object, ValueFor(*property, value));
  }
}

void TPropertyReader::ReadItems(TCollection& collection, const TItems& items) {
  const TWeak alive(&collection);
  const std::size_t line = FLine;
  BatchUpdate(collection, [&] {
    collection.Clear();
    for (const TItem& node : items) {
      FLine = node.Line;
      TCollectionItem& item = Surviving(Surviving(alive.Get()).Add());
      FRecord.NoteMade(item);
      Read(item, node.Properties);
    }
    FLine = line;
  });
}

TPropertyValue TPropertyReader::ValueFor(const TProperty& property, const TValue& value) const {
  switch (property.Kind) {
    case TPropertyKind::Float: return ReadFloat(property, value);
    case TPropertyKind::Set: return ReadSet(property.Name, property.Ordinal, value);
    case TPropertyKind::String: return LiteralOf<std::wstring>(property.Name, value, L"a string");
    case TPropertyKind::Event:
      return HandlerFor(property,
                        LiteralOf<TIdentifier>(property.Name, value, L"a handler's name").Name);
    default: return ReadOrdinal(property.Name, property.Ordinal, value);
  }
}

TEventBase TPropertyReader::HandlerFor(const TProperty& event, const std::wstring& name) const {
  if (SameText(name, Nil)) return {};
  const TMethod* const method = FRoot.ClassType().FindMethod(name);
  if (!method) throw EReadError(Format(L"Handler %s not found", name));
  if (event.Signature && *event.Signature != *method->Signature) {
    throw EReadError(name + Format(L" does not take the arguments of %s", event.Name));
  }
  return method->Bind(FRoot);
}

TComponent* TPropertyReader::ComponentAt(std::wstring_view path, std::wstring_view rootName) const {
  std::wstring_view rest = path;
  const std::wstring_view first = TakeName(rest);
  TComponent* component = FRoot.FindComponent(first);
  if (!component && SameText(first, rootName)) component = &FRoot;
  while (component && !rest.empty()) component = component->FindComponent(TakeName(rest));
  if (!component && !SameText(path, Nil)) throw EReadError(Format(L"Component %s not found", path));
  return component;
}

}  // namespace lumora::host
