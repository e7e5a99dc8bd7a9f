// The guide's notebook and page viewer.

#include "controls/lu_controls/notebook.h"
#include "controls/lu_controls/page_viewer.h"
#include "host/ui/form.h"
#include "host/ui/standard/label.h"

using namespace lumora;
using namespace lumora::host;

void AddNotebook(TForm& form, TluAnimation& turn) {
  auto* const book = Create<TluNoteBook>(&form);  // With one page, "Default".
  book->SetParent(&form);
  book->SetBounds(10, 450, 240, 100);
  book->GetPages().Add(L"Settings");  // Each caption added makes a page.
  auto* const note = Create<TLabel>(&form);
  note->SetParent(&book->GetPage(1));
  note->SetCaption(L"On the second page");
  book->SetAnimation(&turn);
  book->OnPageChanged = [](TObject* /*sender*/) { /* Under the cover, before the effect. */ };
  book->SetActivePage(L"Settings");  // Returns when the transition has ended.
  book->SetPageIndex(5);             // No such page: the page stays, but the transition plays.
}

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
