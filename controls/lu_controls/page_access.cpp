/*
 * Presents a notebook's pages as a string list: strings are the captions, while adding or removing
 * one makes or frees a page control. It keeps no list of its own and works on the notebook's
 * FPageList. Delete and Insert run inside Animate, whose result says whether the notebook may
 * still be touched.
 */
#include "controls/lu_controls/page_access.h"

#include "controls/lu_controls/notebook.h"
#include "host/ui/form.h"

namespace lumora {

int TluPageAccess::GetCount() const { return FNotebook.FPageList.GetCount(); }

std::wstring TluPageAccess::Get(int index) const { return FNotebook.GetPage(index).GetCaption(); }

void TluPageAccess::Put(int index, std::wstring_view text) {
  FNotebook.GetPage(index).SetCaption(text);
}

TObject* TluPageAccess::GetObject(int index) const { return &FNotebook.GetPage(index); }

void TluPageAccess::Clear() {
  const TPin pin(FNotebook);
  for (TluPage* const page : Snapshot(FNotebook.FPageList.GetItems())) {
    if (page) FNotebook.FreePage(*page);
  }
}

// The edits are made under the cover, so that the transition starts from the look before them.
void TluPageAccess::Delete(int index) {
  const TWeak page(&FNotebook.GetPage(index));
  const bool alive = FNotebook.Animate([&] {
    if (page) FNotebook.FreePage(*page);
    FNotebook.SwitchTo(0);
  });
  if (alive) MarkFormModified(FNotebook);
}

void TluPageAccess::Insert(int index, std::wstring_view text) {
  // One more than the size admits appending: with three pages, 3 is valid too.
  CheckedIndex(index, FNotebook.FPageList.GetItems().size() + 1);
  const bool alive = FNotebook.Animate([&] {
    TOwned page(Create<TluPage>(&FNotebook));
    page->SetCaption(text);
    page->SetParent(&FNotebook);
    if (!page) return;
    FNotebook.EnterPage(index, *page);
    // Until here an exception would free the page.
    page.Release();
    FNotebook.SwitchTo(index);
  });
  if (alive) MarkFormModified(FNotebook);
}

void TluPageAccess::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  FNotebook.FPageList.Exchange(curIndex, newIndex);
  // PageIndex stays but its page differs: with 0 shown, Move(0, 2) shows the former page 2.
  FNotebook.SwitchTo(FNotebook.FPageIndex);
}

}  // namespace lumora
