#pragma once

#include <cstdint>
#include <string_view>

#include "host/core/event.h"
#include "host/core/ordinal_type.h"
#include "host/core/set.h"

namespace lumora::host {

/// The edge of its parent that a control clings to; alClient takes what the others leave. An
/// alCustom control is placed by its parent's OnAlignPosition, which is only stored (see
/// stored_only.h): so it stays where it is, and its anchors do not move it.
LU_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom);
/// The edges of its parent to which a control keeps its distance.
LU_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom);
using TAnchors = TSet<TAnchorKind>;

LU_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);
LU_ENUM(TTextLayout, tlTop, tlCenter, tlBottom);
LU_ENUM(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly);

/// A form's frame: none, fixed, sizeable, a dialog's, and the small caption of a tool window, fixed
/// or sizeable. Controls other than forms know only bsNone and bsSingle (ControlBorderStyles).
LU_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
using TBorderStyle = TFormBorderStyle;
/// The type of a control's BorderStyle in form files and editors.
LU_HOST_API TOrdinalType ControlBorderStyles();

/// The parts of a control that a custom style may paint.
LU_ENUM(TStyleElement, seFont, seClient, seBorder);
using TStyleElements = TSet<TStyleElement>;

/// What a class of controls is like.
enum TControlStyleItem {
  csAcceptsControls,     ///< A designer may put controls into it.
  csCaptureMouse,        ///< It keeps the mouse from a press to the release.
  csClickEvents,         ///< A press and release of the left button on it is a Click.
  csDoubleClicks,        ///< It tells a double click from two clicks.
  csNoDesignVisible,     ///< It is hidden in a designer too when it is not Visible.
  csOpaque,              ///< It paints every pixel of its bounds.
  csOverrideStylePaint,  ///< It paints itself even under a custom style.
  csReplicatable,        ///< It can paint a copy of itself into any device context.
  csSetCaption,          ///< Its caption follows its name until it is given another.
};
using TControlStyle = TSet<TControlStyleItem>;

/// What a control is in the middle of.
enum TControlStateItem {
  csAlignmentNeeded,  ///< Its children must be laid out as soon as that is enabled again.
  csClicked,          ///< The left button went down on it.
  csPaintCopy,        ///< It is painting into something other than its own window.
};
using TControlState = TSet<TControlStateItem>;

enum TCursor : std::int16_t {
  crDefault = 0,
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHelp = -20,
  crHandPoint = -21,
  crSizeAll = -22,
};
LU_HOST_API TOrdinalType OrdinalType(TCursor);

/// How a modal form was closed; mrNone keeps it open.
enum TModalResult : int {
  mrNone,
  mrOk,
  mrCancel,
  mrAbort,
  mrRetry,
  mrIgnore,
  mrYes,
  mrNo,
  mrClose,
  mrHelp,
  mrTryAgain,
  mrContinue,
  mrAll,
  mrNoToAll,
  mrYesToAll,
};
LU_HOST_API TOrdinalType OrdinalType(TModalResult);

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

/// The coordinates of mouse events are the control's client coordinates.
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
/// A handler swallows the key by setting it to 0.
using TKeyEvent = TEvent<TObject*, std::uint16_t&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, wchar_t&>;

/// The resolution at which a control's measures are not scaled.
inline constexpr int DefaultPPI = 96;

/// The modifier keys and mouse buttons that were down when the current message was made.
LU_HOST_API TShiftState GetShiftState();
/// Whether `character` is the one that an ampersand marks in `caption`, in either case.
LU_HOST_API bool IsAccel(wchar_t character, std::wstring_view caption);

}  // namespace lumora::host
