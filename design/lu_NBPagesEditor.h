#pragma once

// The dialog that edits the pages of a notebook.

#include "design/lu_NBPagesEditor/pages_form.h"
#include "engine/unit.h"

namespace lumora {

/// The dialog of the current call of Execute, or null.
LU_API extern TWeak<TluNBPagesForm> luNBPagesForm;

/// Opens the "Pages" dialog on `notebook`, and returns when it has been closed.
LU_API void Execute(TluNoteBook& notebook);

}  // namespace lumora

namespace lumora::units {
LU_API extern TUnit lu_NBPagesEditor;
}
