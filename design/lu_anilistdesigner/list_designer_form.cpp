/*
 * Shows the animations of a list as rows of a list box, where FRows[n] refers to the animation of
 * row n and FSelected to the chosen one. Attach connects the window to a list, and BuildAniList
 * then renews the rows whenever the contents change. While an animation has a row, its
 * OnInternalChange points to this window; DetachHandlers undoes that before a rebuild and before
 * destruction. Animations and list can disappear at any time, so they are held weakly.
 */
#include "design/lu_anilistdesigner/list_designer_form.h"

#include <algorithm>

#include "engine/lu_anidesignerform.h"
#include "host/core/class_info.h"
#include "host/core/random.h"
#include "host/ui/screen.h"

namespace lumora {

using Self = TluAniListDesignerForm;

const TClassInfo& TluAniListDesignerForm::Class() {
  static const auto info = DescribeClass<Self, TForm>(L"TluAniListDesignerForm");
  return info;
}

void TluAniListDesignerForm::AfterConstruction() {
  TForm::AfterConstruction();
  SetPosition(poScreenCenter);
  SetSize(220, 300);
  OnActivate = {this, &Self::DoActivate};
  OnClose = {this, &Self::DoClose};

  FToolbar = Create<TPanel>(this);
  FToolbar->SetParent(this);
  FToolbar->SetAlign(alTop);
  FToolbar->SetHeight(30);
  FToolbar->SetBorderWidth(4);
  FAddButton = AddButton(L"Insert", 0, {this, &Self::DoAddButtonClick});
  // Buttons aligned to the left are ordered by their left edge, so Delete starts at the right edge
  // of Insert to come after it.
  FDeleteButton =
      AddButton(L"Delete", FAddButton->GetBoundsRect().Right, {this, &Self::DoDeleteButtonClick});

  FList = Create<TListBox>(this);
  FList->SetParent(this);
  FList->SetAlign(alClient);
  FList->OnClick = {this, &Self::DoListClick};
  FList->OnDblClick = {this, &Self::DoListDblClick};
}

TSpeedButton* TluAniListDesignerForm::AddButton(std::wstring_view caption, int left,
                                                const TNotifyEvent& onClick) {
  auto* const button = Create<TSpeedButton>(this);
  // Position, width and alignment are set before the parent, so the button already has its place
  // in the order when the panel lays it out.
  button->SetLeft(left);
  button->SetWidth(60);
  button->SetAlign(alLeft);
  button->SetParent(FToolbar);
  button->SetCaption(caption);
  button->OnClick = onClick;
  return button;
}

void TluAniListDesignerForm::BeforeDestruction() {
  // The animations outlive the window, so their handlers must be taken back before it is torn
  // down.
  DetachHandlers();
  TForm::BeforeDestruction();
}

void TluAniListDesignerForm::Attach(TluAnimationList& list, IDesigner* designer) {
  FDesigner = designer;
  FAnimationList = &list;
  // Brings the removal of the list to Notification, which then frees the window.
  list.FreeNotification(*this);
  SetCaption(L"Editing component -" + list.GetName());
  BuildAniList();
}

void TluAniListDesignerForm::Notification(TComponent& component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation != opRemove) return;
  if (&component == FAnimationList.Get()) {
    Free();
  } else if (std::ranges::count(FRows, &component, &TWeak<TluAnimation>::Get) > 0) {
    // Removals of other components arrive here too; only that of an animation with a row calls for
    // new rows.
    BuildAniList();
  }
}

// The selection is kept by animation, not by row: if the selected one moves from row 2 to row 1,
// row 1 is selected. When it is no longer in the list, selectedRow stays -1 and the selection is
// cleared.
void TluAniListDesignerForm::BuildAniList() {
  // Also empties FRows, so that the entries added below match the rows of the list box again.
  DetachHandlers();
  FList->GetItems().Clear();
  int selectedRow = -1;
  for (int row = 0; FAnimationList && row < FAnimationList->GetCount(); ++row) {
    TluAnimation& animation = FAnimationList->GetItem(row);
    FRows.emplace_back(&animation);
    animation.OnInternalChange = {this, &Self::DoItemChange};
    animation.FreeNotification(*this);
    FList->GetItems().Add(animation.GetName());
    if (&animation == FSelected) selectedRow = row;
  }
  SelectRow(selectedRow);
}

void TluAniListDesignerForm::DetachHandlers() {
  // The exchange empties FRows at once and leaves the old entries to the loop; those of destroyed
  // animations are null.
  for (TluAnimation* const animation : std::exchange(FRows, {})) {
    // A handler that has since been given to another object is left alone.
    if (animation && animation->OnInternalChange.GetTarget() == this) {
      animation->OnInternalChange = nullptr;
    }
  }
}

void TluAniListDesignerForm::SelectRow(int row) {
  FList->SetItemIndex(row);
  // Reads the index back instead of trusting row. After the only animation is deleted, row 0 is
  // requested from an empty list box, which reports -1, and FSelected becomes null.
  FSelected = FList->GetItemIndex() >= 0 ? FRows.at(row).Get() : nullptr;
}

bool TluAniListDesignerForm::IsMouseOnSelectedRow() const {
  RECT row{};
  SendMessageW(FList->GetHandle(), LB_GETITEMRECT, FList->GetItemIndex(), AsLParam(&row));
  // The row's rectangle is in client coordinates, so the cursor is converted to match. The bottom
  // edge is exclusive: for a row from 0 to 20, y = 19 is inside and y = 20 is not.
  const int y = FList->ScreenToClient(TScreen::GetCursorPos()).Y;
  return y >= row.top && y < row.bottom;
}

std::wstring TluAniListDesignerForm::UniqueName(const TComponent& component) const {
  if (FDesigner) return FDesigner->UniqueName(component.ClassName());
  return std::wstring(component.ClassName()) + std::to_wstring(Random(100));
}

void TluAniListDesignerForm::DoAddButtonClick(TObject* /*sender*/) {
  if (!FAnimationList) return;
  // The animation gets the same owner as the list, not this window, and so survives its closing.
  // Until Release, an exception in naming or inserting frees it.
  TOwned animation(Create<TluAnimation>(FAnimationList->GetOwner()));
  animation->SetName(UniqueName(*animation));
  FAnimationList->Insert(*animation);
  // Set before the rebuild, which looks for FSelected and so selects the new row.
  FSelected = animation.Release();
  BuildAniList();
}

void TluAniListDesignerForm::DoDeleteButtonClick(TObject* /*sender*/) {
  if (!FSelected) return;
  const TWeak self(this);
  // Noted first, because the rebuild during Free clears the selection.
  const int row = FList->GetItemIndex();
  FSelected->Free();  // Notification takes its row away.
  // Selects the row above: after row 3 it is row 2. After row 0 it stays at 0, where the next
  // animation has moved up.
  if (self) SelectRow(std::max(row - 1, 0));
}

void TluAniListDesignerForm::DoListClick(TObject* /*sender*/) {
  SelectRow(FList->GetItemIndex());
  if (FSelected && FDesigner) FDesigner->SelectComponent(FSelected);
}

void TluAniListDesignerForm::DoListDblClick(TObject* /*sender*/) {
  SelectRow(FList->GetItemIndex());
  // The system also reports a double click on the empty area below the rows.
  if (!FSelected || !IsMouseOnSelectedRow()) return;
  // Local copies, since the window may be gone when ShowDesignerForm returns; no member is used
  // after that call.
  const TWeak animation = FSelected;
  const TWeak designer = FDesigner;
  ShowDesignerForm(*animation);
  // Selecting it anew makes the inspector show the edited values.
  if (designer) designer->SelectComponent(nullptr);
  if (designer && animation) designer->SelectComponent(animation);
}

void TluAniListDesignerForm::DoClose(TObject* /*sender*/, TCloseAction& action) {
  action = caFree;
  // The window lingers until the next message, and must not be taken for the list's meanwhile.
  FAnimationList = nullptr;
  // Without a list this only detaches the handlers and empties the rows.
  BuildAniList();
  if (FDesigner) FDesigner->Modified();
}

}  // namespace lumora
