/*
 * Edits the pages of a notebook in place, with a list box as their mirror: row n stands for page
 * n, and SelectedPage turns the selected row into a page. SetNoteBook has to come before the form
 * is shown, because FormShow fills the rows and the picture choices from the notebook. ShowPage
 * copies a page's values into the controls, and the change handlers write them back. The notebook
 * is held weakly, and its removal closes the form.
 */
#include "design/lu_NBPagesEditor/pages_form.h"

#include <optional>

#include "controls/lu_imagelist.h"
#include "host/core/class_info.h"
#include "host/graphics/image_collection.h"

namespace lumora {
namespace {

/// How many pictures the pages can choose from; nothing when the notebook has no source of them.
std::optional<int> BackgroundCount(const TluNoteBook& notebook) {
#if LUMORA_EDITION_12
  // The image collection takes precedence: the image list is consulted only when there is no
  // collection, not when the collection is empty.
  if (const auto* const images = notebook.GetBGImageCollection()) return images->GetCount();
#endif
  if (const auto* const list = notebook.GetBGImageList()) return list->GetImages().GetCount();
  // Differs from a count of 0: without a source the combo box stays empty, while an empty source
  // still offers "-1".
  return std::nullopt;
}

}  // namespace

const TClassInfo& TluNBPagesForm::Class() {
  using Self = TluNBPagesForm;
  static const auto info = DescribeClass<Self, TForm>(
      L"TluNBPagesForm", {
                             Field(L"PageListBox", &Self::PageListBox),
                             Field(L"CaptionEdit", &Self::CaptionEdit),
                             Field(L"AddButton", &Self::AddButton),
                             Field(L"DeleteButton", &Self::DeleteButton),
                             Field(L"MoveUpButton", &Self::MoveUpButton),
                             Field(L"MoveDownButton", &Self::MoveDownButton),
                             Field(L"IIndexBox", &Self::IIndexBox),
                             Field(L"Label1", &Self::Label1),
                             Field(L"Label2", &Self::Label2),
                             Field(L"BGDType", &Self::BGDType),
                             Field(L"Label3", &Self::Label3),
                             Field(L"Shape1", &Self::Shape1),
                             Field(L"ColorDialog1", &Self::ColorDialog1),
                             Method(L"FormShow", &Self::FormShow),
                             Method(L"PageListBoxClick", &Self::PageListBoxClick),
                             Method(L"CaptionEditChange", &Self::CaptionEditChange),
                             Method(L"AddButtonClick", &Self::AddButtonClick),
                             Method(L"DeleteButtonClick", &Self::DeleteButtonClick),
                             Method(L"MoveUpButtonClick", &Self::MoveUpButtonClick),
                             Method(L"MoveDownButtonClick", &Self::MoveDownButtonClick),
                             Method(L"IIndexBoxChange", &Self::IIndexBoxChange),
                             Method(L"BGDTypeChange", &Self::BGDTypeChange),
                             Method(L"Shape1MouseUp", &Self::Shape1MouseUp),
                         });
  return info;
}

void TluNBPagesForm::SetNoteBook(TluNoteBook& notebook) {
  NB = &notebook;
  // Makes the notebook's removal arrive in Notification; without it the dialog would stay open
  // with nothing to edit.
  notebook.FreeNotification(*this);
}

void TluNBPagesForm::Notification(TComponent& component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation == opRemove && &component == NB.Get()) Close();
}

// Null also covers a row that has no page yet. With 3 pages, AddButtonClick selects row 3 while
// the notebook still counts 3 pages, and a handler that runs at that moment gets null instead of a
// page out of range.
TluPage* TluNBPagesForm::SelectedPage() const {
  const int row = PageListBox->GetItemIndex();
  return NB && row >= 0 && row < NB->GetPages().GetCount() ? &NB->GetPage(row) : nullptr;
}

void TluNBPagesForm::ShowPage(const TluPage& page) {
  CaptionEdit->SetText(page.GetCaption());
  // Looked up by its text, since rows and picture indexes differ by one: index 2 is found as "2"
  // in row 3.
  IIndexBox->SetItemIndex(IIndexBox->GetItems().IndexOf(std::to_wstring(page.GetBGImageIndex())));
  // The rows of BGDType must stay in the order of the TluBGDrawType values, because this line and
  // BGDTypeChange convert between the two without a table.
  BGDType->SetItemIndex(page.GetBGDrawType());
  Shape1->GetBrush().SetColor(page.GetColor());
}

void TluNBPagesForm::Modified() const {
  if (NB) MarkFormModified(*NB);
}

void TluNBPagesForm::FormShow(TObject* /*sender*/) {
  if (!NB) return;
  PageListBox->GetItems().Clear();
  for (const TluPage* const page : NB->GetPageList()) {
    PageListBox->GetItems().Add(page->GetCaption());
  }
  // For a notebook without pages SelectedPage still gives null, as row 0 is not below a count of
  // 0, and the controls are left alone.
  PageListBox->SetItemIndex(0);

  IIndexBox->GetItems().Clear();
  if (const std::optional<int> count = BackgroundCount(*NB)) {
    // Starts at -1, so 3 pictures give the rows "-1", "0", "1" and "2". IIndexBoxChange relies on
    // that offset of one.
    for (int index = -1; index < *count; ++index) IIndexBox->GetItems().Add(std::to_wstring(index));
  }
  if (const TluPage* const page = SelectedPage()) ShowPage(*page);
}

void TluNBPagesForm::PageListBoxClick(TObject* /*sender*/) {
  const TluPage* const page = SelectedPage();
  if (!page) return;
  ShowPage(*page);
  // Comes last because turning the page may run handlers of the notebook; nothing of the form is
  // used afterwards.
  NB->SetPageIndex(PageListBox->GetItemIndex());
}

void TluNBPagesForm::CaptionEditChange(TObject* /*sender*/) {
  TluPage* const page = SelectedPage();
  const std::wstring caption = CaptionEdit->GetText();
  // ShowPage and MoveSelectedPage also write to the edit box. The text then equals the page's
  // caption, and stopping here keeps a mere display from marking the form as modified.
  if (!page || page->GetCaption() == caption) return;
  page->SetCaption(caption);
  // The caption is read back from the page, so the row shows what the page has actually taken.
  PageListBox->GetItems().Put(PageListBox->GetItemIndex(), page->GetCaption());
  Modified();
}

// Here and below the rows change first: the notebook runs handlers, which may end the dialog.
void TluNBPagesForm::AddButtonClick(TObject* /*sender*/) {
  if (!NB) return;
  // The number is the count before adding: a notebook with 3 pages gets "Page3". After deletions
  // the same caption can come up again.
  const std::wstring caption = L"Page" + std::to_wstring(NB->GetPages().GetCount());
  PageListBox->SetItemIndex(PageListBox->GetItems().Add(caption));
  NB->GetPages().Add(caption);
}

void TluNBPagesForm::DeleteButtonClick(TObject* /*sender*/) {
  // The last remaining page cannot be deleted.
  if (!SelectedPage() || NB->GetPages().GetCount() < 2) return;
  // Read before the row is deleted, as the selection may change with it, and the notebook needs
  // the same index.
  const int row = PageListBox->GetItemIndex();
  PageListBox->GetItems().Delete(row);
  NB->GetPages().Delete(row);
}

// A step of -1 from row 0 gives -1, and a step of 1 from the last row gives the page count; both
// are refused before anything moves.
void TluNBPagesForm::MoveSelectedPage(int step) {
  const int from = PageListBox->GetItemIndex();
  const int to = from + step;
  if (!SelectedPage() || to < 0 || to >= NB->GetPages().GetCount()) return;
  // Moving the page may run handlers that end the dialog, yet members are read after it. The pin
  // keeps the form itself for that long, and CaptionEdit and NB are tested again because they may
  // have become null.
  const TPin pin(*this);
  PageListBox->GetItems().Move(from, to);
  PageListBox->SetItemIndex(to);
  NB->GetPages().Move(from, to);
  if (CaptionEdit) CaptionEdit->SetText(PageListBox->GetItems().Get(to));
  if (NB) NB->SetPageIndex(to);
  Modified();
}

void TluNBPagesForm::IIndexBoxChange(TObject* /*sender*/) {
  TluPage* const page = SelectedPage();
  if (!page) return;
  // Undoes the offset of the rows: row 0, "-1", gives -1, and row 3 gives picture 2.
  page->SetBGImageIndex(IIndexBox->GetItemIndex() - 1);
  Modified();
}

void TluNBPagesForm::BGDTypeChange(TObject* /*sender*/) {
  TluPage* const page = SelectedPage();
  if (!page) return;
  const int row = BGDType->GetItemIndex();
  // A row of -1 means that nothing is selected and is no draw type, so the page keeps its own.
  if (row >= 0) page->SetBGDrawType(static_cast<TluBGDrawType>(row));
  Modified();
}

void TluNBPagesForm::Shape1MouseUp(TObject* /*sender*/, TMouseButton /*button*/,
                                   TShiftState /*shift*/, int /*x*/, int /*y*/) {
  // The colour dialog handles messages while it is open, so both the page and this form can be
  // gone when it returns. Hence the weak references.
  const TWeak page(SelectedPage());
  if (!page) return;
  const TWeak self(this);
  ColorDialog1->SetColor(Shape1->GetBrush().GetColor());
  // The form is tested before its members are used again; ColorDialog1 and Shape1 belong to it.
  if (!ColorDialog1->Execute() || !self || !page) return;
  Shape1->GetBrush().SetColor(ColorDialog1->GetColor());
  page->SetColor(ColorDialog1->GetColor());
  Modified();
}

}  // namespace lumora
