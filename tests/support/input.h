#pragma once

// Real input, through the system's queue. Each routine pumps until its input has been handled, so
// one that starts a modal loop returns only when that loop ends. Points are on the screen.

#include <initializer_list>
#include <string_view>

#include "host/core/geometry.h"
#include "host/core/win32.h"

namespace lumora::test {

enum class TInputButton { Left, Right, Middle };

/// The system reports that the mouse has left a window some time later: use PumpUntil for that.
void MoveMouse(host::TPoint point);
/// Presses a button where the mouse is. It never counts as half of a double click.
void MouseDown(TInputButton button = TInputButton::Left);
void MouseUp(TInputButton button = TInputButton::Left);
/// The press and the release are queued together, so controls that track the mouse in a loop of
/// their own can be clicked too.
void Click(host::TPoint point, TInputButton button = TInputButton::Left);
/// Presses at `from`, moves to `to` and releases, all queued together like Click.
void Drag(host::TPoint from, host::TPoint to, TInputButton button = TInputButton::Left);
void DoubleClick(host::TPoint point, TInputButton button = TInputButton::Left);
/// Turns the wheel; positive is away from the user.
void TurnWheel(int notches);

/// Presses and releases a virtual key while the modifiers are held: PressKey(VK_TAB, {VK_SHIFT}).
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
void TypeText(std::wstring_view text);

/// The screen position of a point in a window's client area.
host::TPoint ScreenPoint(HWND window, host::TPoint point);
/// The middle of a window, on the screen.
host::TPoint CenterOf(HWND window);

}  // namespace lumora::test
