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
  TDataFinder(std::wstring_view name, const TValue& value) : FName(name), FValue(value) {}

  void ReadInto(TPersistent& object) {
    object.DefineProperties(*this);
    if (!FFound) FailOnProperty(object, FName);
  }

  void DefineInteger(const TStoredData<int>& data) override {
    if (!Claims(data)) return;
    RefuseMisplaced(FName, FValue);
    data.Read(static_cast<int>(ReadOrdinal(FName, OrdinalType(0), FValue)));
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
    data.Read(LiteralOf<TBytes>(FName, FValue, L"binary data"));
  }

 private:
  template <class T>
  bool Claims(const TStoredData<T>& data) {
    return SameText(data.Name, FName) && !std::exchange(FFound, true);
  }

  std::wstring_view FName;
  const TValue& FValue;
  bool FFound = false;
};

/// Notes the data that an object defines, or gives it back those that differ from what is noted.
/// Where there was no data, an integer was 0, and a list or binary data had nothing: empty bytes
/// stand for no picture.
class TDataKeeper final : public TFiler {
 public:
  using TData = std::variant<int, TLines, std::vector<int>, TBytes>;
  using TKept = std::vector<std::pair<std::wstring, TData>>;

  TDataKeeper(TKept& kept, bool givesBack) : FKept(kept), FGivesBack(givesBack) {}

  void DefineInteger(const TStoredData<int>& data) override { Visit(data); }
  void DefineStrings(const TStoredData<TLines>& data) override { Visit(data); }
  void DefineIntegers(const TStoredData<std::vector<int>>& data) override { Visit(data); }
  void DefineBinary(const TStoredData<TBytes>& data) override { Visit(data); }

 private:
  template <class T>
  void Visit(const TStoredData<T>& data) {
    T now = data.HasData ? data.Write() : T{};
    if (!FGivesBack) {
      FKept.emplace_back(data.Name, std::move(now));
      return;
    }
    const auto kept = std::ranges::find_if(
        FKept, [&](const auto& piece) { return SameText(piece.first, data.Name); });
    if (kept == FKept.end()) return;
    const T& former = std::get<T>(kept->second);
    if (now != former) data.Read(former);
  }

  TKept& FKept;
  bool FGivesBack;
};

/// What an object holds, as it is: its data, those of its parts and, if asked for, the values of
/// its published properties and of its parts'.
class TKeptObject {
 public:
  TKeptObject(TPersistent& object, bool withValues) {
    TDataKeeper keeper(FData, false);
    object.DefineProperties(keeper);
    for (const TProperty& property : object.ClassType().GetProperties()) {
      if (property.Kind == TPropertyKind::SubObject) {
        auto* const part = std::get<TPersistent*>(property.Get(object));
        if (part && !dynamic_cast<TCollection*>(part)) {
          FPartProperties.push_back(&property);
          FParts.emplace_back(*part, withValues);
        }
      } else if (withValues && property.IsPublished && property.Set) {
        FValues.emplace_back(&property, property.Get(object));
      }
    }
  }

  /// Gives it back to the object, or to another of its class: the data where they differ.
  void GiveTo(TPersistent& object) {
    for (const auto& [property, value] : FValues) property->Set(object, value);
    for (std::size_t i = 0; i < FParts.size(); ++i) {
      FParts[i].GiveTo(*std::get<TPersistent*>(FPartProperties[i]->Get(object)));
    }
    TDataKeeper keeper(FData, true);
    object.DefineProperties(keeper);
  }

 private:
  std::vector<std::pair<const TProperty*, TPropertyValue>> FValues;
  std::vector<const TProperty*> FPartProperties;
  std::vector<TKeptObject> FParts;
  TDataKeeper::TKept FData;
};

}  // namespace

void SetReference(TPersistent& object, const TProperty& property, TComponent* target) {
  const TClassInfo& type = property.ValueClass();
  if (target && !target->ClassType().InheritsFrom(type)) {
    throw EReadError(target->GetName() + Format(L" is not a %s", type.GetName()));
  }
  property.Set(object, static_cast<TPersistent*>(target));
}

TPropertyReader::TPropertyReader(TComponent& root, std::size_t& line) : FRoot(root), FLine(line) {
  KeepData(root);
}

void TPropertyReader::KeepFormerValuesOf(TManaged& holder) {
  FKeepsFormer.emplace_back(&holder);
  KeepData(holder);
}

void TPropertyReader::KeepData(TPersistent& object) {
  FFormerData.push_back([object = TWeak(&object), kept = TKeptObject(object, false)]() mutable {
    if (object) kept.GiveTo(*object);
  });
}

void TPropertyReader::KeepItems(TCollection& collection) {
  std::vector<TKeptObject> items;
  for (int i = 0; i < collection.GetCount(); ++i) items.emplace_back(collection.GetItem(i), true);
  FFormerValues.push_back([collection = TWeak(&collection), items = std::move(items)]() mutable {
    if (!collection) return;
    BatchUpdate(*collection, [&] {
      collection->Clear();
      for (TKeptObject& kept : items) {
        TCollectionItem* const item = collection ? collection->Add() : nullptr;
        if (item) kept.GiveTo(*item);
      }
    });
  });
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
    TDataFinder(name, value).ReadInto(*object);
    return;
  }
  const bool real = std::holds_alternative<TReal>(value);
  if (!real || property->Kind != TPropertyKind::Float) RefuseMisplaced(name, value);
  if (property->Kind == TPropertyKind::SubObject) {
    auto* const collection = dynamic_cast<TCollection*>(&PartOf(*object, name));
    if (!collection) throw EReadError(Format(L"Only the properties of %s can be set", name));
    const TItems& items = LiteralOf<TItems>(name, value, L"a collection");
    if (KeepsFormer(holder)) KeepItems(*collection);
    ReadItems(*collection, items);
  } else if (!property->Set) {
    throw EReadError(Format(L"%s is read-only", name));
  } else if (property->Kind == TPropertyKind::Reference) {
    const std::wstring& target = LiteralOf<TIdentifier>(name, value, L"a component's name").Name;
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
