/*
 * Measures, draws and animates a transparent label whose effect is supplied by descendants through
 * DrawEffect and SizeWithEffect. A change of caption or font arrives as a message and goes through
 * TextChanged, which fits the size first and then repaints. Paint and the animation's frames both
 * end in DrawLabel, and FStopRePaint silences painting while ChangeText swaps the caption.
 */
#include "controls/lu_controls/effect_label.h"

#include "controls/lu_controls/control_support.h"
#include "engine/lu_utils/parent_image.h"
#include "engine/lu_utils/styles.h"
#include "host/core/class_info.h"
#include "host/core/scope_guard.h"
#include "host/ui/standard/captions.h"

namespace lumora {

const TClassInfo& TluCustomEffectLabel::Class() {
  using Self = TluCustomEffectLabel;
  static const auto info = DescribeClass<Self, TGraphicControl>(
      L"TluCustomEffectLabel",
      {
          Property(L"AutoSize", &Self::GetAutoSize, &Self::SetAutoSize).Unpublished(),
          Property(L"Layout", &Self::GetLayout, &Self::SetLayout).Default(tlTop).Unpublished(),
          Property(L"Alignment", &Self::GetAlignment, &Self::SetAlignment)
              .Default(taLeftJustify)
              .Unpublished(),
          Property(L"FocusControl", &Self::GetFocusControl, &Self::SetFocusControl).Unpublished(),
          Property(L"ShowAccelChar", &Self::GetShowAccelChar, &Self::SetShowAccelChar)
              .Default(true)
              .Unpublished(),
          Property(L"DoubleBuffered", &Self::GetDoubleBuffered, &Self::SetDoubleBuffered)
              .Unpublished(),
          Property(L"Animation", &Self::GetAnimation, &Self::SetAnimation).Unpublished(),
      });
  return info;
}

TluCustomEffectLabel::TluCustomEffectLabel() {
  FControlStyle.Include(csReplicatable);
  SetSize(65, 17);
  // Written as a field, after the size: measuring would call SizeWithEffect, which has no body
  // while this base is being constructed.
  FAutoSize = true;
}

void TluCustomEffectLabel::ChangeText(std::wstring_view newText) {
  if (!FAnimation) return SetCaption(newText);
  const TPin pin(*this);
  // Switched off before the caption changes, so AdjustBounds returns early and both frames are
  // rendered at one size.
  FAutoSize = false;
  SetDoubleBuffered(true);
  const std::wstring from = GetCaption();
  // Copied, because the view may point into the very caption that SetCaption replaces.
  const std::wstring to(newText);
  {
    // SetCaption leads to TextChanged and a repaint, which would show the new text before the
    // transition has begun. The scope ends before Play, so painting works again by then.
    const TScopedValue unseen(FStopRePaint, true);
    SetCaption(to);
  }
  // Both callbacks refer to the local strings and must not be called after this method returns.
  FSlot.Play(
      *this, FAnimation, [&](TluBitmap& image) { DrawLabelToBitMap(image, from); },
      [&](TluBitmap& image) { DrawLabelToBitMap(image, to); });
}

void TluCustomEffectLabel::SetAlignment(TAlignment alignment) {
  ChangeAndRepaint(*this, FAlignment, alignment);
}

void TluCustomEffectLabel::SetLayout(TTextLayout layout) {
  ChangeAndRepaint(*this, FLayout, layout);
}

void TluCustomEffectLabel::SetShowAccelChar(bool show) {
  ChangeAndRepaint(*this, FShowAccelChar, show);
}

void TluCustomEffectLabel::SetDoubleBuffered(bool doubleBuffered) {
  if (std::exchange(FDoubleBuffered, doubleBuffered) != doubleBuffered)
    FControlStyle.Set(csOpaque, doubleBuffered);
}

void TluCustomEffectLabel::AdjustBounds() {
  // While properties are still being read, the font and caption may not be final, and fitting now
  // would overwrite the size being loaded.
  if (!FAutoSize || GetComponentState().Contains(csReading)) return;
  // Measuring uses a screen context of its own, so it does not need the label's canvas.
  const TWindowDC screen;
  TCanvas canvas(screen.Get());
  canvas.GetFont().Assign(GetFont());
  // The current width matters only when the text wraps: it is then the limit for the lines, and
  // the height grows to fit.
  TRect rect = GetClientRect();
  DoDrawText(canvas, rect, DT_CALCRECT | DT_EXPANDTABS | (WrapsText() ? DT_WORDBREAK : 0));
  ResizeLabel(*this, FAlignment, SizeWithEffect(rect.Size()));
}

void TluCustomEffectLabel::DoDrawText(TCanvas& canvas, TRect& rect, UINT flags) {
  std::wstring text = GetLabelText();
  const bool showsNothing = text.empty() || (FShowAccelChar && text == L"&");
  // An empty text would measure no height, so a space stands in and the label stays one line high.
  // A lone ampersand counts as empty when it would only mark an accelerator.
  if (showsNothing && (flags & DT_CALCRECT) != 0) text += L' ';
  canvas.DrawText(text, rect, DrawTextBiDiModeFlags(flags | (FShowAccelChar ? 0 : DT_NOPREFIX)));
}

void TluCustomEffectLabel::DrawLabel(TCanvas& canvas, std::wstring_view text) {
  canvas.GetFont().Assign(GetFont());
  canvas.GetFont().SetColor(StyledColor(*this, GetFont().GetColor(), seFont));
  DrawEffect(canvas, text, LabelFlags(*this, FAlignment, WrapsText(), FShowAccelChar));
}

void TluCustomEffectLabel::DrawLabelToBitMap(TluBitmap& bitmap, std::wstring_view text) {
  // The label draws no background of its own, so what lies behind it has to be in the bitmap
  // first.
  GetParentImage(this, bitmap.GetCanvas());
  DrawLabel(bitmap.GetCanvas(), text);
}

TColor TluCustomEffectLabel::ShownEffectColor(TColor color) const {
  return static_cast<TColor>(ColorToRGB(StyledColor(*this, color, seFont)));
}

void TluCustomEffectLabel::TextChanged() {
  const TPin pin(*this);
  AdjustBounds();
  // Only the repaint is held back; the size has been adjusted above in either case.
  if (!FStopRePaint) Repaint();
}

void TluCustomEffectLabel::Paint() {
  if (FStopRePaint) return;
  PaintOverParent(*this, GetCanvas(), FDoubleBuffered,
                  [this](TCanvas& canvas) { DrawLabel(canvas, GetLabelText()); });
}

void TluCustomEffectLabel::WMMove(TMessage& message) {
  TGraphicControl::WMMove(message);
  // A buffered label carries a picture of the parent behind it, which is out of date once the
  // label has moved.
  if (FDoubleBuffered) Repaint();
}

void TluCustomEffectLabel::CMDialogChar(TMessage& message) {
  if (FShowAccelChar) FocusByAccel(*this, FFocusControl, message);
}

void TluCustomEffectLabel::CMFontChanged(TMessage& /*message*/) { TextChanged(); }

void TluCustomEffectLabel::CMTextChanged(TMessage& /*message*/) { TextChanged(); }

void TluCustomEffectLabel::CMMouseEnter(TMessage& message) {
  // A disabled label passes on neither entering nor leaving, so the inherited hover handling does
  // not run.
  if (GetEnabled()) TGraphicControl::CMMouseEnter(message);
}

void TluCustomEffectLabel::CMMouseLeave(TMessage& message) {
  if (GetEnabled()) TGraphicControl::CMMouseLeave(message);
}

}  // namespace lumora
