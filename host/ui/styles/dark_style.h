#pragma once

#include "host/ui/styles/style_services.h"

namespace lumora::host {

/// The custom style: flat, in slate greys with a blue accent.
class TDarkStyle : public TCustomStyleServices {
 public:
  std::wstring_view GetName() const override { return L"Dark"; }
  bool GetEnabled() const override { return true; }
  TColor GetSystemColor(TColor color) const override;
  bool DrawElement(HDC dc, const TThemedElementDetails& details, const TRect& rect,
                   int ppi) const override;
};

}  // namespace lumora::host
