#pragma once

#include "host/ui/styles/style_hook.h"

namespace lumora::host {

/// Draws a scroll-bar control.
class LU_HOST_API TScrollBarStyleHook : public TStyleHook {
 public:
  using TStyleHook::TStyleHook;

 protected:
  void VertDrawScroll(HDC dc);
  void HorzDrawScroll(HDC dc);

  bool PaintsSurface() const override { return Styles(seClient); }
  void Paint(HDC dc) override;
};

/// Draws the border and the scroll bars of a window, in the coordinates of the whole window.
class LU_HOST_API TScrollingStyleHook : public TStyleHook {
 public:
  using TStyleHook::TStyleHook;

 protected:
  /// All zero for a bar that the window does not show.
  TRect VertScrollRect() const;
  TRect HorzScrollRect() const;
  void DrawVertScroll(HDC dc);
  void DrawHorzScroll(HDC dc);
  /// Draws the bars that the window shows, and the corner between them.
  void DrawScrollBars(HDC dc);

  bool PaintsFrame() const override;
  void PaintFrame(HDC dc) override;

 private:
  TRect GetInnerRect() const;
  void DrawBar(HDC dc, int bar, const TRect& area);
  void DrawBorder(HDC dc);
};

}  // namespace lumora::host
