/*
 * Two separate recursive walks turn live state into strings: one goes down component ownership,
 * the other down the system's window tree.
 */
#include "tests/support/arrangement.h"

#include <algorithm>
#include <sstream>

#include "host/core/text.h"
#include "host/ui/win_control.h"

namespace lumora::test {
namespace {

using namespace host;

// FindWindowExW returns the sibling after the one it is given, so null starts at the first child
// and a null result ends the loop. A Button inside a Form reads "Form(Button() ) ", as nested
// entries end in a space too.
std::string DescribeWindowsUnder(HWND parent) {
  std::string out;
  for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
    // The desktop holds other programs' windows as well; one from another thread is skipped with
    // all below it.
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) continue;
    char name[64] = {};
    GetClassNameA(window, name, 64);
    out += std::string(name) + "(" + DescribeWindowsUnder(window) + ") ";
  }
  return out;
}

}  // namespace

std::string DescribeArrangement(const TComponent& owner) {
  std::ostringstream out;
  for (const TComponent* const component : owner.GetComponents()) {
    out << ToUtf8(component->GetName());
    if (const auto* const control = dynamic_cast<const TControl*>(component)) {
      const TWinControl* const parent = control->GetParent();
      const TRect bounds = control->GetBoundsRect();
      out << " in " << (parent ? ToUtf8(parent->GetName()) : "nothing");
      if (parent)
        out << " at "
            << std::ranges::find(parent->GetControls(), control) - parent->GetControls().begin();
      out << " (" << bounds.Left << ", " << bounds.Top << ", " << bounds.Width() << ", "
          << bounds.Height() << ")";
      if (const auto* const window = dynamic_cast<const TWinControl*>(control)) {
        const HWND handle = window->PeekHandle();
        // IsWindowVisible also wants every ancestor visible, so a control on a hidden form lacks
        // "shown".
        out << " tab " << window->GetTabOrder() << (handle ? " window" : " no window")
            << (handle && IsWindowVisible(handle) ? " shown" : "");
      }
    }
    out << "\n" << DescribeArrangement(*component);
  }
  return out.str();
}

std::string DescribeWindows() { return DescribeWindowsUnder(GetDesktopWindow()); }

}  // namespace lumora::test
