#pragma once

#include <string_view>

#include "host/graphics/color.h"
#include "host/ui/control_types.h"
#include "host/ui/styles/themed_elements.h"

namespace lumora::host {

/// A look for controls: its colours, and how it draws their pieces.
class LU_HOST_API TCustomStyleServices : TImmovable {
 public:
  virtual ~TCustomStyleServices() = default;

  virtual std::wstring_view GetName() const = 0;
  /// Whether DrawElement draws; not so in the system's style while visual styles are off.
  virtual bool GetEnabled() const = 0;
  /// What the style has in place of a system colour; any other colour as it is.
  virtual TColor GetSystemColor(TColor color) const = 0;
  /// Draws a piece for a resolution of `ppi`; false, with nothing drawn, if the style lacks it.
  virtual bool DrawElement(HDC dc, const TThemedElementDetails& details, const TRect& rect,
                           int ppi = DefaultPPI) const = 0;

  static TThemedElementDetails GetElementDetails(TThemedEdit element);
  static TThemedElementDetails GetElementDetails(TThemedScrollBar element);
};

}  // namespace lumora::host
