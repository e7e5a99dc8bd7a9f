#pragma once

// What a failed reading must leave as it found it, as text to compare.

#include <string>

#include "host/core/component.h"

namespace lumora::test {

/// What `owner` owns, and what those own, each with its place among its parent's controls, its
/// bounds and, for a windowed control, its tab order and whether it has a window and shows it.
std::string DescribeArrangement(const host::TComponent& owner);
/// The classes of this thread's top-level windows and of their children, as they nest.
std::string DescribeWindows();

}  // namespace lumora::test
