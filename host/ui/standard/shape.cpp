#include "host/ui/standard/shape.h"

#include <algorithm>

#include "host/core/class_info.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TShape::Class() {
  static const auto info = DescribeClass<TShape, TGraphicControl>(
      L"TShape", {
                     SubObject(L"Brush", &TShape::GetBrush),
                     SubObject(L"Pen", &TShape::GetPen),
                     Property(L"Shape", &TShape::GetShape, &TShape::SetShape).Default(stRectangle),
                     UsualProperties,
                     UsualMouseEvents,
                     UsualDragProperties,
                 });
  return info;
}

TShape::TShape() {
  FControlStyle.Include(csReplicatable);
  FBrush.OnChange = FPen.OnChange = {this, &TShape::ToolChanged};
  SetSize(65, 65);
}

void TShape::SetShape(TShapeType shape) {
  if (std::exchange(FShape, shape) != shape) Invalidate();
}

void TShape::ToolChanged(TObject* /*sender*/) { Invalidate(); }

TRect TShape::GetFigureRect() const {
  TRect rect = GetClientRect();
  if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
    const int side = std::min(GetWidth(), GetHeight());
    rect = Bounds((GetWidth() - side) / 2, (GetHeight() - side) / 2, side, side);
  }
  // Without an outline the system leaves out the last column and row.
  if (FPen.GetStyle() == psClear) return {rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1};
  if (FPen.GetStyle() == psInsideFrame) return rect;
  // Any other wide pen straddles the edge.
  const int before = FPen.GetWidth() / 2;
  const int after = std::max(0, FPen.GetWidth() - 1) / 2;
  return {rect.Left + before, rect.Top + before, rect.Right - after, rect.Bottom - after};
}

void TShape::Paint() {
  TCanvas& canvas = GetCanvas();
  canvas.GetBrush().Assign(FBrush);
  canvas.GetPen().Assign(FPen);
  const TRect rect = GetFigureRect();
  const int corner = std::min(rect.Width(), rect.Height()) / 4;
  switch (FShape) {
    case stRectangle:
    case stSquare: return canvas.Rectangle(rect);
    case stRoundRect:
    case stRoundSquare: return canvas.RoundRect(rect, corner, corner);
    case stEllipse:
    case stCircle: return canvas.Ellipse(rect);
  }
}

void TShape::ChangeScale(int m, int d, bool isDpiChange) {
  FPen.SetWidth(Scaled(FPen.GetWidth(), m, d));
  TGraphicControl::ChangeScale(m, d, isDpiChange);
}

}  // namespace lumora::host
