#pragma once

#include <string_view>

namespace lumora::soak {

/// Plants one fault, or none, where the soak's checks must see it, and checks as the soak does at
/// its end: "double-free", "growing-list", "untaken-dc", "timer-left", "event-left", "menu-left"
/// and "raise-in-timer" fail as a soak would; "steady-list" passes. Cheap enough for every test
/// run.
int CheckItself(std::string_view fault);

}  // namespace lumora::soak
