#include "host/ui/theme.h"

#include <uxtheme.h>

namespace lumora::host {

void TTheme::TClose::operator()(HANDLE theme) const { CloseThemeData(theme); }

TTheme::TTheme(const wchar_t* className) : FTheme(OpenThemeData(nullptr, className)) {}

bool TTheme::IsActive() { return IsThemeActive() && IsAppThemed(); }

bool TTheme::DrawBackground(HDC dc, int part, int state, const TRect& rect) const {
  const RECT area = ToSystem(rect);
  return FTheme && SUCCEEDED(DrawThemeBackground(FTheme.Get(), dc, part, state, &area, nullptr));
}

}  // namespace lumora::host
