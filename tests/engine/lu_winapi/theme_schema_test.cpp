#include "engine/lu_winapi/theme_schema.h"

static_assert(BUTTONPartFiller0 == 0 && BP_PUSHBUTTON == 1 && DummyProp == 49);
