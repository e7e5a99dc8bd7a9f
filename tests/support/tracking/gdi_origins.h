#pragma once

#include <string>

#include "host/core/win32.h"

namespace lumora::test {

/// From now on, notes where the package or the system makes each GDI object, icon, cursor and
/// window, and takes each device context, so that one left over can be traced to the code that
/// made or took it.
void TrackGdiOrigins();

/// Where `object` was made, as "module+offset" frames for addr2line, innermost first; empty if it
/// was not made by the package.
std::string DescribeOrigin(HGDIOBJ object);
/// A count that grows with each GDI object made, to tell those made after a point.
unsigned GdiObjectsMade();
/// Whether the call that made `object` was traced after `since`.
bool MadeSince(HGDIOBJ object, unsigned since);

/// Where `window` was made, as DescribeOrigin says it: through CreateWindowExW or, on x64, by the
/// system itself.
std::string DescribeWindowOrigin(HWND window);

/// Whether `window` is the one that Wine's X11 driver makes on a thread whose full-screen window
/// is in front, to hold the pointer's grab while it keeps the cursor on that screen. The driver
/// makes it below the calls that the package can make, so it is the one window of its class,
/// "Message", that no traced call made. It goes when the driver hears that the full-screen window
/// is hidden, some time after, or never if the window was made smaller first.
bool IsCursorClipWindow(HWND window);
/// Whether `window` is the one that the system makes for the input methods with the first window of
/// a thread, and destroys with its last.
bool IsImeWindow(HWND window);

/// The icons and cursors that the package made and has not destroyed, with their sizes and where
/// each was made, if any were made after `since`.
std::string DescribeLiveIcons(unsigned since);

/// A count that grows with each icon made, to tell those made after a point.
unsigned IconsMade();

/// The device contexts that were taken from a window or the screen and not given back.
int CountTakenDCs();
/// A count that grows with each device context taken, to tell those taken after a point.
unsigned DCsTaken();
/// Each device context taken after `since` and not given back: its window, and where it was taken.
std::string DescribeTakenDCs(unsigned since);

}  // namespace lumora::test
