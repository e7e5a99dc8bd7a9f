#include "host/core/property_reader.h"

#include <algorithm>

#include "host/core/batch_update.h"
#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/core/form_values.h"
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

[[noreturn]] void FailOnProperty(const TPersistent& object, std::wstring_view name) {
  throw EReadError(std::wstring(object.ClassName()) + Format(L" has no property %s", name));
}

TPersistent& PartOf(TPersistent& object, std::wstring_view name) {
  const TProperty* const property = object.ClassType().FindProperty(name);
  if (!property) FailOnProperty(object, name);
  if (property->Kind != TPropertyKind::SubObject) {
    throw EReadError(Format(L"%s has no properties of its own", name));
  }
  return *std::get<TPersistent*>(property->Get(object));
}

/// Finds, among the data that an object defines, the piece that a value is for.
class TDataFinder final : public TFiler {
 public:
  /// Adds to `former`, unless it is null, what sets back the piece that the value replaces.
  TDataFinder(std::wstring_view name, const TValue& value,
              std::vector<TPropertyReader::TRestore>* former = nullptr)
      : FName(name), FValue(value), FFormer(former) {}

  void ReadInto(TPersistent& object) {
    FObject = &object;
    object.DefineProperties(*this);
    if (!FFound) FailOnProperty(object, FName);
  }

  void DefineInteger(const TStoredData<int>& data) override {
    if (!Claims(data)) return;
    RefuseMisplaced(FName, FValue);
    data.Read(static_cast<int>(ReadOrdinal(OrdinalType(0), FValue)));
  }
  void DefineStrings(const TStoredData<TLines>& data) override {
    if (Claims(data)) data.Read(ReadStrings(FName, FValue));
  }
  void DefineIntegers(const TStoredData<std::vector<int>>& data) override {
    if (Claims(data)) data.Read(ReadIntegers(FName, FValue));
  }
  void DefineBinary(const TStoredData<TBytes>& data) override {
    if (!Claims(data)) return;
    RefuseMisplaced(FName, FValue);
    data.Read(LiteralOf<TBytes>(FValue, L"Binary data"));
  }

 private:
  template <class T>
  bool Claims(const TStoredData<T>& data) {
    if (!SameText(data.Name, FName) || std::exchange(FFound, true)) return false;
    KeepFormer(data);
    return true;
  }

  // Where there was no data, an integer was 0, and a list or binary data had nothing: empty bytes
  // stand for no picture.
  template <class T>
  void KeepFormer(const TStoredData<T>& data) {
    if (!FFormer) return;
    const TValue former = DataLiteral(data.HasData ? data.Write() : T{});
    FFormer->push_back([name = std::wstring(FName), former, object = TWeak(FObject)] {
      if (object) TDataFinder(name, former).ReadInto(*object);
    });
  }

  std::wstring_view FName;
  const TValue& FValue;
  std::vector<TPropertyReader::TRestore>* FFormer;
  TPersistent* FObject = nullptr;
  bool FFound = false;
};

}  // namespace

void SetReference(TPersistent& object, const TProperty& property, TComponent* target) {
  const TClassInfo& type = property.ValueClass();
  if (target && !target->ClassType().InheritsFrom(type)) {
    throw EReadError(target->GetName() + Format(L" is not a %s", type.GetName()));
  }
  property.Set(object, static_cast<TPersistent*>(target));
}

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
    KeepFormer(holder, Surviving(reference.Object.Get()), *reference.Property);
    SetReference(Surviving(reference.Object.Get()), *reference.Property,
                 ComponentAt(reference.Path, rootName));
    Surviving(&holder);
  }
}

void TPropertyReader::FreeCreatedItems() noexcept {
  for (TCollectionItem* const item : FCreatedItems) {
    if (item) item->Free();
  }
}

// Data, such as an image list's images, may depend on properties, such as its size, as they are
// read after them.
void TPropertyReader::RestoreFormerValues() noexcept {
  for (const std::vector<TRestore>* const restores : {&FFormerValues, &FFormerData}) {
    for (auto former = restores->rbegin(); former != restores->rend(); ++former) {
      ReportExceptions(*former);
    }
  }
}

bool TPropertyReader::KeepsFormer(const TManaged& holder) const {
  return &holder == &FRoot || std::ranges::find(FKeepsFormer, &holder,
                                                &TWeak<const TManaged>::Get) != FKeepsFormer.end();
}

void TPropertyReader::KeepFormer(const TManaged& holder, TPersistent& object,
                                 const TProperty& property) {
  if (!KeepsFormer(holder)) return;
  FFormerValues.push_back([&property, former = property.Get(object), part = TWeak(&object)] {
    if (part) property.Set(*part, former);
  });
}

void TPropertyReader::Assign(TManaged& holder, const TAssignment& assignment) {
  const TValue& value = assignment.Value;
  std::wstring_view path = assignment.Path;
  std::wstring_view name = TakeName(path);
  TPersistent* object = &holder;
  for (; !path.empty(); name = TakeName(path)) object = &PartOf(*object, name);

  const TProperty* const property = object->ClassType().FindProperty(name);
  if (!property) {
    TDataFinder(name, value, KeepsFormer(holder) ? &FFormerData : nullptr).ReadInto(*object);
    return;
  }
  const bool real = std::holds_alternative<TReal>(value);
  if (!real || property->Kind != TPropertyKind::Float) RefuseMisplaced(name, value);
  if (property->Kind == TPropertyKind::SubObject) {
    auto* const collection = dynamic_cast<TCollection*>(&PartOf(*object, name));
    if (!collection) throw EReadError(Format(L"Only the properties of %s can be set", name));
    ReadItems(*collection, LiteralOf<TItems>(value, L"Collection"));
  } else if (!property->Set) {
    throw EReadError(Format(L"%s is read-only", name));
  } else if (property->Kind == TPropertyKind::Reference) {
    const std::wstring& target = LiteralOf<TIdentifier>(value, L"Component name").Name;
    FReferences.push_back({&holder, object, property, target, FLine});
  } else {
    const TPropertyValue read = ValueFor(*property, value);
    KeepFormer(holder, *object, *property);
    property->Set(*object, read);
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
      FCreatedItems.emplace_back(&item);
      Read(item, node.Properties);
    }
    FLine = line;
  });
}

TPropertyValue TPropertyReader::ValueFor(const TProperty& property, const TValue& value) const {
  switch (property.Kind) {
    case TPropertyKind::Float: return ReadFloat(value);
    case TPropertyKind::Set: return ReadSet(property.Ordinal, value);
    case TPropertyKind::String: return LiteralOf<std::wstring>(value, L"String");
    case TPropertyKind::Event:
      return HandlerFor(property, LiteralOf<TIdentifier>(value, L"Handler name").Name);
    default: return ReadOrdinal(property.Ordinal, value);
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
