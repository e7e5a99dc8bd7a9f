#include "engine/lu_grabclass/style_hooks.h"

namespace lumora {

TComboBoxStyle TGrabComboBoxStyleHook::GetStyle() const {
  if (const auto* const box = dynamic_cast<TCustomComboBox*>(&GetControl())) return box->GetStyle();
  TComboBoxStyle style = csDropDown;
  for (std::size_t i = 0; i < ComboBoxStyles.size(); ++i) {
    if ((ComboBoxStyles[i] & ~GetWindowStyle()) == 0) style = static_cast<TComboBoxStyle>(i);
  }
  return style;
}

}  // namespace lumora
