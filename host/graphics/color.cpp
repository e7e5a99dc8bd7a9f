/*
 * Resolves symbolic colours to the values that GDI takes, and pairs the colour constants with
 * their names. The system colours are looked up at each call, so a caller that keeps the result
 * does not follow a later change of the user's colours.
 */
#include "host/graphics/color.h"

namespace lumora::host {

// The low byte is the index for GetSysColor: clWindow is 0xFF000005, which asks for index 5.
// clNone and clDefault have another top byte and pass through unchanged, so callers must deal with
// them first.
COLORREF ColorToRGB(TColor color) {
  return IsSystemColor(color) ? GetSysColor(color & 0xFF) : static_cast<COLORREF>(color);
}

TOrdinalType OrdinalType(TColor) {
  static const std::vector<TIdent> names = {
      {L"clBlack", clBlack},
      {L"clMaroon", clMaroon},
      {L"clGreen", clGreen},
      {L"clOlive", clOlive},
      {L"clNavy", clNavy},
      {L"clPurple", clPurple},
      {L"clTeal", clTeal},
      {L"clGray", clGray},
      {L"clSilver", clSilver},
      {L"clRed", clRed},
      {L"clLime", clLime},
      {L"clYellow", clYellow},
      {L"clBlue", clBlue},
      {L"clFuchsia", clFuchsia},
      {L"clAqua", clAqua},
      {L"clWhite", clWhite},
      {L"clScrollBar", clScrollBar},
      {L"clBackground", clBackground},
      {L"clActiveCaption", clActiveCaption},
      {L"clInactiveCaption", clInactiveCaption},
      {L"clMenu", clMenu},
      {L"clWindow", clWindow},
      {L"clWindowFrame", clWindowFrame},
      {L"clMenuText", clMenuText},
      {L"clWindowText", clWindowText},
      {L"clCaptionText", clCaptionText},
      {L"clActiveBorder", clActiveBorder},
      {L"clInactiveBorder", clInactiveBorder},
      {L"clAppWorkSpace", clAppWorkSpace},
      {L"clHighlight", clHighlight},
      {L"clHighlightText", clHighlightText},
      {L"clBtnFace", clBtnFace},
      {L"clBtnShadow", clBtnShadow},
      {L"clGrayText", clGrayText},
      {L"clBtnText", clBtnText},
      {L"clInactiveCaptionText", clInactiveCaptionText},
      {L"clBtnHighlight", clBtnHighlight},
      {L"cl3DDkShadow", cl3DDkShadow},
      {L"cl3DLight", cl3DLight},
      {L"clInfoText", clInfoText},
      {L"clInfoBk", clInfoBk},
      {L"clHotLight", clHotLight},
      {L"clGradientActiveCaption", clGradientActiveCaption},
      {L"clGradientInactiveCaption", clGradientInactiveCaption},
      {L"clMenuHighlight", clMenuHighlight},
      {L"clMenuBar", clMenuBar},
      {L"clMoneyGreen", clMoneyGreen},
      {L"clSkyBlue", clSkyBlue},
      {L"clCream", clCream},
      {L"clMedGray", clMedGray},
      {L"clNone", clNone},
      {L"clDefault", clDefault},
  };
  // The range spans both readings of a system colour's 32 bits: 0xFF000005 is -16777211 when
  // signed and 4278190085 when unsigned.
  return {L"TColor", names, INT32_MIN, UINT32_MAX, true};
}

}  // namespace lumora::host
