#pragma once

namespace lumora::test {

/// Does once what makes the C++ runtime, GoogleTest, COM, the system's controls and the host keep
/// something for good on first use: a thrown exception, a trace, a PNG written and read, a timer, a
/// thread, and a shown form that holds one control of each of the host's kinds, painted and freed.
void FillHostCaches();

/// Opens a file dialog, and cancels it once it shows: the system then keeps the lists of the
/// shell's icons, and the threads and pipes of COM.
void FillFileDialogCaches();

}  // namespace lumora::test
