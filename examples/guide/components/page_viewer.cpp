// The guide's page viewer.

#include "controls/lu_controls/page_viewer.h"
#include "host/ui/form.h"
#include "host/ui/standard/label.h"

using namespace lumora;
using namespace lumora::host;

void AddPageViewer(TForm& form, TluAnimation& turn) {
  auto* const viewer = Create<TluPageViewer>(&form);
  viewer->SetParent(&form);
  viewer->SetBounds(260, 450, 240, 100);
  for (const wchar_t* const title : {L"By the lake", L"Across the dunes"}) {
    // Each item makes a page, which the form owns, and shows it.
    TluPageViewerPage* const page = viewer->GetPages().Add()->GetPage();
    auto* const label = Create<TLabel>(&form);
    label->SetParent(page);
    label->SetCaption(title);
  }
  viewer->SetAnimation(&turn);
  viewer->SetPageIndex(0);  // Returns when the transition has ended.
  viewer->SetPageIndex(5);  // No such page: nothing happens.
}
