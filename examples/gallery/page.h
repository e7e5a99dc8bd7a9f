#pragma once

#include <string>
#include <vector>

#include "examples/gallery/tour.h"
#include "host/graphics/picture.h"
#include "host/ui/standard/panel.h"

namespace gallery {

/// A page of the gallery. It reads itself from the form file that gallery.rc lists under the name
/// of its class. The gallery knows a page only as a TPage, so that a page's own members, its
/// overrides among them, are private.
class TPage : public TPanel {
  LU_CLASS
 public:
  std::wstring Title;
  /// A sentence that says what the page shows.
  std::wstring Summary;
  /// The name under which gallery.rc lists the page's picture for the tool bar.
  std::wstring Icon;

  TPage();

  /// Plays the page's leg of the tour; the page is on the screen by then.
  virtual void Tour(TTour& tour) = 0;

 protected:
  void AfterConstruction() override;
};

/// The classes of the pages, in the order in which the gallery offers them.
std::vector<const TClassInfo*> PageClasses();

/// Loads one of the pictures that gallery.rc lists.
void LoadArt(TPicture& picture, std::wstring_view name);

}  // namespace gallery
