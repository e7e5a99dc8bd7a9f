#pragma once

#include "host/ui/styles/scroll_style_hooks.h"

namespace lumora::host {

/// Draws a list view's frame and header.
class LU_HOST_API TListViewStyleHook : public TScrollingStyleHook {
 public:
  using TScrollingStyleHook::TScrollingStyleHook;

 protected:
  /// The index -1 stands for the room beyond the last column.
  virtual void DrawHeaderSection(TCanvas& canvas, const TRect& rect, int index,
                                 std::wstring_view text, bool pressed);

  /// The header, or null.
  HWND GetSurface() const override;
  bool PaintsSurface() const override { return Styles(seBorder); }
  /// Draws the whole header, whose corner is the origin of `dc`.
  void Paint(HDC dc) override;
};

}  // namespace lumora::host
