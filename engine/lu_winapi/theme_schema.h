#pragma once

// The identifiers of the first visual-styles release, with its fillers and DummyProp, for programs
// that still use those. The system declares the later ones in <vssym32.h> under the same names, so
// a source file includes either this header, or lu_winapi.h and the controls' headers.

#include "host/core/win32.h"

// The header warns programs that are built for any later system.
#pragma push_macro("_WIN32_WINNT")
#undef _WIN32_WINNT
#define _WIN32_WINNT _WIN32_WINNT_WINXP
#include <tmschema.h>
#pragma pop_macro("_WIN32_WINNT")
