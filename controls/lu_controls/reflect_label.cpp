/*
 * Supplies what a reflection adds to the effect label: its drawing, the room it needs and its
 * scaling. DrawEffect and SizeWithEffect must agree on the layout, which is the text, the offset
 * and then the mirrored text of equal height.
 */
#include "controls/lu_controls/reflect_label.h"

#include <cstdint>

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/effect_label_properties.h"
#include "controls/lu_controls/text_effects.h"
#include "host/core/class_info.h"
#include "host/ui/measures.h"

namespace lumora {

const TClassInfo& TluReflectLabel::Class() {
  using Self = TluReflectLabel;
  static const auto info = DescribeClass<Self, TluCustomEffectLabel>(
      L"TluReflectLabel",
      {
          Property(L"ReflectionOffset", &Self::GetReflectionOffset, &Self::SetReflectionOffset),
          Property(L"ReflectionColor", &Self::GetReflectionColor, &Self::SetReflectionColor),
          LabelTextProperties,
          RepublishAll(L"DoubleBuffered, Animation"),
          LabelHostProperties,
          StyleProperties,
          RepublishAll(L"Visible, OnClick"),
          PointerEvents,
          HoverEvents,
      });
  return info;
}

void TluReflectLabel::SetReflectionOffset(int offset) {
  ChangeAndRepaint(*this, FReflectionOffset, offset);
}

void TluReflectLabel::SetReflectionColor(TColor color) {
  ChangeAndRepaint(*this, FReflectionColor, color);
}

void TluReflectLabel::DrawEffect(TCanvas& canvas, std::wstring_view text, UINT flags) {
  DrawReflectionText(canvas, GetClientRect(), text, flags, FReflectionOffset,
                     ShownEffectColor(FReflectionColor));
}

TSize TluReflectLabel::SizeWithEffect(TSize textSize) const {
  // Text 20 high with an offset of 3 needs 43. The sum is made in 64 bits, where doubling a large
  // height cannot overflow; a negative offset makes the label lower.
  return ControlSize(textSize.Width, std::int64_t{2} * textSize.Height + FReflectionOffset);
}

void TluReflectLabel::ChangeScale(int m, int d, bool isDpiChange) {
  // Scaled before the inherited call, so that any sizing done there already counts with the new
  // offset.
  FReflectionOffset = Scaled(FReflectionOffset, m, d);
  TluCustomEffectLabel::ChangeScale(m, d, isDpiChange);
}

}  // namespace lumora
