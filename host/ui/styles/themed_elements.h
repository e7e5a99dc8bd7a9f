#pragma once

// The pieces of controls that a style can draw, each in one state.

namespace lumora::host {

enum TThemedEdit {
  teEditBorderNoScrollNormal = 21,
  teEditBorderNoScrollFocused = 23,
};

enum TThemedScrollBar {
  tsArrowBtnUpNormal = 2,
  tsArrowBtnUpDisabled = 5,
  tsArrowBtnDownNormal = 6,
  tsArrowBtnDownDisabled = 9,
  tsArrowBtnLeftNormal = 10,
  tsArrowBtnLeftDisabled = 13,
  tsArrowBtnRightNormal = 14,
  tsArrowBtnRightDisabled = 17,
  tsThumbBtnHorzNormal = 22,
  tsThumbBtnVertNormal = 26,
  tsUpperTrackHorzNormal = 35,
  tsUpperTrackVertNormal = 45,
};

/// A class of controls, as the system's visual styles know them.
enum TThemedElement { teButton, teComboBox, teEdit, teHeader, teScrollBar };

/// A piece to draw; Part and State are the constants of <vsstyle.h> for that class.
struct TThemedElementDetails {
  TThemedElement Element = teButton;
  int Part = 0;
  int State = 0;
};

}  // namespace lumora::host
