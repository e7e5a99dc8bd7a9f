/*
 * Gives a control's canvas a device context on demand and takes it back before it goes stale.
 * CreateHandle chooses between a window's context and a memory one and enters the canvas in
 * Holders; ReleaseContext undoes both. ReleaseAll does that for each canvas that is neither
 * painting nor locked. PaintInto instead puts the canvas on a borrowed context and restores the
 * previous handle afterwards.
 */
#include "host/ui/control_canvas.h"

#include <vector>

#include "host/ui/win_control.h"

namespace lumora::host {
namespace {

/// The canvases that hold a device context of their own.
std::vector<TControlCanvas*> Holders;

}  // namespace

TControlCanvas::~TControlCanvas() { ReleaseContext(); }

void TControlCanvas::PaintInto(HDC dc, const std::function<void()>& paint) {
  const TPin pin(FControl);
  const TScopedValue painting(FPainting, true);
  const TScopeGuard restore([this, previous = PeekHandle()] { SetHandle(previous); });
  SetHandle(dc);
  paint();
}

void TControlCanvas::ReleaseAll() noexcept {
  // Runs backwards because ReleaseContext erases the canvas from Holders, which shifts just the
  // entries already visited.
  for (std::size_t i = Holders.size(); i-- > 0;) {
    TControlCanvas& canvas = *Holders[i];
    if (!canvas.FPainting && !canvas.IsLocked()) canvas.ReleaseContext();
  }
}

void TControlCanvas::CreateHandle() {
  ReleaseContext();
  Holders.push_back(this);
  const auto* const own = dynamic_cast<const TWinControl*>(&FControl);
  const TWinControl* const window = own ? own : FControl.GetParent();
  if (!window || !window->HandleAllocated() || (!own && !FControl.IsDisplayed())) {
    // Nothing drawn shows, but text can still be measured.
    FNowhereDC = TMemoryDC(CreateCompatibleDC(nullptr));
    SetHandle(FNowhereDC.Get());
    return;
  }
  const HDC dc = FWindowDC.emplace(window->PeekHandle()).Get();
  if (!own) {
    // The context belongs to the parent's window here, so the origin moves to the control's corner
    // first; the clipping rectangle is then given in the control's own coordinates.
    MoveWindowOrg(dc, FControl.GetLeft(), FControl.GetTop());
    IntersectClipRect(dc, 0, 0, FControl.GetWidth(), FControl.GetHeight());
  }
  SetHandle(dc);
}

void TControlCanvas::ReleaseContext() noexcept {
  // The canvas lets go of the handle before the objects that own it are reset.
  SetHandle(nullptr);
  FWindowDC.reset();
  FNowhereDC.Reset();
  std::erase(Holders, this);
}

}  // namespace lumora::host
