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
#include "host/core/reading_record.h"
#include "host/core/resources.h"
#include "host/core/text.h"

namespace lumora::host {
namespace {

using form_file::TObjectKind;
using form_file::TObjectNode;

/// Runs `action`, and gives whatever it raises the file and the line that `file` and `line` then
/// hold. A fault in another file, read meanwhile by a component of this one, keeps its own place.
template <class Action>
void AtPlace(const std::wstring& file, const std::size_t& line, Action&& action) {
  try {
    action();
  } catch (const EFormFileError&) {
    throw;
  } catch (const std::exception& error) {
    throw EFormFileError(file, line, FromUtf8(error.what()));
  } catch (...) {
    throw EFormFileError(file, line, L"Unknown exception");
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

/// What a message calls the form file of a class, where several are read as one.
std::wstring FileOfClass(std::wstring_view className) {
  return std::wstring(className) + L"'s form file";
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

/// One reading of files into one root, each file into what the ones before it have made. Whatever
/// it makes or first finds there is noted in FRecord, which gives it all back if the reading fails.
class TFormReader {
 public:
  /// `fileNames` are empty, or name each file in the messages of faults.
  TFormReader(TComponent& root, std::span<const TObjectNode> files,
              std::span<const std::wstring> fileNames = {})
      : FRootPin(root),
        FRoot(root),
        FFiles(files),
        FFileNames(fileNames),
        FLine(files.front().Line),
        FRecord(root),
        FProperties(root, FLine, FRecord) {}

  /// A reading ends in one way, whether it succeeds or fails: each component ends its loading. One
  /// that fails gives back first what was there before it.
  void Read() {
    try {
      AtPlace(FFileName, FLine, [this] {
        for (std::size_t file = 0; file < FFiles.size(); ++file) {
          EnterFile(file);
          ReadRoot(FFiles[file]);
          FProperties.ResolveReferences(FFiles[file].Name);
        }
        EndLoading(true);
      });
    } catch (...) {
      FRecord.GiveBack();
      EndLoading(false);
      throw;
    }
  }

 private:
  /// A component that the reading has marked as loading, and where it was first read.
  struct TLoading {
    TWeak<TComponent> Component;
    std::size_t File = 0;
    std::size_t Line = 0;
  };

  class TComponentReader final : public TReader {
   public:
    TComponentReader(TFormReader& form, TComponent& component, const TObjectNode& node,
                     TComponent* parent)
        : FForm(form), FComponent(component), FNode(node), FParent(parent) {}

    TComponent* GetParent() const override { return FParent; }
    bool IsInherited() const override { return FNode.Kind == TObjectKind::Inherited; }
    void ReadData() override { FForm.ReadData(FComponent, FNode); }

   private:
    TFormReader& FForm;
    TComponent& FComponent;
    const TObjectNode& FNode;
    TWeak<TComponent> FParent;
  };

  void EnterFile(std::size_t file) {
    FFile = file;
    FFileName = FFileNames.empty() ? std::wstring() : FFileNames[file];
  }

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
    FRecord.NoteMade(child);
    FLoading.push_back({&child, FFile, node.Line});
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
      FLoading.push_back({child, FFile, node.Line});
      FRecord.NoteFormer(*child);
    }
    return *child;
  }

  static TComponent* Unnamed(const TComponent& owner, const TObjectNode& node) {
    if (!node.Order) throw EReadError(L"An inherited component needs a name or a place");
    return std::in_range<int>(*node.Order) ? owner.FindUnnamed(static_cast<int>(*node.Order))
                                           : nullptr;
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

  /// Ends the loading of each component in the order in which they were first read, the root's
  /// last, but not of one that has ended it already: a Loaded that raises makes the reading fail.
  void EndLoading(bool succeeded) {
    const TLoading root{&FRoot, FFiles.size() - 1, FFiles.back().Line};
    for (; FEnded <= FLoading.size(); ++FEnded) {
      EndLoadingOf(FEnded < FLoading.size() ? FLoading[FEnded] : root, succeeded);
    }
  }

  void EndLoadingOf(const TLoading& loading, bool succeeded) {
    EnterFile(loading.File);
    FLine = loading.Line;
    if (!succeeded) {
      // What the reading made is gone by now.
      if (loading.Component) ReportExceptions([&] { loading.Component->EndLoading(false); });
      return;
    }
    TComponent& component = Surviving(loading.Component.Get());
    const TPin pin(component);
    component.EndLoading(true);
    Surviving(&component);
  }

  TPin FRootPin;
  TComponent& FRoot;
  std::span<const TObjectNode> FFiles;
  std::span<const std::wstring> FFileNames;
  std::size_t FFile = 0;
  std::wstring FFileName;
  std::size_t FLine;
  TReadingRecord FRecord;
  TPropertyReader FProperties;
  std::vector<TLoading> FLoading;
  /// How many of FLoading, and then the root, have ended their loading.
  std::size_t FEnded = 0;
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

namespace {

/// Marks what `owner` owns, and what that owns in turn, such as a notebook's pages.
void MarkAllInherited(const TComponent& owner) {
  for (TComponent* const component : owner.GetComponents()) {
    component->MarkInherited();
    MarkAllInherited(*component);
  }
}

}  // namespace

void ReadClassResources(TComponent& root, const TClassInfo& base, UINT codePage) {
  std::vector<TObjectNode> files;
  std::vector<std::wstring> fileNames;
  for (const TClassInfo* type = &root.ClassType(); type && type != &base;
       type = type->GetParent()) {
    const HMODULE module = ModuleOf(type);
    const std::wstring name(type->GetName());
    if (!FindResourceW(module, name.c_str(), RT_RCDATA)) continue;
    fileNames.insert(fileNames.begin(), FileOfClass(name));
    try {
      files.insert(files.begin(),
                   Parse(ResourceText(TResourceStream(module, name).GetMemory()), codePage));
    } catch (const EFormFileError& error) {
      throw EFormFileError(fileNames.front(), error.GetLine(), error.GetFault());
    }
  }
  if (!files.empty()) {
    TFormReader(root, files, fileNames).Read();
    root.MarkInherited();
  }
  MarkAllInherited(root);
}

TComponent* CreateComponentFromText(std::string_view text, TComponent* owner, UINT codePage) {
  const TObjectNode file = Parse(text, codePage);
  TOwned<TComponent> root;
  AtPlace({}, file.Line, [&] {
    root = TOwned(&Surviving(CreateComponent(RegisteredClass(file.ClassName), owner)));
  });
  TFormReader(*root, {&file, 1}).Read();
  return root.Release();
}

}  // namespace lumora::host
