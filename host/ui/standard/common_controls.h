#pragma once

// The system's headers for controls, which need <windows.h> before them.

#include "host/core/win32.h"
// Keep this order.
#include <commctrl.h>
#include <commdlg.h>
#include <uxtheme.h>
#include <vssym32.h>
