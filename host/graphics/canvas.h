#pragma once

#include <span>
#include <string_view>

#include "host/core/weak.h"
#include "host/graphics/brush.h"
#include "host/graphics/font.h"
#include "host/graphics/pen.h"
#include "host/graphics/selection_slot.h"

namespace lumora::host {

class TGraphic;

/// Draws on a borrowed device context with a pen, a brush and a font.
///
/// It assumes nothing about the context's state, so others may save, restore and select around
/// it, and several canvases may share one context. Without a context it draws nothing.
class LU_HOST_API TCanvas : public TPersistent {
  LU_CLASS
 public:
  TCanvas();
  /// A canvas that is attached to `dc`.
  explicit TCanvas(HDC dc);
  ~TCanvas() override;

  TPen& GetPen() { return FPen; }
  TBrush& GetBrush() { return FBrush; }
  TFont& GetFont() { return FFont; }

  /// The device context, for direct drawing; null when there is none to be had. Every call puts
  /// the font, pen, brush, text colour and background in force anew: to override one of them,
  /// take the handle once and keep it.
  HDC GetHandle();
  /// Attaches a context, which stays the caller's, or with null detaches. The previous context
  /// is left with none of the canvas's objects selected.
  void SetHandle(HDC dc) noexcept;
  bool HandleAllocated() const { return FDC != nullptr; }
  /// The attached context as it is, without asking for one.
  HDC PeekHandle() const { return FDC; }

  /// While locked, the canvas's owner leaves its context attached. Locks nest.
  void Lock() { ++FLocks; }
  void Unlock();
  bool IsLocked() const { return FLocks > 0; }

  void MoveTo(int x, int y);
  /// Draws up to, but not including, the point.
  void LineTo(int x, int y);

  /// The shapes are outlined with the pen and filled with the brush.
  void Rectangle(const TRect& rect);
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(const TRect& rect);
  void Ellipse(int left, int top, int right, int bottom);
  void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
  void Polygon(std::span<const TPoint> points);

  void FillRect(const TRect& rect);
  /// Draws a one-pixel border with the brush.
  void FrameRect(const TRect& rect);
  /// Inverts a dotted border, so that a second call removes it.
  void DrawFocusRect(const TRect& rect);

  /// Text has the brush's colour behind it when the brush is solid.
  void TextOut(int x, int y, std::wstring_view text);
  /// Draws with the system's DT_ flags and gives the height; DT_CALCRECT only adjusts `rect`.
  int DrawText(std::wstring_view text, TRect& rect, UINT flags);
  /// Measuring works without a context too: it is then done for the screen.
  TSize TextExtent(std::wstring_view text);
  int TextWidth(std::wstring_view text) { return TextExtent(text).Width; }
  int TextHeight(std::wstring_view text) { return TextExtent(text).Height; }

  void Draw(int x, int y, const TGraphic& graphic);
  void StretchDraw(const TRect& rect, const TGraphic& graphic);
  /// Copies `sourceRect` of `source`, stretched to `rect`.
  void CopyRect(const TRect& rect, TCanvas& source, const TRect& sourceRect);

  /// clNone outside the area that can be drawn on.
  TColor GetPixel(int x, int y);
  void SetPixel(int x, int y, TColor color);

 protected:
  /// Called when a context is needed and none is attached; an override calls SetHandle.
  virtual void CreateHandle() {}
  /// Called last by everything that has drawn.
  virtual void Changed() {}

 private:
  HDC NeedHandle();
  void SelectFont();
  void SelectPen();
  void SelectBrush();
  template <class Drawing>
  void Paint(Drawing drawing);
  template <class Drawing>
  void PaintShape(Drawing drawing);

  TFont FFont;
  TPen FPen;
  TBrush FBrush;
  HDC FDC = nullptr;
  TSelectionSlot FFontSlot{OBJ_FONT, SYSTEM_FONT};
  TSelectionSlot FPenSlot{OBJ_PEN, BLACK_PEN};
  TSelectionSlot FBrushSlot{OBJ_BRUSH, WHITE_BRUSH};
  int FLocks = 0;
};

/// Keeps a canvas locked until the scope is left.
class [[nodiscard]] TCanvasLock : TImmovable {
 public:
  explicit TCanvasLock(TCanvas& canvas) : FCanvas(&canvas) { canvas.Lock(); }
  ~TCanvasLock() {
    if (FCanvas) FCanvas->Unlock();
  }

 private:
  TWeak<TCanvas> FCanvas;
};

}  // namespace lumora::host
