/*
 * Holds the process-wide lists of palette entries, component editors and property editors.
 * Registration appends to them. Creating an editor searches the matching list from its newest
 * entry back, falls back to a built-in factory, and attaches the result to its target before
 * handing it out. UnregisterModule drops entries by the module in which their class or factory
 * lies.
 */
#include "host/design/design_registry.h"

#include <algorithm>

#include "host/core/exceptions.h"
#include "host/core/module.h"
#include "host/core/text.h"

namespace lumora::host {
namespace {

template <class Editor>
struct TEditorEntry {
  const TClassInfo* Class;
  /// Empty for a component editor.
  std::wstring PropertyName;
  TEditorFactory<Editor> Factory;
};

std::vector<TPaletteEntry> Palette;
std::vector<TEditorEntry<TComponentEditor>> ComponentEditors;
std::vector<TEditorEntry<TPropertyEditor>> PropertyEditors;

// The newest match wins, even over a closer class: an editor registered for a base class after one
// for its descendant serves both. Component editors have an empty name on both sides, so only the
// class decides for them.
template <class Editor>
std::unique_ptr<Editor> CreateEditor(const std::vector<TEditorEntry<Editor>>& entries,
                                     const TObject& object, std::wstring_view propertyName,
                                     TEditorFactory<Editor> fallback) {
  const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) {
    return object.ClassType().InheritsFrom(*entry.Class) &&
           SameText(entry.PropertyName, propertyName);
  });
  return found == entries.rend() ? fallback() : found->Factory();
}

TEditorFactory<TPropertyEditor> StandardEditor(TPropertyKind kind) {
  if (kind == TPropertyKind::String) return EditorOf<TStringProperty>;
  if (kind == TPropertyKind::Reference) return EditorOf<TComponentProperty>;
  return EditorOf<TPropertyEditor>;
}

}  // namespace

void RegisterComponents(std::wstring_view page, std::initializer_list<const TClassInfo*> classes) {
  for (const TClassInfo* const type : classes) {
    RegisterClass(*type);
    // A class registered again loses its old entry first, so it stands on the palette once, at the
    // end and under its latest page.
    std::erase_if(Palette, [type](const TPaletteEntry& entry) { return entry.Class == type; });
    Palette.push_back({std::wstring(page), type});
  }
}

void RegisterNoIcon(const TClassInfo& type) { RegisterComponents({}, {&type}); }

// This is the live list, not a copy, so a registration during a loop over it can invalidate the
// iterators.
const std::vector<TPaletteEntry>& GetPalette() { return Palette; }

void RegisterComponentEditor(const TClassInfo& type, TEditorFactory<TComponentEditor> factory) {
  ComponentEditors.push_back({&type, {}, factory});
}

void RegisterPropertyEditor(const TClassInfo& type, std::wstring_view propertyName,
                            TEditorFactory<TPropertyEditor> factory) {
  PropertyEditors.push_back({&type, std::wstring(propertyName), factory});
}

std::unique_ptr<TComponentEditor> CreateComponentEditor(IDesigner* designer,
                                                        TComponent& component) {
  auto editor = CreateEditor(ComponentEditors, component, {}, EditorOf<TComponentEditor>);
  editor->Attach(designer, component);
  return editor;
}

std::unique_ptr<TPropertyEditor> CreatePropertyEditor(IDesigner* designer,
                                                      const TProperty& property,
                                                      const std::vector<TPersistent*>& objects) {
  // The class of the first object picks the editor for the whole selection.
  const TPersistent& first = *objects[CheckedIndex(0, objects.size())];
  auto editor = CreateEditor(PropertyEditors, first, property.Name, StandardEditor(property.Kind));
  editor->Attach(designer, property, Snapshot(objects));
  return editor;
}

void UnregisterModule(HMODULE module) {
  const auto hasItsClass = [module](const auto& entry) { return ModuleOf(entry.Class) == module; };
  // Either tie is enough, since a module may register its own editor for a class of another
  // module. Left in the list, such a factory would point into unloaded code.
  const auto isItsEditor = [&](const auto& entry) {
    return hasItsClass(entry) || ModuleOf(reinterpret_cast<const void*>(entry.Factory)) == module;
  };
  // This loop must come before the erasing, because the palette is where it finds the classes to
  // unregister.
  for (const TPaletteEntry& entry : Palette) {
    if (hasItsClass(entry)) UnregisterClass(*entry.Class);
  }
  std::erase_if(Palette, hasItsClass);
  std::erase_if(ComponentEditors, isItsEditor);
  std::erase_if(PropertyEditors, isItsEditor);
}

int GetEditorCount() { return static_cast<int>(ComponentEditors.size() + PropertyEditors.size()); }

}  // namespace lumora::host
