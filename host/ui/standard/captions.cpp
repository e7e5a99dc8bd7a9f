#include "host/ui/standard/captions.h"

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
/// draw past its advance, as a final "t" in Arial does, and smoothing may add a column.
int InkBeyond(const TFont& font, std::wstring_view text, const TRect& measured, UINT flags) {
  const TSize size = measured.Size();
  const TBitmap ink(size.Width + size.Height, size.Height, pf32bit);
  ink.GetCanvas().GetFont().Assign(font);
  ink.GetCanvas().GetFont().SetColor(clBlack);
  ink.GetCanvas().GetBrush().SetStyle(bsClear);
  TRect rect{0, 0, size.Width, size.Height};
  ink.GetCanvas().DrawText(text, rect, flags | DT_NOCLIP);
  int right = size.Width;
  for (int y = 0; y < size.Height; ++y) {
    const auto* const row = reinterpret_cast<const std::uint32_t*>(ink.GetScanLine(y));
    for (int x = right; x < ink.GetWidth(); ++x) {
      if ((row[x] & 0xFFFFFF) != 0xFFFFFF) right = x + 1;
    }
  }
  return right - size.Width;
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
  const int left = atRight ? label.GetBoundsRect().Right - size.Width : label.GetLeft();
  label.SetBounds(left, label.GetTop(), size.Width, size.Height);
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
