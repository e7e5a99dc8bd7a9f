#include "controls/lu_controls/notebook.h"

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/host_properties.h"
#include "engine/lu_ani/animate_change.h"
#include "engine/lu_utils.h"
#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/ui/form.h"

namespace lumora {

const TClassInfo& TluNoteBook::Class() {
  using Self = TluNoteBook;
  static const auto info = DescribeClass<Self, TCustomControl>(L"TluNoteBook", {
#if LUMORA_EDITION_12
    Property(L"BGImageCollection", &Self::GetBGImageCollection, &Self::SetBGImageCollection),
#endif
        Property(L"Animation", &Self::FAnimation),
        Property(L"ForceControlUpdate", &Self::FForceControlUpdate),
        Property(L"BGImageList", &Self::GetBGImageList, &Self::SetBGImageList),
        Property(L"ActivePage", &Self::GetActivePage, &Self::SetActivePage).NotStored(),
        Republish(L"Align"), Republish(L"Color").Default(clBtnFace),
        RepublishAll(L"Ctl3D, DragCursor, DragMode, Font, Enabled"),
        Property(L"PageIndex", &Self::GetPageIndex, &Self::SetPageIndex).Default(0),
        SubObject(L"Pages", &Self::GetPages).NotStored(),
        RepublishAll(
            L"ParentColor, ParentCtl3D, ParentFont, ParentShowHint, PopupMenu, ShowHint, "
            L"TabOrder, TabStop, Visible"),
        StyleProperties,
        RepublishAll(
            L"OnClick, OnDblClick, OnDragDrop, OnDragOver, OnEndDrag, OnEnter, OnExit, "
            L"OnMouseDown, OnMouseMove, OnMouseUp"),
        Property(L"OnPageChanged", &Self::OnPageChanged), Republish(L"OnStartDrag"),
  });
  return info;
}

TluNoteBook::TluNoteBook() {
  FComponentStyle.Exclude(csInheritable);
  InitColor(clBtnFace, true);
  SetSize(150, 150);
}

void TluNoteBook::AfterConstruction() {
  TluCustomContainer::AfterConstruction();
  FAccess.Add(L"Default");
}

void TluNoteBook::SetPages(const TStrings* captions) {
  if (captions) FAccess.Assign(*captions);
}

TluPage* TluNoteBook::FindPage(int index) const {
  return index >= 0 && index < FPageList.GetCount() ? FPageList[index] : nullptr;
}

// A page's size is not stored, and the anchors of its controls need it from the start.
void TluNoteBook::EnterPage(int index, TluPage& page) {
  FPageList.Insert(index, &page);
  page.FNotebook = this;
  page.SetBoundsRect(GetAlignArea());
}

void TluNoteBook::FreePage(TluPage& page) {
  FPageList.Remove(&page);
  page.Free();
}

void TluNoteBook::PageFreed(const TluPage& page) {
  const int index = FPageList.Remove(&page);
  if (index < 0 || IsDestroying()) return;
  if (index < FPageIndex) {
    --FPageIndex;
  } else if (index == FPageIndex) {
    SwitchTo(0);
  }
}

void TluNoteBook::SetPageIndex(int index) {
  Animate([&] { SwitchTo(index); });
}

bool TluNoteBook::Animate(const std::function<void()>& change) {
  return AnimateChange(*this, AtRunTime(*this, FAnimation), change, FForceControlUpdate);
}

void TluNoteBook::SwitchTo(int index) {
  if (IsLoading()) {
    FPageIndex = index;
    return;
  }
  const TWeak page(FindPage(index));
  if (!page) return;
  const TPin pin(*this);
  const unsigned thisSwitch = ++FSwitchCount;
  const TWeak form(GetParentForm(*this));
  const bool turns = index != FPageIndex || !page->GetVisible();
  // After an edit of the list, a handler that raises must not leave the wrong page visible.
  const TScopeGuard settle([this] { ReportExceptions([this] { ShowOnlyCurrentPage(); }); });

  if (turns && form && ContainsControl(form->GetActiveControl()) && CanFocus()) {
    form->SetActiveControl(this);
  }
  if (!page || FSwitchCount != thisSwitch) return;
  const int oldIndex = std::exchange(FPageIndex, FPageList.IndexOf(page));
  ShowOnlyCurrentPage();
  if (turns && form && form->GetActiveControl() == this) SelectFirst();
  if (FPageIndex != oldIndex && FSwitchCount == thisSwitch && !IsFreeing()) OnPageChanged(this);
}

// Each step may run handlers that switch or edit the pages, so none relies on an earlier answer.
void TluNoteBook::ShowOnlyCurrentPage() {
  if (TluPage* const page = FindPage(FPageIndex); page && !page->GetVisible()) {
    const TPin pin(*page);
    page->BringToFront();
    page->SetAlign(alClient);
    page->SetVisible(page == FindPage(FPageIndex));
  }
  for (TluPage* const page : Snapshot(FPageList.GetItems())) {
    if (page && page != FindPage(FPageIndex)) page->Hide();
  }
}

void TluNoteBook::ShowControl(TControl& child) {
  const int index = FAccess.IndexOfObject(&child);
  if (index < 0) return TluCustomContainer::ShowControl(child);
  SetPageIndex(index);
}

void TluNoteBook::GetChildren(const TGetChildProc& proc, TComponent& /*root*/) {
  for (TluPage* const page : FPageList) proc(*page);
}

// The file holds all pages, unless it is read into a notebook that is there with its own.
void TluNoteBook::ReadState(TReader& reader) {
  if (!reader.IsInherited()) {
    FAccess.Clear();
    FPageIndex = 0;
  }
  TluCustomContainer::ReadState(reader);
  if (!FindPage(FPageIndex)) FPageIndex = -1;
  ShowOnlyCurrentPage();
}

void TluNoteBook::LoadingEnded() {
  const TPin pin(*this);
  TluCustomContainer::LoadingEnded();
  ShowOnlyCurrentPage();
  // There can be no windows without a form.
  if (GetParentForm(*this)) NotebookHandlesNeeded(this);
}

void TluNoteBook::CreateParams(TCreateParams& params) {
  TluCustomContainer::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;
}

// Hidden pages keep up too, or their anchored controls would be stored for a size that is not.
void TluNoteBook::AlignControls() {
  TluCustomContainer::AlignControls();
  for (TluPage* const page : Snapshot(FPageList.GetItems())) {
    if (page && !page->GetVisible()) page->SetBoundsRect(GetAlignArea());
  }
}

void TluNoteBook::Paint() {
  if (FindPage(FPageIndex)) return;
  // Nothing else wipes away the last page that was shown.
  FillRect(GetCanvas(), GetClientRect(), StyledColor(*this, GetColor(), seClient));
  if (IsDesigning()) DrawDesignFrame(*this, GetCanvas());
}

void NotebookHandlesNeeded(TluNoteBook* notebook) {
  if (!notebook) return;
  for (TluPage* const page : Snapshot(notebook->GetPageList().GetItems())) {
    if (!page) continue;
    const TPin pin(*page);
    page->DisableAlign();
    const TScopeGuard realign([page] {
      page->SetControlState(page->GetControlState() - csAlignmentNeeded);
      page->EnableAlign();
      ReportExceptions([page] { page->Realign(); });
    });
    page->HandleNeeded();
  }
}

}  // namespace lumora
