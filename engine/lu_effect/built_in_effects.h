#pragma once

// The procedures of the sixty built-in effects.

namespace lumora {

/// Enters them in ProcList. The unit does so when it starts.
void RegisterBuiltInEffects();

}  // namespace lumora
