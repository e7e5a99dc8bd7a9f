/*
 * Turns gestures into INPUT events and queues each one through SendInput, except for plain mouse
 * moves, which set the cursor directly. Small builders make the single events, and Send queues a
 * batch in one call, so that no other input gets in between, then pumps until the queue holds no
 * key or mouse input. Typed text becomes key presses where the keyboard layout has a suitable key,
 * and Unicode events elsewhere.
 */
#include "tests/support/input.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "tests/support/pump.h"

namespace lumora::test {
namespace {

void AwaitDelivery() {
  // The high word tells what is in the queue now; the low word would tell only what was added
  // since the last call.
  PumpUntil([] { return HIWORD(GetQueueStatus(QS_KEY | QS_MOUSE)) == 0; });
}

void Send(std::vector<INPUT> events) {
  const auto count = static_cast<UINT>(events.size());
  if (SendInput(count, events.data(), sizeof(INPUT)) != count) {
    throw std::runtime_error("The system refused the input");
  }
  AwaitDelivery();
}

// Double clicks are told by their time stamps. Stamping each gesture as long after the last keeps
// the speed of the machine out of it.
DWORD NextGestureTime() {
  // The clock is read once; after that the time only steps on. With a double click time of 500 ms,
  // gestures are stamped 501 ms apart, however fast they are sent.
  static DWORD time = GetTickCount();
  return time += GetDoubleClickTime() + 1;
}

// With a `time` of 0 the system stamps the event itself.
INPUT MouseEvent(DWORD flags, DWORD time = 0, DWORD data = 0) {
  INPUT event{};
  event.type = INPUT_MOUSE;
  event.mi = {0, 0, data, flags, time, 0};
  return event;
}

INPUT Press(TInputButton button, DWORD time) {
  // The order must match that of TInputButton, whose value is the index; the same holds in
  // Release.
  constexpr DWORD Flags[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
  return MouseEvent(Flags[static_cast<int>(button)], time);
}

INPUT Release(TInputButton button) {
  constexpr DWORD Flags[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};
  return MouseEvent(Flags[static_cast<int>(button)]);
}

INPUT MoveEvent(host::TPoint point) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT event = MouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  // Absolute positions run from 0 to 65535 across the primary screen, so the last pixel must map
  // to 65535: on a width of 1920, 1919 gives 65535 and 960 gives 32785.
  event.mi.dx = MulDiv(point.X, 65535, width - 1);
  event.mi.dy = MulDiv(point.Y, 65535, height - 1);
  return event;
}

INPUT KeyboardEvent(WORD key, WORD scanCode, DWORD flags) {
  INPUT event{};
  event.type = INPUT_KEYBOARD;
  event.ki = {key, scanCode, flags, 0, 0};
  return event;
}

INPUT KeyEvent(WORD key, DWORD flags) {
  // Without the flag these would be the keys of the number pad.
  const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
  return KeyboardEvent(key, static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                       extended ? flags | KEYEVENTF_EXTENDEDKEY : flags);
}

void TypeCharacter(wchar_t character) {
  // The high byte holds the shift state: 'A' on a US layout gives 0x0141, the A key with Shift.
  // Ctrl or Alt combinations, and the -1 for a character without a key, take the default branch.
  const SHORT keystroke = VkKeyScanW(character);
  switch (HIBYTE(keystroke)) {
    case 0: return PressKey(LOBYTE(keystroke));
    case 1: return PressKey(LOBYTE(keystroke), {VK_SHIFT});
    default:
      Send({KeyboardEvent(0, character, KEYEVENTF_UNICODE),
            KeyboardEvent(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)});
  }
}

}  // namespace

void MoveMouse(host::TPoint point) {
  if (!SetCursorPos(point.X, point.Y)) throw std::runtime_error("Cannot move the mouse");
  AwaitDelivery();
}

void MouseDown(TInputButton button) { Send({Press(button, NextGestureTime())}); }

void MouseUp(TInputButton button) { Send({Release(button)}); }

void Click(host::TPoint point, TInputButton button) {
  MoveMouse(point);
  Send({Press(button, NextGestureTime()), Release(button)});
}

void Drag(host::TPoint from, host::TPoint to, TInputButton button) {
  MoveMouse(from);
  // The move is queued as an event because MoveMouse would act at once, and so could not come
  // between the press and the release.
  Send({Press(button, NextGestureTime()), MoveEvent(to), Release(button)});
}

void DoubleClick(host::TPoint point, TInputButton button) {
  MoveMouse(point);
  // Both presses carry this one time, so they count as a double click however slowly they are
  // handled.
  const DWORD time = NextGestureTime();
  Send({Press(button, time), Release(button), Press(button, time), Release(button)});
}

void TurnWheel(int notches) {
  // A negative turn wraps in the cast, and the system reads it back as signed: -1 notch is sent as
  // 0xFFFFFF88, which is -120.
  Send({MouseEvent(MOUSEEVENTF_WHEEL, 0, static_cast<DWORD>(notches * WHEEL_DELTA))});
}

void PressKey(WORD key, std::initializer_list<WORD> modifiers) {
  std::vector<WORD> keys(modifiers);
  keys.push_back(key);
  std::vector<INPUT> events;
  std::transform(keys.begin(), keys.end(), std::back_inserter(events),
                 [](WORD held) { return KeyEvent(held, 0); });
  // Keys go up in reverse order, so the modifiers enclose the key: Shift down, Tab down, Tab up,
  // Shift up.
  std::transform(keys.rbegin(), keys.rend(), std::back_inserter(events),
                 [](WORD held) { return KeyEvent(held, KEYEVENTF_KEYUP); });
  Send(events);
}

void TypeText(std::wstring_view text) {
  for (const wchar_t character : text) TypeCharacter(character);
}

host::TPoint ScreenPoint(HWND window, host::TPoint point) {
  POINT result = host::ToSystem(point);
  ClientToScreen(window, &result);
  return host::FromSystem(result);
}

host::TPoint CenterOf(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

}  // namespace lumora::test
