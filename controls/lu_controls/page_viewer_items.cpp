#include "controls/lu_controls/page_viewer.h"
#include "host/core/batch_update.h"
#include "host/core/class_info.h"
#include "host/core/scope_guard.h"
#include "host/ui/form.h"

namespace lumora {
namespace {

/// Frees a page whose item has gone, so that its viewer has nothing more to do about it.
void FreeUnlinked(TluPageViewerPage* page) {
  if (!page) return;
  page->PageViewer = nullptr;
  page->Free();
}

}  // namespace

const TClassInfo& TluPageViewerItem::Class() {
  using Self = TluPageViewerItem;
  static const auto info = DescribeClass<Self, TCollectionItem>(
      L"TluPageViewerItem", {Property(L"Page", &Self::GetPage, &Self::SetPage)});
  return info;
}

void TluPageViewerItem::SetPage(TluPageViewerPage* page) {
  if (FPage == page) return;
  CheckCanShow(page);
  FPage = page;
  if (page && page->PageViewer) {
    page->PageViewer->SetActivePage(page);
  } else {
    Changed(false);
  }
}

void TluPageViewerItem::Assign(const TPersistent& source) {
  const auto* const item = dynamic_cast<const TluPageViewerItem*>(&source);
  if (!item) return TCollectionItem::Assign(source);
  CheckCanShow(item->FPage);
  FPage = item->FPage;
  Changed(false);
}

void TluPageViewerItem::CheckCanShow(const TluPageViewerPage* page) const {
  const auto* const items = dynamic_cast<TluPageViewerItems*>(GetCollection());
  if (page && items && items->PageViewer) items->PageViewer->CheckCanShow(*page);
}

void TluPageViewerItem::AfterConstruction() {
  const auto* const items = dynamic_cast<TluPageViewerItems*>(GetCollection());
  if (items && items->IsBeingEdited() && !items->FAssigning) {
    SetPage(items->PageViewer->CreatePage());
  }
}

void TluPageViewerItem::BeforeDestruction() {
  auto* const items = dynamic_cast<TluPageViewerItems*>(GetCollection());
  if (items && items->IsBeingEdited() && FPage && !FPage->IsFreeing()) {
    items->DestroyPage.push_back(FPage);
  }
}

const TClassInfo& TluPageViewerItems::Class() {
  static const auto info = DescribeClass<TluPageViewerItems, TCollection>(L"TluPageViewerItems");
  return info;
}

TluPageViewerItems::TluPageViewerItems(TluPageViewer* pageViewer)
    : TCollectionOf(pageViewer), PageViewer(pageViewer) {}

TluPageViewerItem* TluPageViewerItems::Add() {
  const TWeak item(Insert(GetCount()));
  if (!item || !IsRunning()) return item;
  // A page that was asked for during the first transition stays.
  if (PageViewer->GetActivePage() == item->GetPage()) PageViewer->SetActivePage(item->GetPage());
  return item;
}

TluPageViewerItem* TluPageViewerItems::Insert(int index) {
  const TWeak item(TCollectionOf::Insert(index));
  if (!item || !IsRunning()) return item;
  TluPageViewerPage* const page = PageViewer->CreatePage();
  if (item) item->SetPage(page);
  return item;
}

void TluPageViewerItems::Delete(int index) {
  const TWeak page(IsRunning() ? GetItem(index).GetPage() : nullptr);
  // The page goes last, for the transition to start from its look.
  const TScopeGuard freePage([&] { FreeUnlinked(page); });
  // Inside a batch, what OnChangePage raises reaches the caller and not the application.
  BatchUpdate(*this, [&] { TCollection::Delete(index); });
}

void TluPageViewerItems::Assign(const TPersistent& source) {
  // Each link is checked before any item goes, so that a refused one leaves the items as they were.
  const auto* const items = dynamic_cast<const TCollection*>(&source);
  for (int i = 0; PageViewer && items && i < items->GetCount(); ++i) {
    const auto* const item = dynamic_cast<const TluPageViewerItem*>(&items->GetItem(i));
    if (item && item->GetPage()) PageViewer->CheckCanShow(*item->GetPage());
  }
  BatchUpdate(*this, [&] {
    const TScopedValue assigning(FAssigning, true);
    TCollection::Assign(source);
  });
}

void TluPageViewerItems::Update(TCollectionItem* /*item*/) {
  if (PageViewer) PageViewer->FollowItems();
  if (IsBeingEdited() && !DestroyPage.empty()) FreeWaitingPages();
}

bool TluPageViewerItems::IsRunning() const {
  return PageViewer && !PageViewer->IsDesigning() && !PageViewer->IsLoading();
}

bool TluPageViewerItems::IsBeingEdited() const {
  return PageViewer && PageViewer->IsDesigning() && !PageViewer->IsLoading() &&
         !PageViewer->IsDestroying();
}

void TluPageViewerItems::FreeWaitingPages() {
  for (const auto& page : std::exchange(DestroyPage, {})) {
    // Assign may have linked it again.
    if (PageViewer && PageViewer->GetPageIndex(page) < 0) FreeUnlinked(page);
  }
  if (PageViewer) MarkFormModified(*PageViewer);
}

}  // namespace lumora
