#pragma once

#include "engine/lu_bitmap/bitmap.h"
#include "host/ui/custom_control.h"

namespace lumora {

/// The window that covers a frozen control, as one of its siblings.
class LU_API TluLockControl : public TCustomControl {
  LU_CLASS
 public:
  /// What the cover shows; it stays the caller's.
  TluBitmap* GetFrozenImage() const { return FFrozenImage; }
  void SetFrozenImage(TluBitmap* image) { FFrozenImage = image; }

  /// Keeps the cover out of the form file of the control that owns it.
  bool HasParent() const override { return true; }

 protected:
  /// Ends the freeze that the cover belongs to.
  void BeforeDestruction() override;
  void Paint() override;
  void WMEraseBkgnd(TMessage& message) override;

 private:
  TWeak<TluBitmap> FFrozenImage;
};

/// The pop-up window that covers a frozen form. It never takes the focus.
class LU_API TluLockPopup : public TluLockControl {
  LU_CLASS
 protected:
  void CreateParams(TCreateParams& params) override;
  void WMMouseActivate(TMessage& message) override;
  void WMNCPaint(TMessage& message) override;
};

}  // namespace lumora
