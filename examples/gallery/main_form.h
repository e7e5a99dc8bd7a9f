#pragma once

#include <vector>

#include "examples/gallery/navigation_button.h"
#include "examples/gallery/page.h"
#include "host/ui/standard/label.h"

namespace gallery {

/// The gallery's window: a navigation column, and the chosen page under its title.
class TMainForm : public TForm {
  LU_CLASS
 public:
  /// Visits every page and plays its leg.
  void Tour(TTour& tour);

 private:
  struct TEntry {
    TWeak<TNavigationButton> Button;
    TWeak<TPage> Page;
  };

  void FormCreate(TObject* sender);
  void AddPage(const TClassInfo& type);
  void NavigationClick(TObject* sender);

  TWeak<TPanel> FNavigation;
  TWeak<TPanel> FPageArea;
  TWeak<TLabel> FTitle;
  TWeak<TLabel> FSummary;
  std::vector<TEntry> FEntries;
};

}  // namespace gallery
