#include "host/graphics/canvas.h"

#include <vector>

#include "host/core/class_info.h"
#include "host/graphics/graphic.h"
#include "host/graphics/stretch.h"

namespace lumora::host {
namespace {

int LengthOf(std::wstring_view text) { return static_cast<int>(text.size()); }

/// The system wants an address even for no characters.
const wchar_t* CharsOf(std::wstring_view text) { return text.empty() ? L"" : text.data(); }

/// Runs `measure` on the canvas's context, or else on the screen's with the canvas's font.
template <class Measure>
auto WithTextContext(TCanvas& canvas, Measure measure) {
  if (HDC dc = canvas.GetHandle()) return measure(dc);
  const TMemoryDC screen(CreateCompatibleDC(nullptr));
  const TSelectedObject font(screen.Get(), canvas.GetFont().GetHandle());
  return measure(screen.Get());
}

}  // namespace

const TClassInfo& TCanvas::Class() {
  static const auto info = DescribeClass<TCanvas, TPersistent>(L"TCanvas");
  return info;
}

TCanvas::TCanvas() = default;

TCanvas::TCanvas(HDC dc) { SetHandle(dc); }

TCanvas::~TCanvas() = default;

HDC TCanvas::GetHandle() {
  if (!NeedHandle()) return nullptr;
  SelectFont();
  SelectPen();
  SelectBrush();
  return FDC;
}

void TCanvas::SetHandle(HDC dc) noexcept {
  if (dc == FDC) return;
  FDC = dc;
  for (TSelectionSlot* const slot : {&FFontSlot, &FPenSlot, &FBrushSlot}) slot->Attach(dc);
}

void TCanvas::Unlock() {
  if (FLocks > 0) --FLocks;
}

HDC TCanvas::NeedHandle() {
  if (!FDC) CreateHandle();
  return FDC;
}

void TCanvas::SelectFont() {
  FFontSlot.Select(FFont.ShareHandle());
  SetTextColor(FDC, ColorToRGB(FFont.GetColor()));
}

// The usual pen and brush are stock objects that take their colour from the context, so that a
// gradient of many colours makes no object at all.
void TCanvas::SelectPen() {
  if (FPen.GetStyle() == psClear) {
    FPenSlot.SelectStock(NULL_PEN);
  } else if (FPen.GetStyle() == psSolid && FPen.GetWidth() <= 1) {
    FPenSlot.SelectStock(DC_PEN);
    SetDCPenColor(FDC, ColorToRGB(FPen.GetColor()));
  } else {
    FPenSlot.Select(FPen.ShareHandle());
  }
}

void TCanvas::SelectBrush() {
  const COLORREF color = ColorToRGB(FBrush.GetColor());
  const bool solid = FBrush.GetStyle() == bsSolid;
  if (solid) {
    FBrushSlot.SelectStock(DC_BRUSH);
    SetDCBrushColor(FDC, color);
  } else if (FBrush.GetStyle() == bsClear) {
    FBrushSlot.SelectStock(NULL_BRUSH);
  } else {
    FBrushSlot.Select(FBrush.ShareHandle());
  }
  SetBkColor(FDC, color);
  SetBkMode(FDC, solid ? OPAQUE : TRANSPARENT);
}

template <class Drawing>
void TCanvas::Paint(Drawing drawing) {
  if (!NeedHandle()) return;
  drawing();
  Changed();
}

template <class Drawing>
void TCanvas::PaintShape(Drawing drawing) {
  Paint([&] {
    SelectPen();
    SelectBrush();
    drawing();
  });
}

void TCanvas::MoveTo(int x, int y) {
  if (NeedHandle()) MoveToEx(FDC, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  PaintShape([&] { ::LineTo(FDC, x, y); });
}

void TCanvas::Rectangle(const TRect& rect) {
  Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  PaintShape([&] { ::Rectangle(FDC, left, top, right, bottom); });
}

void TCanvas::Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  PaintShape([&] { ::Ellipse(FDC, left, top, right, bottom); });
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
  PaintShape([&] {
    ::RoundRect(FDC, rect.Left, rect.Top, rect.Right, rect.Bottom, cornerWidth, cornerHeight);
  });
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  std::vector<POINT> corners;
  corners.reserve(points.size());
  for (const TPoint point : points) corners.push_back(ToSystem(point));
  PaintShape([&] { ::Polygon(FDC, corners.data(), static_cast<int>(corners.size())); });
}

void TCanvas::FillRect(const TRect& rect) {
  Paint([&] {
    SelectBrush();
    PatBlt(FDC, rect.Left, rect.Top, rect.Width(), rect.Height(), PATCOPY);
  });
}

void TCanvas::FrameRect(const TRect& rect) {
  Paint([&] {
    SelectBrush();
    const RECT frame = ToSystem(rect);
    ::FrameRect(FDC, &frame, static_cast<HBRUSH>(GetCurrentObject(FDC, OBJ_BRUSH)));
  });
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  Paint([&] {
    const RECT frame = ToSystem(rect);
    ::DrawFocusRect(GetHandle(), &frame);
  });
}

void TCanvas::TextOut(int x, int y, std::wstring_view text) {
  Paint([&] { TextOutW(GetHandle(), x, y, CharsOf(text), LengthOf(text)); });
}

int TCanvas::DrawText(std::wstring_view text, TRect& rect, UINT flags) {
  RECT area = ToSystem(rect);
  const int height = WithTextContext(*this, [&](HDC dc) {
    // The text is the caller's, and read-only.
    return DrawTextW(dc, CharsOf(text), LengthOf(text), &area, flags & ~UINT{DT_MODIFYSTRING});
  });
  rect = FromSystem(area);
  if (FDC && (flags & DT_CALCRECT) == 0) Changed();
  return height;
}

TSize TCanvas::TextExtent(std::wstring_view text) {
  return WithTextContext(*this, [&](HDC dc) {
    SIZE size{};
    GetTextExtentPoint32W(dc, CharsOf(text), LengthOf(text), &size);
    return TSize{size.cx, size.cy};
  });
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  StretchDraw(Bounds(x, y, graphic.GetWidth(), graphic.GetHeight()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
  if (graphic.IsEmpty() || !NeedHandle()) return;
  // A graphic that draws through the canvas reports changes, whose handler may free it.
  const TWeak self(this);
  graphic.Draw(*this, rect);
  if (self) Changed();
}

void TCanvas::CopyRect(const TRect& rect, TCanvas& source, const TRect& sourceRect) {
  if (!source.NeedHandle()) return;
  Paint([&] { StretchPixels(FDC, rect, source.FDC, sourceRect); });
}

TColor TCanvas::GetPixel(int x, int y) {
  const COLORREF color = NeedHandle() ? ::GetPixel(FDC, x, y) : CLR_INVALID;
  return color == CLR_INVALID ? clNone : static_cast<TColor>(color);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  Paint([&] { SetPixelV(FDC, x, y, ColorToRGB(color)); });
}

}  // namespace lumora::host
