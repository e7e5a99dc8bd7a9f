#pragma once

namespace lumora::test {

/// Makes what the package makes on first use and keeps for good, before a test counts what it
/// leaves: what a weak reference to each effect needs, and the lists of the bitmaps and covers that
/// a freeze uses. A package that is initialized again needs them again.
void FillPackageCaches();

/// Finalizes the package and initializes it again, which forgets what was registered meanwhile,
/// and fills its caches again.
void RestartPackage();

}  // namespace lumora::test
