#pragma once

// What packages tell a designer: their components, and the editors for them.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/core/class_info.h"
#include "host/core/win32.h"
#include "host/design/component_editor.h"
#include "host/design/property_editor.h"

namespace lumora::host {

template <class Editor>
using TEditorFactory = std::unique_ptr<Editor> (*)();

/// The factory of an editor class, as in `RegisterComponentEditor(type, EditorOf<TMyEditor>)`.
template <class Editor>
auto EditorOf() {
  if constexpr (std::derived_from<Editor, TPropertyEditor>) {
    return std::unique_ptr<TPropertyEditor>(std::make_unique<Editor>());
  } else {
    return std::unique_ptr<TComponentEditor>(std::make_unique<Editor>());
  }
}

/// A component class that a designer can make; one without a page has no icon on the palette.
struct TPaletteEntry {
  std::wstring Page;
  const TClassInfo* Class = nullptr;
};

/// Registers the classes, and appends them to a page of the palette.
LU_HOST_API void RegisterComponents(std::wstring_view page,
                                    std::initializer_list<const TClassInfo*> classes);
LU_HOST_API void RegisterNoIcon(const TClassInfo& type);
/// In the order of registration.
LU_HOST_API const std::vector<TPaletteEntry>& GetPalette();

/// Editors serve a class and its descendants; the last one registered goes first.
LU_HOST_API void RegisterComponentEditor(const TClassInfo& type,
                                         TEditorFactory<TComponentEditor> factory);
LU_HOST_API void RegisterPropertyEditor(const TClassInfo& type, std::wstring_view propertyName,
                                        TEditorFactory<TPropertyEditor> factory);

/// The registered editor, or else the host's own. `objects` must not be empty.
LU_HOST_API std::unique_ptr<TComponentEditor> CreateComponentEditor(IDesigner* designer,
                                                                    TComponent& component);
LU_HOST_API std::unique_ptr<TPropertyEditor> CreatePropertyEditor(
    IDesigner* designer, const TProperty& property, const std::vector<TPersistent*>& objects);

/// Undoes all of these registrations that a module has made; it must do so before it is unloaded.
LU_HOST_API void UnregisterModule(HMODULE module);
/// The number of editors that are registered.
LU_HOST_API int GetEditorCount();

}  // namespace lumora::host
