#pragma once

namespace lumora::soak {

/// From now on, closes each menu of the system's own as soon as it opens, as a user who knows it
/// would: a right click on a system edit opens one, and waits in it.
void CloseSystemMenus();

}  // namespace lumora::soak
