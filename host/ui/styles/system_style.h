#pragma once

#include "host/ui/styles/style_services.h"

namespace lumora::host {

/// The look that the system gives to controls, drawn at the system's resolution.
class TSystemStyle : public TCustomStyleServices {
 public:
  std::wstring_view GetName() const override { return L"Windows"; }
  bool GetEnabled() const override;
  TColor GetSystemColor(TColor color) const override { return color; }
  bool DrawElement(HDC dc, const TThemedElementDetails& details, const TRect& rect,
                   int ppi) const override;
};

}  // namespace lumora::host
