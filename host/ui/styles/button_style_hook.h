/*
 * Replaces the system's painting of a push button while client styling is on, deriving the look
 * from the window.
 */
#pragma once

#include "host/ui/styles/style_hook.h"

namespace lumora::host {

/// Draws a push button.
class LU_HOST_API TButtonStyleHook : public TStyleHook {
 public:
  using TStyleHook::TStyleHook;

 protected:
  bool PaintsSurface() const override { return Styles(seClient); }
  void Paint(HDC dc) override;

 private:
  int GetThemeState() const;
};

}  // namespace lumora::host
