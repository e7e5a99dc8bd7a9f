#include "host/ui/styles/system_style.h"

#include <vsstyle.h>

#include "host/ui/theme.h"

namespace lumora::host {
namespace {

const wchar_t* ThemeClass(TThemedElement element) {
  switch (element) {
    case teComboBox: return VSCLASS_COMBOBOX;
    case teEdit: return VSCLASS_EDIT;
    case teHeader: return VSCLASS_HEADER;
    case teScrollBar: return VSCLASS_SCROLLBAR;
    default: return VSCLASS_BUTTON;
  }
}

}  // namespace

bool TSystemStyle::GetEnabled() const { return TTheme::IsActive(); }

bool TSystemStyle::DrawElement(HDC dc, const TThemedElementDetails& details, const TRect& rect,
                               int /*ppi*/) const {
  return TTheme(ThemeClass(details.Element)).DrawBackground(dc, details.Part, details.State, rect);
}

}  // namespace lumora::host
