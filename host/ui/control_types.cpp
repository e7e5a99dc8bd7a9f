/*
 * Supplies the names and ranges of the border style, cursor and modal result types, and answers
 * two questions about the keyboard. The descriptions are built afresh on each call and share no
 * state. GetShiftState reads the keys and buttons held down, and IsAccel matches a character
 * against a caption.
 */
#include "host/ui/control_types.h"

#include <climits>

#include "host/core/win32.h"

namespace lumora::host {

// These are the first two values of TFormBorderStyle, so the positions in the list agree with the
// enumeration.
TOrdinalType ControlBorderStyles() {
  return TOrdinalType::Enumeration(L"TBorderStyle", L"bsNone, bsSingle");
}

// The parameter serves to select the overload. The range is that of the underlying 16-bit type,
// wider than the list, so a cursor number without a name is still in range.
TOrdinalType OrdinalType(TCursor) {
  return {
      L"TCursor",
      {{L"crDefault", crDefault},     {L"crNone", crNone},           {L"crArrow", crArrow},
       {L"crCross", crCross},         {L"crIBeam", crIBeam},         {L"crSizeNESW", crSizeNESW},
       {L"crSizeNS", crSizeNS},       {L"crSizeNWSE", crSizeNWSE},   {L"crSizeWE", crSizeWE},
       {L"crUpArrow", crUpArrow},     {L"crHourGlass", crHourGlass}, {L"crDrag", crDrag},
       {L"crNoDrop", crNoDrop},       {L"crHSplit", crHSplit},       {L"crVSplit", crVSplit},
       {L"crMultiDrag", crMultiDrag}, {L"crSQLWait", crSQLWait},     {L"crNo", crNo},
       {L"crAppStart", crAppStart},   {L"crHelp", crHelp},           {L"crHandPoint", crHandPoint},
       {L"crSizeAll", crSizeAll}},
      INT16_MIN,
      INT16_MAX};
}

TOrdinalType OrdinalType(TModalResult) {
  return {L"TModalResult",
          {{L"mrNone", mrNone},
           {L"mrOk", mrOk},
           {L"mrCancel", mrCancel},
           {L"mrAbort", mrAbort},
           {L"mrRetry", mrRetry},
           {L"mrIgnore", mrIgnore},
           {L"mrYes", mrYes},
           {L"mrNo", mrNo},
           {L"mrClose", mrClose},
           {L"mrHelp", mrHelp},
           {L"mrTryAgain", mrTryAgain},
           {L"mrContinue", mrContinue},
           {L"mrAll", mrAll},
           {L"mrNoToAll", mrNoToAll},
           {L"mrYesToAll", mrYesToAll}},
          INT_MIN,
          INT_MAX};
}

TShiftState GetShiftState() {
  TShiftState shift;
  // GetKeyState sets the top bit for a key that is down, which makes the result negative; the
  // lowest bit tells of toggling and is ignored.
  shift.Set(ssShift, GetKeyState(VK_SHIFT) < 0);
  shift.Set(ssAlt, GetKeyState(VK_MENU) < 0);
  shift.Set(ssCtrl, GetKeyState(VK_CONTROL) < 0);
  shift.Set(ssLeft, GetKeyState(VK_LBUTTON) < 0);
  shift.Set(ssRight, GetKeyState(VK_RBUTTON) < 0);
  shift.Set(ssMiddle, GetKeyState(VK_MBUTTON) < 0);
  return shift;
}

bool IsAccel(wchar_t character, std::wstring_view caption) {
  // The bound leaves out the last character, as an ampersand at the very end marks nothing. It
  // also avoids subtracting from the size of an empty caption.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    // Stepping past the second character keeps a doubled ampersand from marking anything: in "A&&B
    // &C" the pair is skipped and C is the marked one. The first real mark decides.
    const wchar_t marked = caption[++i];
    if (marked != L'&') return CompareStringOrdinal(&marked, 1, &character, 1, TRUE) == CSTR_EQUAL;
  }
  return false;
}

}  // namespace lumora::host
