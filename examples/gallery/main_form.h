#pragma once

#include <vector>

#include "controls/lu_controls.h"
#include "examples/gallery/page.h"
#include "host/ui/standard/label.h"

namespace gallery {

/// The gallery's window: a tool bar that chooses a page of a notebook, and that page's title.
class TMainForm : public TForm {
  LU_CLASS
 public:
  /// Visits every page and plays its leg.
  void Tour(TTour& tour);

 private:
  void FormCreate(TObject* sender);
  void NavigationChange(TObject* sender);
  void AddPage(const TClassInfo& type);
  void TourNavigation(TTour& tour);
  TPoint ItemOnScreen(int index) const;
  void LeaveNavigation();

  TWeak<lumora::TluPanel> FHeader;
  TWeak<lumora::TluToolBarEx> FNavigation;
  TWeak<TLabel> FTitle;
  TWeak<TLabel> FSummary;
  TWeak<lumora::TluNoteBook> FBook;
  TWeak<lumora::TluPngImageList> FIcons;
  TWeak<lumora::TluAnimationList> FAnimations;
  TWeak<lumora::TluAnimation> FPageChange;
  std::vector<TWeak<TPage>> FPages;
};

}  // namespace gallery
