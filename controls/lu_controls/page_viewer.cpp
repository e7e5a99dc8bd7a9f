#include "controls/lu_controls/page_viewer.h"

#include <algorithm>

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/host_properties.h"
#include "engine/lu_ani/animate_change.h"
#include "engine/lu_utils.h"
#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/core/text.h"
#include "host/ui/form.h"

namespace lumora {
namespace {

/// The format filled with the lowest number from 1 that gives a name new to `owner`.
std::wstring GetUniqueName(const wchar_t* format, const TComponent* owner) {
  for (int number = 1;; ++number) {
    std::wstring name = Format(format, number);
    if (!owner || !owner->FindComponent(name)) return name;
  }
}

/// A page that is not aligned takes the viewer's area when it is given any bounds.
void FitToViewer(TluPageViewerPage& page) {
  page.SetBounds(page.GetLeft(), page.GetTop(), page.GetWidth(), page.GetHeight());
}

}  // namespace

const TClassInfo& TluPageViewer::Class() {
  using Self = TluPageViewer;
  constexpr int (Self::*getPageIndex)() const = &Self::GetPageIndex;
  // clang-format off
  static const auto info = DescribeClass<Self, TCustomControl>(L"TluPageViewer", {
#if LUMORA_EDITION_12
      Property(L"BGImageCollection", &Self::GetBGImageCollection, &Self::SetBGImageCollection),
#endif
      RepublishAll(L"Align, Font, Color"),
      Property(L"Animation", &Self::FAnimation),
      Property(L"PageIndex", getPageIndex, &Self::SetPageIndex),
      SubObject<Self, TluPageViewerItems>(L"Pages", &Self::GetPages),
      Property(L"ActivePage", &Self::GetActivePage, &Self::SetActivePage),
      Property(L"BGImages", &Self::GetBGImages, &Self::SetBGImages),
      Property(L"ForceControlUpdate", &Self::FForceControlUpdate),
      Property(L"OnChangePage", &Self::OnChangePage),
      RepublishAll(L"Ctl3D, DragCursor, DragMode, Enabled, ParentColor, ParentCtl3D, ParentFont, "
                   L"ParentShowHint, PopupMenu, ShowHint"),
      StyleProperties,
      RepublishAll(L"TabOrder, TabStop, Visible, OnClick, OnDblClick, OnDragDrop, OnDragOver, "
                   L"OnEndDrag, OnEnter, OnExit, OnMouseDown, OnMouseMove, OnMouseUp, "
                   L"OnStartDrag, OnResize, OnKeyDown, OnKeyPress, OnKeyUp"),
  });
  // clang-format on
  return info;
}

TluPageViewer::TluPageViewer() {
  FControlStyle.Include(csAcceptsControls);
  SetSize(300, 300);
}

int TluPageViewer::GetPageIndex() const {
  // FPageIndex lags behind while a batch of changes to the items is under way.
  const int moved = FindPage(FPageIndex) == FActivePage ? -1 : GetPageIndex(FActivePage);
  return moved < 0 ? FPageIndex : moved;
}

void TluPageViewer::SetPageIndex(int index) {
  if (index < 0 || index >= FPages.GetCount()) return;
  const auto change = [&] { SwitchTo(index); };
  AnimateChange(*this, AtRunTime(*this, FAnimation), change, FForceControlUpdate);
}

void TluPageViewer::SetActivePage(TluPageViewerPage* page) { SetPageIndex(GetPageIndex(page)); }

int TluPageViewer::GetPageIndex(const TluPageViewerPage* page) const {
  for (int i = 0; page && i < FPages.GetCount(); ++i) {
    if (FindPage(i) == page) return i;
  }
  return -1;
}

TluPageViewerPage* TluPageViewer::CreatePage() {
  TCustomForm* const form = GetParentForm(*this);
  TOwned page(Create<TluPageViewerPage>(form));
  // Shown now, it would hide the look that the transition to it starts from.
  page->SetVisible(false);
  page->SetName(GetUniqueName(L"luPageViewerPage%d", form));
  page->PageViewer = this;
  page->SetBoundsRect(GetPageBoundsRect());
  page->SetParent(this);
  return page.Release();
}

void TluPageViewer::CheckCanShow(const TluPageViewerPage& page) const {
  if (LiesInside(page)) {
    throw EInvalidOperation(page.GetName() + L" cannot be a page of a viewer that lies inside it");
  }
}

void TluPageViewer::ShowControl(TControl& child) {
  const TWeak self(this);
  const TWeak shown(&child);
  auto* const page = dynamic_cast<TluPageViewerPage*>(&child);
  if (page && page->PageViewer == this) SetActivePage(page);
  if (self && shown) TluCustomContainer::ShowControl(child);
}

void TluPageViewer::LoadingEnded() {
  const TPin pin(*this);
  TluCustomContainer::LoadingEnded();
  for (const auto& item : FPages.GetItems()) {
    TluPageViewerPage* const page = item ? item->GetPage() : nullptr;
    if (!page) continue;
    CheckCanShow(*page);
    page->PageViewer = this;
    page->SetVisible(page == FActivePage);
  }
}

void TluPageViewer::Paint() {
  if (FActivePage && FActivePage->GetVisible()) return;
  FillRect(GetCanvas(), GetClientRect(), StyledColor(this, GetColor()));
}

void TluPageViewer::WMSize(TMessage& message) {
  TluCustomContainer::WMSize(message);
  if (FActivePage && FActivePage->GetAlign() != alClient) FitToViewer(*FActivePage);
}

TluPageViewerPage* TluPageViewer::FindPage(int index) const {
  return index >= 0 && index < FPages.GetCount() ? FPages[index].GetPage() : nullptr;
}

void TluPageViewer::SwitchTo(int index) {
  TluPageViewerPage* const page = FindPage(index);
  const bool changed = index != GetPageIndex() || page != FActivePage;
  FPageIndex = index;
  ReplaceActivePage(page);
  if (changed && !IsLoading() && !IsFreeing()) OnChangePage(this);
}

// Each step may fire events that switch again or free a page, so each asks anew which is active.
void TluPageViewer::ReplaceActivePage(TluPageViewerPage* page) {
  const TWeak old = std::exchange(FActivePage, page);
  if (FActivePage) FActivePage->SetParent(this);
  if (FActivePage) FActivePage->SetVisible(true);
  if (FActivePage) FActivePage->BringToFront();
  if (FActivePage) FitToViewer(*FActivePage);
  if (old && old.Get() != FActivePage.Get()) old->SetVisible(false);
}

// After any change to the items: stays with the shown page or, if that has lost its item, shows
// the one that took its place, or else the last.
void TluPageViewer::FollowItems() {
  if (IsLoading() || IsDestroying()) return;
  FPageIndex = GetPageIndex();
  const int index = std::min(FPageIndex, FPages.GetCount() - 1);
  if (index < 0) return ReplaceActivePage(nullptr);
  if (FindPage(index) != FActivePage) SetPageIndex(index);
}

void TluPageViewer::RemovePage(const TluPageViewerPage& page) {
  if (IsLoading() || IsDestroying()) return;
  const int index = GetPageIndex(&page);
  if (index < 0) return SetPageIndex(std::min(GetPageIndex(), FPages.GetCount() - 1));
  FPages[index].Free();
}

}  // namespace lumora
