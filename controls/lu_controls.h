/*
 * Gathers the headers of the controls and their drawing helpers, so that one include brings them
 * in, and declares the unit object that goes with them.
 */
#pragma once

// The animated controls, and the routines that they draw with.

#include "controls/lu_controls/animation_slot.h"
#include "controls/lu_controls/button_label.h"
#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/glyph_and_text.h"
#include "controls/lu_controls/image_copies.h"
#include "controls/lu_controls/image_sources.h"
#include "controls/lu_controls/layered_splash_form.h"
#include "controls/lu_controls/notebook.h"
#include "controls/lu_controls/page_viewer.h"
#include "controls/lu_controls/panel.h"
#include "controls/lu_controls/png_image_panel.h"
#include "controls/lu_controls/png_image_view.h"
#include "controls/lu_controls/png_x_button.h"
#include "controls/lu_controls/reflect_label.h"
#include "controls/lu_controls/text_effects.h"
#include "controls/lu_controls/tool_bar.h"
#include "controls/lu_controls/x_button.h"
#include "controls/lu_controls/x_label.h"
#include "engine/unit.h"

namespace lumora::units {
// Built in lu_controls.cpp from two functions, one that registers the page classes and one that
// unregisters them. Being constinit there, it is ready before any dynamic initialisation runs.
LU_API extern TUnit lu_controls;
}
