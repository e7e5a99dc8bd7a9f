#pragma once

#include "host/ui/graphic_control.h"

namespace lumora::host {

LU_ENUM(TShapeType, stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle);

/// A figure that is outlined with a pen and filled with a brush.
class LU_HOST_API TShape : public TGraphicControl {
  LU_CLASS
 public:
  TShape();

  TBrush& GetBrush() { return FBrush; }
  TPen& GetPen() { return FPen; }
  /// A square or a circle lies in the middle of the control; the others fill it.
  TShapeType GetShape() const { return FShape; }
  void SetShape(TShapeType shape);

 protected:
  void Paint() override;
  void ChangeScale(int m, int d, bool isDpiChange) override;

 private:
  void ToolChanged(TObject* sender);
  TRect GetFigureRect() const;

  TBrush FBrush;
  TPen FPen;
  TShapeType FShape = stRectangle;
};

}  // namespace lumora::host
