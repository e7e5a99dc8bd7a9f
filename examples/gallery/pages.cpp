/*
 * Gathers the class descriptions of the pages into one list, whose order is the order of the
 * gallery.
 */
#include "examples/gallery/page.h"
#include "examples/gallery/pages/bitmaps_page.h"
#include "examples/gallery/pages/buttons_page.h"
#include "examples/gallery/pages/containers_page.h"
#include "examples/gallery/pages/drawn_page.h"
#include "examples/gallery/pages/effects_page.h"
#include "examples/gallery/pages/images_page.h"
#include "examples/gallery/pages/layout_page.h"
#include "examples/gallery/pages/live_page.h"
#include "examples/gallery/pages/system_page.h"

namespace gallery {

// The list holds addresses, so a page's Class() has to return an object that outlives the list, as
// a function-local static does. A new page needs its header above and its entry here.
std::vector<const TClassInfo*> PageClasses() {
  return {
      &TEffectsPage::Class(), &TLivePage::Class(),       &TButtonsPage::Class(),
      &TImagesPage::Class(),  &TContainersPage::Class(), &TBitmapsPage::Class(),
      &TSystemPage::Class(),  &TDrawnPage::Class(),      &TLayoutPage::Class(),
  };
}

}  // namespace gallery
