// The guide's page viewer.

#include "controls/lu_controls/page_viewer.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

void AddPageViewer(TForm& form, TluAnimation& turn) {
  auto* const viewer = Create<TluPageViewer>(&form);
  viewer->SetParent(&form);
  viewer->SetBounds(260, 450, 240, 100);
  viewer->SetAnimation(&turn);
  for (const TColor color : {clNavy, clTeal}) {
    TluPageViewerPage* const page = viewer->GetPages().Add()->GetPage();  // The form owns it.
    page->SetColor(color);
  }
  viewer->SetPageIndex(1);  // Returns when the transition has ended.
  viewer->SetPageIndex(5);  // No such page: nothing happens.
}
