#pragma once

/// Marks what the package's DLLs export.
#if !defined(_WIN32)
#define LU_API
#elif defined(LUMORA_BUILDING_PACKAGE)
#define LU_API __declspec(dllexport)
#else
#define LU_API __declspec(dllimport)
#endif

// LUMORA_EDITION_12 is the one definition in which the editions differ: 1 for lumora12, which has
// image collections, virtual image lists and a style for each control, and 0 for lumoraxe4.

namespace lumora {
namespace host {}
using namespace host;  // The package is written in the host's terms.
}  // namespace lumora
