#pragma once

#include <functional>
#include <optional>

#include "host/graphics/canvas.h"
#include "host/graphics/handles.h"

namespace lumora::host {

class TControl;

/// The canvas of a control, usable at any time. While the control paints, it draws where that
/// painting goes; otherwise on the screen, or nowhere when the control is not on the screen.
///
/// Its device context lasts until messages are pumped or any control moves, unless it is locked.
class LU_HOST_API TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl& control) : FControl(control) {}
  ~TControlCanvas() override;

  /// Runs `paint` with the canvas on `dc`.
  void PaintInto(HDC dc, const std::function<void()>& paint);

  /// Has every control's canvas give back its device context, unless it is in use.
  static void ReleaseAll() noexcept;

 protected:
  void CreateHandle() override;

 private:
  void ReleaseContext() noexcept;

  TControl& FControl;
  std::optional<TWindowDC> FWindowDC;
  TMemoryDC FNowhereDC;
  bool FPainting = false;
};

}  // namespace lumora::host
