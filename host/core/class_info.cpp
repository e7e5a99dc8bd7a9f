/*
 * Builds each class's tables of members and keeps the registry that finds classes by name. A
 * constructor starts from copies of the parent's tables and then applies its own rows, so a lookup
 * searches one list and still finds what is inherited. Unpublished properties are not copied, and
 * Amended climbs the parents for them.
 */
#include "host/core/class_info.h"

#include <algorithm>

#include "host/core/exceptions.h"
#include "host/core/text.h"

namespace lumora::host {
namespace {

std::wstring_view NameOf(const TProperty& property) { return property.Name; }
std::wstring_view NameOf(const TMethod& method) { return method.Name; }
std::wstring_view NameOf(const TField& field) { return field.Reference.Name; }
std::wstring_view NameOf(const TClassInfo* type) { return type->GetName(); }

template <class List>
auto* FindNamed(List& list, std::wstring_view name) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&](const auto& entry) { return SameText(NameOf(entry), name); });
  return found == list.end() ? nullptr : &*found;
}

template <class T>
void ReplaceOrAppend(std::vector<T>& list, const T& entry) {
  // A replaced entry keeps its place, which preserves the stored order. If the parent lists Align
  // and Caption, a new Align row still comes first.
  if (T* const existing = FindNamed(list, NameOf(entry))) {
    *existing = entry;
  } else {
    list.push_back(entry);
  }
}

std::vector<const TClassInfo*>& Registry() {
  // Made on first use, so classes can be registered during static initialization in any order.
  static std::vector<const TClassInfo*> registry;
  return registry;
}

}  // namespace

TClassInfo::TClassInfo(std::wstring_view name, const TClassInfo* parent, TFactory factory,
                       std::initializer_list<TMember> members)
    : FName(name), FParent(parent), FFactory(factory) {
  if (parent) {
    FPublished = parent->FPublished;
    FMethods = parent->FMethods;
    FFields = parent->FFields;
  }
  // Rows apply in the order written, so a later row can amend or replace an earlier one of the
  // same list.
  for (const TMember& member : members) std::visit([this](const auto& row) { Add(row); }, member);
}

TClassInfo::~TClassInfo() = default;

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const {
  // Starts at the class itself, so a class inherits from itself; running past the root leaves
  // null, meaning no.
  const TClassInfo* type = this;
  while (type && type != &ancestor) type = type->FParent;
  return type != nullptr;
}

const TProperty* TClassInfo::FindProperty(std::wstring_view name) const {
  return FindNamed(FPublished, name);
}

const TMethod* TClassInfo::FindMethod(std::wstring_view name) const {
  return FindNamed(FMethods, name);
}

const TField* TClassInfo::FindField(std::wstring_view name) const {
  return FindNamed(FFields, name);
}

TManaged& TClassInfo::Construct() const {
  // DescribeClass leaves the factory null for a class that it cannot create with a plain new.
  if (!FFactory) throw EInvalidOperation(L"Cannot create a " + std::wstring(FName));
  return *FFactory();
}

void TClassInfo::Add(const TProperty& property) {
  // A row without a getter is a republication, and takes its accessors from the earlier
  // declaration.
  const TProperty complete = property.Get ? property : Amended(property);
  ReplaceOrAppend(complete.IsPublished ? FPublished : FUnpublished, complete);
}

void TClassInfo::Add(TRepublished run) {
  for (const std::wstring_view name : SplitNames(run.Names)) Add(Republish(name));
}

void TClassInfo::Add(const TMethod& method) { ReplaceOrAppend(FMethods, method); }

void TClassInfo::Add(const TField& field) { ReplaceOrAppend(FFields, field); }

TProperty TClassInfo::Amended(const TProperty& republished) const {
  const TProperty* declared = FindProperty(republished.Name);
  // Reached only for a name not published so far. The search begins with this class's own
  // unpublished rows and goes upwards, so the nearest declaration wins.
  for (const TClassInfo* type = this; type && !declared; type = type->FParent) {
    declared = FindNamed(type->FUnpublished, republished.Name);
  }
  if (!declared) {
    throw EInvalidOperation(std::wstring(FName) + L" inherits no property " +
                            std::wstring(republished.Name));
  }
  TProperty property = *declared;
  property.IsPublished = republished.IsPublished;
  // Only what the republication states is overridden: one that gives just a default keeps the
  // declared getter, setter and storage test.
  if (republished.DefaultValue) property.DefaultValue = republished.DefaultValue;
  if (republished.IsStored) property.IsStored = republished.IsStored;
  if (republished.StoresEmpty) property.StoresEmpty = true;
  return property;
}

void RegisterClass(const TClassInfo& type) {
  // The lookup ignores case, so names that differ only in case clash as well. Registering the same
  // object twice is no clash and adds no second entry.
  const TClassInfo* const namesake = FindClass(type.GetName());
  if (namesake == &type) return;
  if (namesake) {
    throw EInvalidOperation(L"A class named " + std::wstring(type.GetName()) + L" already exists");
  }
  Registry().push_back(&type);
}

void UnregisterClass(const TClassInfo& type) { std::erase(Registry(), &type); }

const TClassInfo* FindClass(std::wstring_view name) {
  // The registry holds pointers, so the result points to a pointer, and is null when nothing
  // matches.
  const auto* const found = FindNamed(Registry(), name);
  return found ? *found : nullptr;
}

}  // namespace lumora::host
