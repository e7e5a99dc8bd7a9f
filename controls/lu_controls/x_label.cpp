/*
 * Draws a label's text with a blurred shadow or a glow, and reserves the space that the effect
 * takes around it. DrawEffect insets the text by the blur and the offset, and SizeWithEffect adds
 * matching room to the measured text, so a change to one formula calls for a look at the other.
 * Both read the same two fields, which the setters limit and ChangeScale multiplies.
 */
#include "controls/lu_controls/x_label.h"

#include <algorithm>

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/effect_label_properties.h"
#include "controls/lu_controls/text_effects.h"
#include "engine/pixels/rects.h"
#include "host/core/class_info.h"
#include "host/ui/measures.h"

namespace lumora {
namespace {

constexpr int MaxBlurSize = 10;
constexpr int MaxBlurOffset = 100;
constexpr int GlowBlurSize = 8;
constexpr int SpareRoom = 8;

}  // namespace

const TClassInfo& TluXLabel::Class() {
  using Self = TluXLabel;
  // VistaGlowEffect stands before BlurSize because its setter overwrites the blur size; applied in
  // this order, a stored BlurSize wins.
  static const auto info = DescribeClass<Self, TluCustomEffectLabel>(
      L"TluXLabel",
      {
          Property(L"VistaGlowEffect", &Self::GetVistaGlowEffect, &Self::SetVistaGlowEffect),
          LabelTextProperties,
          Property(L"WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(false),
          Republish(L"DoubleBuffered"),
          Property(L"BlurSize", &Self::GetBlurSize, &Self::SetBlurSize),
          Property(L"BlurOffset", &Self::GetBlurOffset, &Self::SetBlurOffset),
          Property(L"BlurColor", &Self::GetBlurColor, &Self::SetBlurColor),
          Republish(L"Animation"),
          LabelHostProperties,
          StyleProperties,
          RepublishAll(L"Visible, OnClick"),
          PointerEvents,
          HoverEvents,
      });
  return info;
}

void TluXLabel::SetVistaGlowEffect(bool glow) {
  // Only the step from off to on sets the size, so repeating it keeps a size chosen since.
  // Switching off does not bring the earlier size back.
  if (glow && !FVistaGlowEffect) FBlurSize = GlowBlurSize;
  ChangeAndRepaint(*this, FVistaGlowEffect, glow);
}

void TluXLabel::SetWordWrap(bool wordWrap) {
  // Wrapping alters the measured size of the text, so a repaint alone would not do.
  if (std::exchange(FWordWrap, wordWrap) != wordWrap) TextChanged();
}

void TluXLabel::SetBlurSize(int size) {
  if (size >= 1 && size <= MaxBlurSize) ChangeAndRepaint(*this, FBlurSize, size);
}

void TluXLabel::SetBlurOffset(int offset) {
  if (offset >= 0 && offset <= MaxBlurOffset) ChangeAndRepaint(*this, FBlurOffset, offset);
}

void TluXLabel::SetBlurColor(TColor color) { ChangeAndRepaint(*this, FBlurColor, color); }

void TluXLabel::DrawEffect(TCanvas& canvas, std::wstring_view text, UINT flags) {
  // Scaling leaves the blur and the shadow unbounded.
  const int start =
      pixels::Saturated(std::max<std::int64_t>(0, std::int64_t{FBlurSize} - FBlurOffset));
  // The shadow lies right and down, so these sides need the blur and the offset together. With
  // blur 2 and offset 5 a label 100 wide gives the text 0 to 93; with offset 0 it gives 2 to 98.
  const std::int64_t end = std::int64_t{FBlurSize} + FBlurOffset;
  const TRect rect{start, start, pixels::Saturated(GetWidth() - end),
                   pixels::Saturated(GetHeight() - end)};
  const TColor color = ShownEffectColor(FBlurColor);
  if (FVistaGlowEffect) {
    DrawEffectText2(canvas, rect, text, flags, 0, color, FBlurSize);
  } else {
    DrawEffectText(canvas, rect, text, flags, FBlurOffset, color, FBlurSize);
  }
}

TSize TluXLabel::SizeWithEffect(TSize textSize) const {
  // The sum is made in 64 bits because scaled values may be large. Blur 2 and offset 5 add 17
  // pixels, of which DrawEffect takes 7 as inset.
  const std::int64_t room = std::int64_t{FBlurOffset} + 2 * std::int64_t{FBlurSize} + SpareRoom;
  return ControlSize(textSize.Width + room, textSize.Height + room);
}

void TluXLabel::ChangeScale(int m, int d, bool isDpiChange) {
  // The fields are written directly, past the limits of the setters: a blur of 10 at double scale
  // becomes 20. This precedes the inherited call so that any measuring there uses the new values.
  FBlurSize = Scaled(FBlurSize, m, d);
  FBlurOffset = Scaled(FBlurOffset, m, d);
  TluCustomEffectLabel::ChangeScale(m, d, isDpiChange);
}

}  // namespace lumora
