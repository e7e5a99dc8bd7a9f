#include "host/core/form_reader.h"

#include <vector>

#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/core/form_file/parser.h"
#include "host/core/property_reader.h"
#include "host/core/resources.h"
#include "host/core/text.h"

namespace lumora::host {
namespace {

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

const TClassInfo& RegisteredClass(const std::wstring& name) {
  if (const TClassInfo* const type = FindClass(name)) return *type;
  throw EReadError(Format(L"Class %s not found", name));
}

void CheckRootClass(const TComponent& root, const std::wstring& name) {
  for (const TClassInfo* type = &root.ClassType(); type; type = type->GetParent()) {
    if (SameText(type->GetName(), name)) return;
  }
  throw EReadError(L"A " + name + L" cannot be read into a " + std::wstring(root.ClassName()));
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

/// One reading of one file.
class TFormReader {
 public:
  TFormReader(TComponent& root, const TObjectNode& file)
      : FRootPin(root),
        FRoot(root),
        FFormerName(root.GetName()),
        FFile(file),
        FLine(file.Line),
        FProperties(root, FLine) {}

  void Read() {
    try {
      AtLine(FLine, [this] {
        ReadRoot();
        FProperties.ResolveReferences(FFile.Name);
        FinishLoading();
      });
    } catch (...) {
      Abandon();
      throw;
    }
  }

 private:
  struct TCreated {
    TWeak<TComponent> Component;
    std::size_t Line = 0;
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

  void ReadRoot() {
    CheckRootClass(FRoot, FFile.ClassName);
    Surviving(&FRoot).BeginLoading();
    if (!FFile.Name.empty()) FRoot.SetName(UniqueName(FRoot, FFile.Name));
    ReadState(FRoot, FFile, nullptr);
  }

  void ReadChild(TComponent& parent, const TObjectNode& node) {
    FLine = node.Line;
    TComponent* const childOwner = parent.GetChildOwner();
    TComponent& child =
        Surviving(CreateComponent(ClassNamed(node.ClassName), childOwner ? childOwner : &FRoot));
    const TPin pin(child);
    FCreated.push_back({&child, node.Line});
    child.BeginLoading();
    child.SetParentComponent(&Surviving(&parent));
    if (!node.Name.empty()) Surviving(&child).SetName(node.Name);
    BindField(child);
    ReadState(child, node, &parent);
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
    for (const TCreated& created : FCreated) CallLoaded(created.Component, created.Line);
    CallLoaded(&FRoot, FFile.Line);
  }

  void CallLoaded(TComponent* component, std::size_t line) {
    FLine = line;
    const TPin pin(Surviving(component));
    component->Loaded();
    Surviving(component);
  }

  void Abandon() noexcept {
    for (auto created = FCreated.rbegin(); created != FCreated.rend(); ++created) {
      if (created->Component) created->Component->Free();
    }
    FProperties.FreeCreatedItems();
    FProperties.RestoreRoot();
    ReportExceptions([this] { FRoot.SetName(FFormerName); });
    FRoot.CancelLoading();
  }

  TPin FRootPin;
  TComponent& FRoot;
  std::wstring FFormerName;
  const TObjectNode& FFile;
  std::size_t FLine;
  TPropertyReader FProperties;
  std::vector<TCreated> FCreated;
};

}  // namespace

void ReadComponent(TComponent& root, std::string_view text) {
  TFormReader(root, form_file::Parse(text)).Read();
}

void ReadComponentResource(TComponent& root, HMODULE module, std::wstring_view name) {
  const auto bytes = TResourceStream(module, name).GetMemory();
  ReadComponent(root, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

TComponent* CreateComponentFromText(std::string_view text, TComponent* owner) {
  const TObjectNode file = form_file::Parse(text);
  TOwned<TComponent> root;
  AtLine(file.Line, [&] {
    root = TOwned(&Surviving(CreateComponent(RegisteredClass(file.ClassName), owner)));
  });
  TFormReader(*root, file).Read();
  return root.Release();
}

}  // namespace lumora::host
