#pragma once

namespace lumora::host {

/// Makes the host's own components known to form files. Internal to the host.
void RegisterHostClasses();

}  // namespace lumora::host
