#pragma once

#include "controls/lu_controls/effect_label.h"

namespace lumora {

/// A label whose text has a blurred shadow, or a glow.
class LU_API TluXLabel : public TluCustomEffectLabel {
  LU_CLASS
 public:
  /// A glow in place of the shadow. Switching it on sets BlurSize to 8.
  bool GetVistaGlowEffect() const { return FVistaGlowEffect; }
  void SetVistaGlowEffect(bool glow);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool wordWrap);
  /// The radius of the blur, and the inset of the text. A value outside 1 to 10 is ignored. The
  /// label keeps its size until its text or font changes, as it does with BlurOffset.
  int GetBlurSize() const { return FBlurSize; }
  void SetBlurSize(int size);
  /// How far right and down the shadow lies. A value outside 0 to 100 is ignored.
  int GetBlurOffset() const { return FBlurOffset; }
  void SetBlurOffset(int offset);
  TColor GetBlurColor() const { return FBlurColor; }
  void SetBlurColor(TColor color);

 protected:
  void DrawEffect(TCanvas& canvas, std::wstring_view text, UINT flags) override;
  TSize SizeWithEffect(TSize textSize) const override;
  bool WrapsText() const override { return FWordWrap; }
  void ChangeScale(int m, int d, bool isDpiChange) override;

 private:
  TColor FBlurColor = clBlack;
  int FBlurSize = 2;
  int FBlurOffset = 0;
  bool FVistaGlowEffect = false;
  bool FWordWrap = false;
};

}  // namespace lumora
