#include "host/ui/standard/captions.h"

#include <string>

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

TSize MeasureCaption(const TControl& control, std::wstring_view text, UINT flags) {
  std::wstring measured(text);
  if (text.empty() || (text == L"&" && (flags & DT_NOPREFIX) == 0)) measured += L' ';
  const TWindowDC screen;
  TCanvas canvas(screen.Get());
  canvas.GetFont().Assign(control.GetFont());
  TRect rect = control.GetClientRect();
  canvas.DrawText(measured, rect, flags | DT_CALCRECT);
  return rect.Size();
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
