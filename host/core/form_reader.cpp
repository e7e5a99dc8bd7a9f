#include "host/core/form_reader.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/core/form_file/parser.h"
#include "host/core/module.h"
#include "host/core/property_reader.h"
#include "host/core/resources.h"
#include "host/core/text.h"

namespace lumora::host {
namespace {

using form_file::TObjectKind;
using form_file::TObjectNode;

/// Runs `action`, and gives whatever it raises the line that `line` then holds. A fault in another
/// file, read meanwhile by a component of this one, keeps the line that it has in that file.
template <class Action>
void AtLine(const std::size_t& line, Action&& action) {
  try {
    action();
  } catch (const EFormFileError&) {
    throw;
  } catch (const std::exception& error) {
    throw EFormFileError(line, FromUtf8(error.what()));
  } catch (...) {
    throw EFormFileError(line, L"Unknown exception");
  }
}

/// The text of bytes in a code page.
std::wstring FromCodePage(std::string_view bytes, UINT codePage) {
  if (!std::in_range<int>(bytes.size())) throw EReadError(L"The string is too long");
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
  return text;
}

/// The tree of a file, whose strings are in `codePage` unless it is in UTF-8.
TObjectNode Parse(std::string_view text, UINT codePage) {
  if (codePage != CP_ACP && !IsValidCodePage(codePage)) {
    throw EConvertError(Format(L"Code page %d is not installed", static_cast<int>(codePage)));
  }
  return form_file::Parse(
      text, [codePage](std::string_view bytes) { return FromCodePage(bytes, codePage); });
}

/// The bytes of an RCDATA resource.
std::string_view ResourceText(const std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

const TClassInfo& RegisteredClass(const std::wstring& name) {
  if (const TClassInfo* const type = FindClass(name)) return *type;
  throw EReadError(Format(L"Class %s not found", name));
}

/// Raises EReadError unless the component is of the class named so, or descends from it.
void CheckClass(const TComponent& component, const std::wstring& name) {
  for (const TClassInfo* type = &component.ClassType(); type; type = type->GetParent()) {
    if (SameText(type->GetName(), name)) return;
  }
  throw EReadError(L"A " + name + L" cannot be read into a " + std::wstring(component.ClassName()));
}

/// Two forms from one file may have one owner.
std::wstring UniqueName(const TComponent& component, const std::wstring& wanted) {
  const TComponent* const owner = component.GetOwner();
  std::wstring name = wanted;
  for (int suffix = 1; owner; ++suffix) {
    const TComponent* const namesake = owner->FindComponent(name);
    if (!namesake || namesake == &component) break;
    name = wanted + Format(L"_%d", suffix);
  }
  return name;
}

/// One reading of files into one root, each file into what the ones before it have made.
class TFormReader {
 public:
  TFormReader(TComponent& root, std::span<const TObjectNode> files)
      : FRootPin(root),
        FRoot(root),
        FFormerName(root.GetName()),
        FFiles(files),
        FLine(files.front().Line),
        FProperties(root, FLine) {}

  void Read() {
    try {
      AtLine(FLine, [this] {
        for (const TObjectNode& file : FFiles) {
          ReadRoot(file);
          FProperties.ResolveReferences(file.Name);
        }
        FinishLoading();
      });
    } catch (...) {
      Abandon();
      throw;
    }
  }

 private:
  /// A component that the reading has marked as loading.
  struct TLoading {
    TWeak<TComponent> Component;
    std::size_t Line = 0;
    bool Created = false;
    /// Where a component that was there before lay.
    TWeak<TComponent> FormerParent;
  };

  class TComponentReader final : public TReader {
   public:
    TComponentReader(TFormReader& form, TComponent& component, const TObjectNode& node,
                     TComponent* parent)
        : FForm(form), FComponent(component), FNode(node), FParent(parent) {}

    TComponent* GetParent() const override { return FParent; }
    void ReadData() override { FForm.ReadData(FComponent, FNode); }

   private:
    TFormReader& FForm;
    TComponent& FComponent;
    const TObjectNode& FNode;
    TWeak<TComponent> FParent;
  };

  void ReadRoot(const TObjectNode& file) {
    FLine = file.Line;
    CheckClass(FRoot, file.ClassName);
    Surviving(&FRoot).BeginLoading();
    if (!file.Name.empty()) FRoot.SetName(UniqueName(FRoot, file.Name));
    ReadState(FRoot, file, nullptr);
  }

  void ReadChild(TComponent& parent, const TObjectNode& node) {
    FLine = node.Line;
    TComponent* const childOwner = parent.GetChildOwner();
    TComponent& owner = childOwner ? *childOwner : FRoot;
    TComponent& child =
        node.Kind == TObjectKind::Inherited ? Existing(owner, node) : Created(owner, node);
    const TPin pin(child);
    child.BeginLoading();
    child.SetParentComponent(&Surviving(&parent));
    if (node.Kind != TObjectKind::Inherited && !node.Name.empty()) {
      Surviving(&child).SetName(node.Name);
    }
    BindField(child);
    ReadState(child, node, &parent);
  }

  TComponent& Created(TComponent& owner, const TObjectNode& node) {
    TComponent& child = Surviving(CreateComponent(ClassNamed(node.ClassName), &owner));
    FLoading.push_back({&child, node.Line, true, nullptr});
    return child;
  }

  /// The component that an `inherited` object names, or that an unnamed one has at its place
  /// among the owner's components, which the reading then reads into.
  TComponent& Existing(const TComponent& owner, const TObjectNode& node) {
    TComponent* const child =
        node.Name.empty() ? Unnamed(owner, node) : owner.FindComponent(node.Name);
    if (!child) throw EReadError(Format(L"Inherited component %s not found", Title(node)));
    CheckClass(*child, node.ClassName);
    const bool noted = std::ranges::any_of(
        FLoading, [child](const TLoading& loading) { return loading.Component == child; });
    if (!noted) {
      FLoading.push_back({child, node.Line, false, child->GetParentComponent()});
      FProperties.KeepFormerValuesOf(*child);
    }
    return *child;
  }

  static TComponent* Unnamed(const TComponent& owner, const TObjectNode& node) {
    if (!node.Order) throw EReadError(L"An inherited component needs a name or a place");
    const std::vector<TComponent*>& components = owner.GetComponents();
    if (*node.Order < 0 || *node.Order >= std::ssize(components)) return nullptr;
    TComponent* const child = components[static_cast<std::size_t>(*node.Order)];
    return child->GetName().empty() ? child : nullptr;
  }

  static std::wstring Title(const TObjectNode& node) {
    if (!node.Name.empty()) return node.Name;
    return node.ClassName + L" [" + std::to_wstring(*node.Order) + L']';
  }

  void ReadState(TComponent& component, const TObjectNode& node, TComponent* parent) {
    TComponentReader reader(*this, component, node, parent);
    Surviving(&component).Read(reader);
    Surviving(&component);
  }

  void ReadData(TComponent& component, const TObjectNode& node) {
    FProperties.Read(component, node.Properties);
    for (const TObjectNode& child : node.Children) ReadChild(Surviving(&component), child);
    FLine = node.Line;
  }

  const TClassInfo& ClassNamed(const std::wstring& name) const {
    for (const TField& field : FRoot.ClassType().GetFields()) {
      const TClassInfo& type = field.Reference.ValueClass();
      if (SameText(type.GetName(), name)) return type;
    }
    return RegisteredClass(name);
  }

  void BindField(TComponent& component) {
    const TField* const field = FRoot.ClassType().FindField(component.GetName());
    if (field && component.GetOwner() == &FRoot) SetReference(FRoot, field->Reference, &component);
  }

  void FinishLoading() {
    for (const TLoading& loading : FLoading) CallLoaded(loading.Component, loading.Line);
    CallLoaded(&FRoot, FFiles.back().Line);
  }

  void CallLoaded(TComponent* component, std::size_t line) {
    FLine = line;
    const TPin pin(Surviving(component));
    component->Loaded();
    Surviving(component);
  }

  void Abandon() noexcept {
    // A control goes with its parent, so those that were there before leave the new ones first.
    for (const TLoading& loading : FLoading) {
      TComponent* const component = loading.Component;
      if (loading.Created || !component || !loading.FormerParent) continue;
      if (component->GetParentComponent() == loading.FormerParent) continue;
      ReportExceptions([&] { component->SetParentComponent(loading.FormerParent); });
    }
    for (auto loading = FLoading.rbegin(); loading != FLoading.rend(); ++loading) {
      if (loading->Component && loading->Created) loading->Component->Free();
    }
    FProperties.FreeCreatedItems();
    FProperties.RestoreFormerValues();
    for (const TLoading& loading : FLoading) {
      if (loading.Component) loading.Component->CancelLoading();
    }
    ReportExceptions([this] { FRoot.SetName(FFormerName); });
    FRoot.CancelLoading();
  }

  TPin FRootPin;
  TComponent& FRoot;
  std::wstring FFormerName;
  std::span<const TObjectNode> FFiles;
  std::size_t FLine;
  TPropertyReader FProperties;
  std::vector<TLoading> FLoading;
};

}  // namespace

void ReadComponent(TComponent& root, std::string_view text, UINT codePage) {
  const TObjectNode file = Parse(text, codePage);
  TFormReader(root, {&file, 1}).Read();
}

void ReadComponentResource(TComponent& root, HMODULE module, std::wstring_view name,
                           UINT codePage) {
  ReadComponent(root, ResourceText(TResourceStream(module, name).GetMemory()), codePage);
}

void ReadClassResources(TComponent& root, const TClassInfo& base, UINT codePage) {
  std::vector<TObjectNode> files;
  for (const TClassInfo* type = &root.ClassType(); type && type != &base;
       type = type->GetParent()) {
    const HMODULE module = ModuleOf(type);
    const std::wstring name(type->GetName());
    if (!FindResourceW(module, name.c_str(), RT_RCDATA)) continue;
    files.insert(files.begin(),
                 Parse(ResourceText(TResourceStream(module, name).GetMemory()), codePage));
  }
  if (!files.empty()) {
    TFormReader(root, files).Read();
    root.MarkInherited();
  }
  for (TComponent* const component : root.GetComponents()) component->MarkInherited();
}

TComponent* CreateComponentFromText(std::string_view text, TComponent* owner, UINT codePage) {
  const TObjectNode file = Parse(text, codePage);
  TOwned<TComponent> root;
  AtLine(file.Line, [&] {
    root = TOwned(&Surviving(CreateComponent(RegisteredClass(file.ClassName), owner)));
  });
  TFormReader(*root, {&file, 1}).Read();
  return root.Release();
}

}  // namespace lumora::host
