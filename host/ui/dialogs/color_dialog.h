#pragma once

#include <array>

#include "host/graphics/color.h"
#include "host/ui/dialogs/common_dialog.h"

namespace lumora::host {

/// Asks for a colour.
class LU_HOST_API TColorDialog : public TCommonDialog {
  LU_CLASS
 public:
  TColorDialog() { FCustomColors.fill(clWhite); }

  /// The colour that the dialog offers, and afterwards the one that was chosen.
  TColor GetColor() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }

 protected:
  bool Run(HWND owner) override;

 private:
  std::array<COLORREF, 16> FCustomColors{};
  TColor FColor = clBlack;
};

}  // namespace lumora::host
