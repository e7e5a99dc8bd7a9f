#include "host/ui/dialogs/color_dialog.h"

#include "host/core/class_info.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::host {

const TClassInfo& TColorDialog::Class() {
  using Self = TColorDialog;
  static const auto info = DescribeClass<Self, TCommonDialog>(
      L"TColorDialog", {Property(L"Color", &Self::GetColor, &Self::SetColor).Default(clBlack)});
  return info;
}

bool TColorDialog::Run(HWND owner) {
  CHOOSECOLORW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.rgbResult = ColorToRGB(FColor);
  request.lpCustColors = FCustomColors.data();
  request.Flags = CC_RGBINIT | CC_ANYCOLOR;
  if (!ChooseColorW(&request)) return false;
  FColor = static_cast<TColor>(request.rgbResult);
  return true;
}

}  // namespace lumora::host
