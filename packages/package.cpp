#include "packages/package.h"

#include <iterator>

#include "controls/lu_controls.h"
#include "controls/lu_image.h"
#include "controls/lu_imagelist.h"
#include "controls/lu_pngimage.h"
#include "controls/lu_pngimagelist.h"
#include "design/lu_NBPagesEditor.h"
#include "design/lu_PngImageEditor.h"
#include "design/lu_anilistdesigner.h"
#include "design/lu_reg.h"
#include "engine/lu_ani.h"
#include "engine/lu_anidesignerform.h"
#include "engine/lu_bitmap.h"
#include "engine/lu_effect.h"
#include "engine/lu_form.h"
#include "engine/lu_freeze.h"
#include "engine/lu_grab.h"
#include "engine/lu_grabclass.h"
#include "engine/lu_utils.h"
#include "engine/lu_winapi.h"
#include "packages/lu_zlib.h"

namespace {

using namespace lumora;

// The order is fixed: each unit may rely on those before it.
TUnit* const Units[] = {
    // clang-format off
    &units::lu_winapi,
    &units::lu_bitmap,
    &units::lu_utils,
    &units::lu_effect,
    &units::lu_anidesignerform,
    &units::lu_grabclass,
    &units::lu_grab,
    &units::lu_imagelist,
    &units::lu_form,
    &units::lu_freeze,
    &units::lu_ani,
    &units::lu_anilistdesigner,
    &units::lu_pngimage,
    &units::lu_pngimagelist,
    &units::lu_controls,
    &units::lu_image,
    &units::lu_NBPagesEditor,
    &units::lu_PngImageEditor,
    &units::lu_zlib,
    &units::lu_reg,
    // clang-format on
};

void FinalizeFirst(std::size_t count) {
  while (count > 0) Units[--count]->Finalize();
}

}  // namespace

void Initialize() {
  std::size_t started = 0;
  try {
    for (; started < std::size(Units); ++started) Units[started]->Initialize();
  } catch (...) {
    FinalizeFirst(started);
    throw;
  }
}

void Finalize() { FinalizeFirst(std::size(Units)); }
