#pragma once

#include "controls/lu_controls/effect_label.h"

namespace lumora {

/// A label whose text has a fading reflection below it.
class LU_API TluReflectLabel : public TluCustomEffectLabel {
  LU_CLASS
 public:
  /// The gap between the text and its reflection. The label keeps its size until its text or font
  /// changes.
  int GetReflectionOffset() const { return FReflectionOffset; }
  void SetReflectionOffset(int offset);
  TColor GetReflectionColor() const { return FReflectionColor; }
  void SetReflectionColor(TColor color);

 protected:
  void DrawEffect(TCanvas& canvas, std::wstring_view text, UINT flags) override;
  TSize SizeWithEffect(TSize textSize) const override;
  void ChangeScale(int m, int d, bool isDpiChange) override;

 private:
  TColor FReflectionColor = clBlack;
  int FReflectionOffset = 0;
};

}  // namespace lumora
