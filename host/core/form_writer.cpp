#include "host/core/form_writer.h"

#include <map>
#include <optional>
#include <utility>

#include "host/core/class_info.h"
#include "host/core/collection.h"
#include "host/core/form_file/printer.h"
#include "host/core/form_values.h"

namespace lumora::host {
namespace {

using namespace form_file;
using TAssignments = std::vector<TAssignment>;

/// Writes the data that an object defines beside its published properties.
class TDataWriter final : public TFiler {
 public:
  TDataWriter(const std::wstring& prefix, TAssignments& out) : FPrefix(prefix), FOut(out) {}

  void DefineInteger(const TStoredData<int>& data) override { Write(data); }
  void DefineStrings(const TStoredData<TLines>& data) override { Write(data); }
  void DefineIntegers(const TStoredData<std::vector<int>>& data) override { Write(data); }
  void DefineBinary(const TStoredData<TBytes>& data) override { Write(data); }

 private:
  template <class T>
  void Write(const TStoredData<T>& data) {
    if (data.HasData)
      FOut.push_back({FPrefix + std::wstring(data.Name), DataLiteral(data.Write())});
  }

  const std::wstring& FPrefix;
  TAssignments& FOut;
};

class TFormWriter {
 public:
  explicit TFormWriter(TComponent& root) : FRoot(root) {
    // A component of the same name would hide the root from the reader.
    const std::wstring& name = root.GetName();
    if (!name.empty() && !root.FindComponent(name)) FPaths[&root] = name;
    NameChildren(root);
  }

  TObjectNode Describe(TComponent& component) const {
    TObjectNode node{component.GetName(), std::wstring(component.ClassName())};
    AddProperties(component, {}, node.Properties);
    component.GetChildren(
        [&](TComponent& child) {
          node.Children.push_back(Describe(child));
          if (IsInherited(child)) node.Children.back().Kind = TObjectKind::Inherited;
        },
        FRoot);
    return node;
  }

 private:
  /// A component that every instance of its owner's class has is read into, not made.
  static bool IsInherited(const TComponent& child) {
    return child.GetComponentState().Contains(csInherited) && !child.GetName().empty();
  }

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

  void AddProperties(TPersistent& object, const std::wstring& prefix, TAssignments& out) const {
    for (const TProperty& property : object.ClassType().GetProperties()) {
      if (!property.NeedsStoring(object)) continue;
      const std::wstring path = prefix + std::wstring(property.Name);
      const TPropertyValue value = property.Get(object);
      if (property.Kind == TPropertyKind::SubObject) {
        AddPart(*std::get<TPersistent*>(value), path, out);
      } else if (std::optional<TValue> literal = LiteralFor(property, value)) {
        out.push_back({path, std::move(*literal)});
      }
    }
    TDataWriter data(prefix, out);
    object.DefineProperties(data);
  }

  void AddPart(TPersistent& part, const std::wstring& path, TAssignments& out) const {
    if (const auto* const collection = dynamic_cast<TCollection*>(&part)) {
      TItems items(collection->GetCount());
      for (int i = 0; i < std::ssize(items); ++i) {
        AddProperties(collection->GetItem(i), {}, items[i].Properties);
      }
      out.push_back({path, std::move(items)});
    }
    AddProperties(part, path + L'.', out);
  }

  std::optional<TValue> LiteralFor(const TProperty& property, const TPropertyValue& value) const {
    switch (property.Kind) {
      case TPropertyKind::Set: return WriteSet(property.Ordinal, std::get<std::int64_t>(value));
      case TPropertyKind::Float: return WriteFloat(property, std::get<double>(value));
      case TPropertyKind::String: return std::get<std::wstring>(value);
      case TPropertyKind::Reference: return PathOf(std::get<TPersistent*>(value));
      case TPropertyKind::Event: return HandlerOf(std::get<TEventBase>(value));
      default: return WriteOrdinal(property.Ordinal, std::get<std::int64_t>(value));
    }
  }

  std::optional<TValue> PathOf(const TPersistent* target) const {
    const auto path = FPaths.find(target);
    if (path == FPaths.end()) return std::nullopt;
    return TIdentifier{path->second};
  }

  std::optional<TValue> HandlerOf(const TEventBase& event) const {
    const std::wstring_view name = event.GetHandlerName();
    if (event.GetTarget() != &FRoot || !FRoot.ClassType().FindMethod(name)) return std::nullopt;
    return TIdentifier{std::wstring(name)};
  }

  TComponent& FRoot;
  std::map<const TPersistent*, std::wstring> FPaths;
};

}  // namespace

std::string WriteComponent(TComponent& root) { return Print(TFormWriter(root).Describe(root)); }

}  // namespace lumora::host
