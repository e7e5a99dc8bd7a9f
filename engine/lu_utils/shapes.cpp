#include "engine/lu_utils/shapes.h"

#include "host/graphics/handles.h"

namespace lumora {
namespace {

void UsePen(TCanvas& canvas, TColor color) {
  canvas.GetPen().SetStyle(psSolid);
  canvas.GetPen().SetColor(color);
}

void UseBrush(TCanvas& canvas, TColor color) {
  canvas.GetBrush().SetStyle(bsSolid);
  canvas.GetBrush().SetColor(color);
}

void UseOutline(TCanvas& canvas, TColor color) {
  canvas.GetBrush().SetStyle(bsClear);
  UsePen(canvas, color);
}

}  // namespace

void MoveTo(TCanvas& canvas, int x, int y) { canvas.MoveTo(x, y); }

void LineTo(TCanvas& canvas, int x, int y, TColor color) {
  UsePen(canvas, color);
  canvas.LineTo(x, y);
}

void DrawEdge(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight) {
  canvas.GetBrush().SetStyle(bsClear);
  canvas.MoveTo(rect.Left, rect.Bottom - 2);
  LineTo(canvas, rect.Left, rect.Top, topLeft);
  LineTo(canvas, rect.Right - 1, rect.Top, topLeft);
  LineTo(canvas, rect.Right - 1, rect.Bottom - 1, bottomRight);
  LineTo(canvas, rect.Left - 1, rect.Bottom - 1, bottomRight);
}

void DrawEdge(TCanvas& canvas, int left, int top, int right, int bottom, TColor topLeft,
              TColor bottomRight) {
  DrawEdge(canvas, {left, top, right, bottom}, topLeft, bottomRight);
}

void DrawRect(TCanvas& canvas, const TRect& rect, TColor color) {
  UseOutline(canvas, color);
  canvas.Rectangle(rect);
}

void DrawRect(TCanvas& canvas, int left, int top, int right, int bottom, TColor color) {
  DrawRect(canvas, {left, top, right, bottom}, color);
}

void DrawFocusRect(TCanvas& canvas, const TRect& rect, TColor color) {
  UseBrush(canvas, color);
  canvas.DrawFocusRect(rect);
}

void FillRect(TCanvas& canvas, const TRect& rect, TColor color) {
  UseBrush(canvas, color);
  canvas.FillRect(rect);
}

void FillRect(TCanvas& canvas, int left, int top, int right, int bottom, TColor color) {
  FillRect(canvas, {left, top, right, bottom}, color);
}

void FillRect(HDC dc, int left, int top, int right, int bottom, TColor color) {
  const TSavedDC saved(dc);
  TCanvas canvas(dc);
  FillRect(canvas, left, top, right, bottom, color);
}

void FillEllipse(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.GetPen().SetStyle(psClear);
  UseBrush(canvas, color);
  canvas.Ellipse(rect);
}

void FillEllipse(TCanvas& canvas, int left, int top, int right, int bottom, TColor color) {
  FillEllipse(canvas, {left, top, right, bottom}, color);
}

void DrawRoundRect(TCanvas& canvas, const TRect& rect, int radius, TColor color) {
  UseOutline(canvas, color);
  canvas.RoundRect(rect, radius, radius);
}

void FillRoundRect(TCanvas& canvas, const TRect& rect, int radius, TColor color) {
  UseBrush(canvas, color);
  canvas.GetPen().SetColor(color);
  canvas.RoundRect(rect, radius, radius);
}

void DrawPolygon(TCanvas& canvas, std::span<const TPoint> points, TColor color) {
  UseOutline(canvas, color);
  canvas.Polygon(points);
}

void FillPolygon(TCanvas& canvas, std::span<const TPoint> points, TColor color) {
  UseBrush(canvas, color);
  UsePen(canvas, color);
  canvas.Polygon(points);
}

}  // namespace lumora
