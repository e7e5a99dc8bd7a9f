#pragma once

#include "examples/gallery/page.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/paint_box.h"
#include "host/ui/standard/scroll_box.h"
#include "host/ui/standard/shape.h"
#include "host/ui/standard/speed_button.h"

namespace gallery {

/// Labels, shapes, a paint box with speed buttons, and a scroll box.
class TDrawnPage : public TPage {
  LU_CLASS
 private:
  void Tour(TTour& tour) override;

  void ShapeClick(TObject* sender);
  void ChartPaint(TObject* sender);
  void MoreClick(TObject* sender);
  void FewerClick(TObject* sender);
  void SetBars(int bars);

  TWeak<TShape> FCircle;
  TWeak<TPaintBox> FChart;
  TWeak<TSpeedButton> FMore;
  TWeak<TSpeedButton> FFewer;
  TWeak<TScrollBox> FPalette;
  int FBars = 8;
};

}  // namespace gallery
