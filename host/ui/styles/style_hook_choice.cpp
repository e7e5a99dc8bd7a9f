// Which style hook serves which class of controls.

#include "host/ui/standard/bit_btn.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/combo_box_ex.h"
#include "host/ui/standard/list_view.h"
#include "host/ui/standard/scroll_bar.h"
#include "host/ui/styles/button_style_hook.h"
#include "host/ui/styles/combo_style_hooks.h"
#include "host/ui/styles/list_view_style_hook.h"
#include "host/ui/styles/scroll_style_hooks.h"

namespace lumora::host {

std::unique_ptr<TStyleHook> TStyleHook::For(TWinControl& control) {
  if (Is<TScrollBar>(&control)) return std::make_unique<TScrollBarStyleHook>(control);
  if (Is<TCustomListView>(&control)) return std::make_unique<TListViewStyleHook>(control);
  if (Is<TCustomComboBox>(&control)) return std::make_unique<TComboBoxStyleHook>(control);
  if (Is<TCustomComboBoxEx>(&control)) return std::make_unique<TComboBoxExStyleHook>(control);
  if (Is<TButton>(&control) && !Is<TBitBtn>(&control)) {
    return std::make_unique<TButtonStyleHook>(control);
  }
  return std::make_unique<TScrollingStyleHook>(control);
}

}  // namespace lumora::host
