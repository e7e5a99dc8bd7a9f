#include "host/ui/styles/style_manager.h"

#include <string>
#include <vector>

#include "host/core/exceptions.h"
#include "host/core/text.h"
#include "host/ui/form.h"
#include "host/ui/screen.h"
#include "host/ui/styles/dark_style.h"
#include "host/ui/styles/system_style.h"

namespace lumora::host {
namespace {

// Never destroyed: windows still get messages while the process shuts down.
const TCustomStyleServices* const SystemStyle = new TSystemStyle;
const TCustomStyleServices* const DarkStyle = new TDarkStyle;

const TCustomStyleServices* ActiveStyle = SystemStyle;

}  // namespace

const TCustomStyleServices& TStyleManager::GetSystemStyle() { return *SystemStyle; }

const TCustomStyleServices* TStyleManager::FindStyle(std::wstring_view name) {
  if (name.empty()) return nullptr;
  for (const TCustomStyleServices* const style : {SystemStyle, DarkStyle}) {
    if (SameText(name, style->GetName())) return style;
  }
  return nullptr;
}

bool TStyleManager::IsCustomStyleActive() { return ActiveStyle != SystemStyle; }

void TStyleManager::SetStyle(std::wstring_view name) {
  const TCustomStyleServices* const style = FindStyle(name);
  if (!style) throw EInvalidOperation(L"Style '" + std::wstring(name) + L"' not found");
  if (std::exchange(ActiveStyle, style) == style) return;
  for (TCustomForm* const form : Snapshot(Screen().GetForms())) {
    if (form) form->Perform(CM_STYLECHANGED);
  }
}

const TCustomStyleServices& StyleServices(const TControl* control) {
  for (; control; control = control->GetParent()) {
    if (const auto* const named = TStyleManager::FindStyle(control->GetStyleName())) return *named;
  }
  return *ActiveStyle;
}

bool DrawStyledElement(const TControl& control, TStyleElement element, HDC dc,
                       const TThemedElementDetails& details, const TRect& rect) {
  return control.IsElementStyled(element) &&
         StyleServices(&control).DrawElement(dc, details, rect, control.GetCurrentPPI());
}

}  // namespace lumora::host
