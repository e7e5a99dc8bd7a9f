#include "host/core/form_writer.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "host/core/class_info.h"
#include "host/core/collection.h"
#include "host/core/form_file/printer.h"
#include "host/core/form_values.h"
#include "host/core/object_data.h"

namespace lumora::host {
namespace {

using namespace form_file;
using TAssignments = std::vector<TAssignment>;
using TLiteral = std::optional<TValue>;

const TIdentifier Nil{L"nil"};

/// The text of a value, by which two values are compared; empty for none.
std::string Printed(const TLiteral& value) { return value ? host::Printed(*value) : std::string(); }

bool IsClassMade(const TComponent& component) {
  return component.GetComponentState().Contains(csInherited);
}

/// Describes a root and what it holds. A component that its class makes (csInherited), and the
/// root itself when its class's form files made it, is compared with its twin in `model`, a form
/// of the root's class made afresh: its text holds what differs from that twin, which is what the
/// reader reads into. Any other component holds what differs from the defaults, as it is made anew.
class TFormWriter {
 public:
  TFormWriter(TComponent& root, const TFormWriter* model) : FRoot(root), FModel(model) {
    // A component of the same name would hide the root from the reader.
    const std::wstring& name = root.GetName();
    if (!name.empty() && !root.FindComponent(name)) FPaths[&root] = name;
    NameChildren(root);
    if (model) PairWithModel();
  }

  TObjectNode Describe(TComponent& component) const {
    TObjectNode node{component.GetName(), std::wstring(component.ClassName())};
    TComponent* const twin = TwinOf(component);
    if (twin) node.Kind = TObjectKind::Inherited;
    // An unnamed one is known by its place among what its owner's class makes.
    if (twin && twin->GetName().empty() && &component != &FRoot) {
      node.Order = component.GetClassPlace();
    }
    AddProperties(component, twin, {}, node.Properties);
    component.GetChildren([&](TComponent& child) { node.Children.push_back(Describe(child)); },
                          FRoot);
    return node;
  }

 private:
  /// Notes the paths under which the reader will find the components inside `parent`.
  void NameChildren(TComponent& parent) {
    const std::optional<std::wstring> prefix = PrefixWithin(parent.GetChildOwner());
    parent.GetChildren(
        [&](TComponent& child) {
          if (prefix && !child.GetName().empty()) FPaths[&child] = *prefix + child.GetName();
          NameChildren(child);
        },
        FRoot);
  }

  std::optional<std::wstring> PrefixWithin(const TComponent* owner) const {
    if (!owner || owner == &FRoot) return std::wstring();
    const auto path = FPaths.find(owner);
    return path == FPaths.end() ? std::nullopt : std::optional(path->second + L'.');
  }

  /// Pairs each component that the root's class made with the model's: a named one by its name,
  /// an unnamed one by its place among what the class made, and what each owns (a notebook's
  /// pages) with what its twin owns.
  void PairWithModel() {
    if (IsClassMade(FRoot)) FTwins[&FRoot] = &FModel->FRoot;
    PairOwned(FRoot, FModel->FRoot);
  }

  void PairOwned(const TComponent& owner, const TComponent& model) {
    for (TComponent* const component : owner.GetComponents()) {
      if (!IsClassMade(*component)) continue;
      const std::wstring& name = component->GetName();
      TComponent* const twin =
          name.empty() ? model.FindUnnamed(component->GetClassPlace()) : model.FindComponent(name);
      if (!twin || &twin->ClassType() != &component->ClassType()) FailOnTwinless(*component);
      FTwins[component] = twin;
      PairOwned(*component, *twin);
    }
  }

  [[noreturn]] void FailOnTwinless(const TComponent& component) const {
    const std::wstring type(component.ClassName());
    const std::wstring& name = component.GetName();
    const std::wstring what = name.empty() ? L"unnamed " + type + L" at place " +
                                                 std::to_wstring(component.GetClassPlace())
                                           : type + L" named " + name;
    throw EWriteError(std::wstring(FRoot.ClassName()) + L" makes no " + what +
                      L": the components that a form's class makes keep their names");
  }

  TComponent* TwinOf(const TComponent& component) const {
    const auto twin = FTwins.find(&component);
    return twin == FTwins.end() ? nullptr : twin->second;
  }

  /// Writes the properties of `object` that differ from those of `model`, or from the defaults
  /// when there is no model.
  void AddProperties(TPersistent& object, TPersistent* model, const std::wstring& prefix,
                     TAssignments& out) const {
    if (model && &model->ClassType() != &object.ClassType()) model = nullptr;
    for (const TProperty& property : object.ClassType().GetProperties()) {
      if (!(model ? Differs(property, object, *model) : property.NeedsStoring(object))) continue;
      const std::wstring path = prefix + std::wstring(property.Name);
      const TPropertyValue value = property.Get(object);
      if (property.Kind == TPropertyKind::SubObject) {
        auto* const modelPart = model ? std::get<TPersistent*>(property.Get(*model)) : nullptr;
        AddPart(*std::get<TPersistent*>(value), modelPart, path, out);
      } else if (TLiteral literal = LiteralFor(property, value)) {
        out.push_back({path, std::move(*literal)});
      }
    }
    AddData(object, model, prefix, out);
  }

  bool Differs(const TProperty& property, TPersistent& object, TPersistent& model) const {
    if (property.IsStored && !property.IsStored(object)) return false;
    if (property.Kind == TPropertyKind::SubObject) return true;
    if (!property.Set) return false;
    return Printed(LiteralFor(property, property.Get(object))) !=
           Printed(FModel->LiteralFor(property, property.Get(model)));
  }

  void AddPart(TPersistent& part, TPersistent* model, const std::wstring& path,
               TAssignments& out) const {
    if (auto* const collection = dynamic_cast<TCollection*>(&part)) {
      // The reader makes the items anew, so they differ from the defaults.
      TItems items = ItemsOf(*collection);
      auto* const modelCollection = dynamic_cast<TCollection*>(model);
      if (!modelCollection || Printed(items) != Printed(FModel->ItemsOf(*modelCollection))) {
        out.push_back({path, std::move(items)});
      }
    }
    AddProperties(part, model, path + L'.', out);
  }

  TItems ItemsOf(TCollection& collection) const {
    TItems items(collection.GetCount());
    for (int i = 0; i < std::ssize(items); ++i) {
      AddProperties(collection.GetItem(i), nullptr, {}, items[i].Properties);
    }
    return items;
  }

  void AddData(TPersistent& object, TPersistent* model, const std::wstring& prefix,
               TAssignments& out) const {
    const std::vector<TDatum> modelData = model ? DataOf(*model) : std::vector<TDatum>();
    for (TDatum& datum : DataOf(object)) {
      const auto twin = std::ranges::find(modelData, datum.Name, &TDatum::Name);
      // What a component of the class has and this one has not is written as empty: none.
      const bool differs =
          model ? twin == modelData.end() || Printed(datum.Value) != Printed(twin->Value)
                : datum.HasData;
      if (differs) out.push_back({prefix + datum.Name, std::move(datum.Value)});
    }
  }

  /// None for a value that the reader could not give back.
  TLiteral LiteralFor(const TProperty& property, const TPropertyValue& value) const {
    switch (property.Kind) {
      case TPropertyKind::Set: return WriteSet(property.Ordinal, std::get<std::int64_t>(value));
      case TPropertyKind::Float: return WriteFloat(property, std::get<double>(value));
      case TPropertyKind::String: return std::get<std::wstring>(value);
      case TPropertyKind::Reference: return PathOf(std::get<TPersistent*>(value));
      case TPropertyKind::Event: return HandlerOf(std::get<TEventBase>(value));
      default: return WriteOrdinal(property.Ordinal, std::get<std::int64_t>(value));
    }
  }

  TLiteral PathOf(const TPersistent* target) const {
    if (!target) return Nil;
    const auto path = FPaths.find(target);
    if (path == FPaths.end()) return std::nullopt;
    return TIdentifier{path->second};
  }

  TLiteral HandlerOf(const TEventBase& event) const {
    if (!event) return Nil;
    const std::wstring_view name = event.GetHandlerName();
    if (event.GetTarget() != &FRoot || !FRoot.ClassType().FindMethod(name)) return std::nullopt;
    return TIdentifier{std::wstring(name)};
  }

  TComponent& FRoot;
  const TFormWriter* FModel;
  std::map<const TPersistent*, std::wstring> FPaths;
  std::map<const TComponent*, TComponent*> FTwins;
};

bool HasClassMade(const TComponent& root) {
  return IsClassMade(root) || std::ranges::any_of(root.GetComponents(), [](const TComponent* c) {
           return IsClassMade(*c);
         });
}

}  // namespace

std::string WriteComponent(TComponent& root) {
  if (!HasClassMade(root)) return Print(TFormWriter(root, nullptr).Describe(root));
  const TOwned<TComponent> fresh(CreateComponent(root.ClassType(), nullptr));
  const TFormWriter model(*fresh, nullptr);
  return Print(TFormWriter(root, &model).Describe(root));
}

}  // namespace lumora::host
