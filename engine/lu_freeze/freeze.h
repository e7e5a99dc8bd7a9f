#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/lu_freeze/covers.h"
#include "host/ui/window_proc_hook.h"

namespace lumora {

/// One frozen control and its cover, which gets out of sight when the control loses its window,
/// unless the control stays in its parent and gets a new window there. The cover of a form also
/// keeps to it when it moves, and hides when it is shown or hidden.
class LU_API TFreezeItem : public TObject {
 public:
  /// `offset` is the cover's distance from the control's top-left corner.
  TFreezeItem(TControl& control, TOwned<TluLockControl> cover, TPoint offset);

  TControl* GetControl() const { return FControl; }
  TluLockControl* GetFreezeWindow() const { return FFreezeWindow.Get(); }

  /// Watches the control's messages: the cover hides when the control's window is destroyed, but
  /// not a child's that stays in its parent, and a form's cover also hides with the form and
  /// follows it when it moves.
  void HookControl();
  void UnHookControl() { FHook.reset(); }

 private:
  void NewWndProc(TMessage& message, const TWndMethod& next);
  bool StaysCovered() const;
  void HideCover();
  void FollowControl();

  TWeak<TControl> FControl;
  TOwned<TluLockControl> FFreezeWindow;
  TPoint FOffset;
  std::optional<TWindowProcHook> FHook;
};

/// The controls that are frozen now. A freeze ends with its cover, which goes with its control.
LU_API extern std::vector<std::unique_ptr<TFreezeItem>> FreezeList;

/// Takes a freeze out of the list and gives it to the caller; null if it is not there. Freeing it
/// frees its cover, which runs handlers, and those may use the list.
LU_API std::unique_ptr<TFreezeItem> ExtractFreezeItem(const TFreezeItem* item);

/// The freeze of `control`, or null.
LU_API TFreezeItem* FindFreezeItem(const TControl& control);

/// Covers `rect` of the control, in its window coordinates, with a window that shows `image`, and
/// gives that window's canvas. Gives null when the control is frozen already.
/// The cover is on the screen when it returns.
LU_API TCanvas* FreezeControlProc(TControl& control, const TRect& rect, TluBitmap* image);

/// Removes the control's cover, if it has one. With `show`, the control is first shown in front.
LU_API void UnFreezeControlProc(TControl& control, bool show);

}  // namespace lumora
