#include "host/ui/standard/captions.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "host/graphics/bitmap.h"
#include "host/graphics/handles.h"

namespace lumora::host {

UINT AlignmentFlags(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return DT_RIGHT;
    case taCenter: return DT_CENTER;
    default: return DT_LEFT;
  }
}

UINT LabelFlags(const TControl& label, TAlignment alignment, bool wordWrap, bool showAccelChar) {
  return label.DrawTextBiDiModeFlags(AlignmentFlags(alignment) | DT_EXPANDTABS |
                                     (wordWrap ? DT_WORDBREAK : 0) |
                                     (showAccelChar ? 0 : DT_NOPREFIX));
}

namespace {

/// How far right of `measured`, where DrawText puts `text`, its pixels reach. The last glyph may
/// draw past its advance, as a final "t" in Arial does, and smoothing may add a column. Only a
/// strip right of `measured` as wide as a line is tall is drawn, in bands of rows, so that a huge
/// caption needs no huge bitmap.
int InkBeyond(const TFont& font, std::wstring_view text, const TRect& measured, UINT flags) {
  constexpr int Band = 256;
  const TSize size = measured.Size();
  TBitmap ink(1, 1, pf32bit);
  TCanvas& canvas = ink.GetCanvas();
  canvas.GetFont().Assign(font);
  const int margin = std::min(size.Height, canvas.TextHeight(L"Wg"));
  ink.SetSize(margin, std::min(size.Height, Band));
  int beyond = 0;
  for (int top = 0; top < size.Height && beyond < margin; top += Band) {
    canvas.GetBrush().SetColor(clWhite);
    canvas.FillRect({0, 0, ink.GetWidth(), ink.GetHeight()});
    canvas.GetFont().SetColor(clBlack);
    canvas.GetBrush().SetStyle(bsClear);
    TRect rect{-size.Width, -top, 0, size.Height - top};
    canvas.DrawText(text, rect, flags | DT_NOCLIP);
    for (int y = 0; y < std::min(Band, size.Height - top); ++y) {
      const auto* const row = reinterpret_cast<const std::uint32_t*>(ink.GetScanLine(y));
      for (int x = beyond; x < margin; ++x) {
        if ((row[x] & 0xFFFFFF) != 0xFFFFFF) beyond = x + 1;
      }
    }
  }
  return beyond;
}

}  // namespace

TSize MeasureCaption(const TControl& control, std::wstring_view text, UINT flags) {
  std::wstring measured(text);
  if (text.empty() || (text == L"&" && (flags & DT_NOPREFIX) == 0)) measured += L' ';
  const TWindowDC screen;
  TCanvas canvas(screen.Get());
  canvas.GetFont().Assign(control.GetFont());
  TRect rect = control.GetClientRect();
  canvas.DrawText(measured, rect, flags | DT_CALCRECT);
  if (rect.IsEmpty()) return rect.Size();
  return {rect.Width() + InkBeyond(control.GetFont(), measured, rect, flags), rect.Height()};
}

void ResizeLabel(TControl& label, TAlignment alignment, TSize size) {
  const bool atRight = (label.DrawTextBiDiModeFlags(AlignmentFlags(alignment)) & DT_RIGHT) != 0;
  if (!atRight) return label.SetBounds(label.GetLeft(), label.GetTop(), size.Width, size.Height);
  // It grows leftwards by the size that it gets, and no further than the coordinates go.
  const int right = label.GetBoundsRect().Right;
  TSize fitted = label.GetConstraints().Constrain(size);
  fitted.Width = std::min(fitted.Width, right + MaxCoordinate);
  label.SetBounds(right - fitted.Width, label.GetTop(), fitted.Width, fitted.Height);
}

TColor CaptionColor(const TControl& control) {
  return control.GetShownColor(control.GetEnabled() ? control.GetFont().GetColor() : clGrayText,
                               seFont);
}

void DrawCaption(const TControl& control, TCanvas& canvas, TRect rect, UINT flags) {
  canvas.GetFont().Assign(control.GetFont());
  canvas.GetFont().SetColor(CaptionColor(control));
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(control.GetCaption(), rect, flags);
}

bool IsAccelOf(const TControl& control, const TMessage& message) {
  for (const TControl* part = &control; part; part = part->GetParent()) {
    if (!part->GetEnabled()) return false;
  }
  return IsAccel(static_cast<wchar_t>(message.WParam), control.GetCaption());
}

void FocusByAccel(const TControl& label, TWinControl* target, TMessage& message) {
  if (!target || !target->CanFocus() || !IsAccelOf(label, message)) return;
  message.Result = TRUE;
  target->SetFocus();
}

}  // namespace lumora::host
