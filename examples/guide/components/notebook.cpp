// The guide's notebook.

#include "controls/lu_controls/notebook.h"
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
