#pragma once

namespace lumora::test {

/// The system keeps much of what it makes, for when it is asked for again: the brush and the pen
/// of each system colour, the pictures of its cursors and icons, those of the theme's parts, and as
/// many device contexts of windows as were ever in use at once. Which of those a run meets depends
/// on timing as well as on the seed, so this asks for all of them before the baseline, to keep them
/// out of what the run seems to leave.
void FillSystemCaches();

}  // namespace lumora::test
