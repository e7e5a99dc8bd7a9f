#pragma once

#include "host/ui/custom_control.h"

namespace lumora::host {

/// A container that can grow scroll bars when its children do not fit.
///
/// Scrolling moves the children, so their Left and Top are always where they are seen. Form files
/// hold them where they would be unscrolled, which is where they were designed.
class LU_HOST_API TScrollingWinControl : public TCustomControl {
  LU_CLASS
 public:
  /// Whether scroll bars appear as needed. Turning it off scrolls back to the start.
  bool GetAutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool autoScroll);

  /// The point of the contents that is at the top-left corner of the client area.
  TPoint GetScrollPosition() const { return FScrollPosition; }
  /// Scrolls as near to `position` as the contents allow.
  void SetScrollPosition(TPoint position);
  /// Scrolls just far enough to show `control`, which may lie inside this one at any depth.
  void ScrollInView(const TControl& control);

  void ShowControl(TControl& child) override;

 protected:
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  TRect GetAlignArea() override;
  void AlignControls() override;
  void ChangeScale(int m, int d, bool isDpiChange) override;

 private:
  TSize MeasureContents();
  void UpdateScrollBars();
  void ShowNeededBars();
  int GetLineStep() const;
  int FollowBar(int bar, int request) const;
  bool FollowWheel(const TMessage& message);

  TSize FRange;  // The size of the contents; nothing while AutoScroll is off.
  TPoint FScrollPosition;
  bool FAutoScroll = false;
};

}  // namespace lumora::host
