#pragma once

#include <vector>

#include "controls/lu_controls/background.h"
#include "engine/lu_ani/animation.h"
#include "host/core/collection.h"

namespace lumora {

class TluPageViewer;

/// One page of a viewer. The form owns it, and its background comes from the viewer's images.
/// Freeing it deletes its item and, if it was shown, shows its neighbour.
class LU_API TluPageViewerPage : public TluCustomBackground {
  LU_CLASS
 public:
  TWeak<TluPageViewer> PageViewer;

  TluPageViewerPage();

  /// Unless Align is alClient, a page in a viewer fills that whatever is asked for.
  void SetBounds(int left, int top, int width, int height) override;
  /// The viewer, which may show the page at any time: wherever the page lies, the viewer cannot go
  /// into it.
  const TControl* GetKeeper() const override;

 protected:
  TluBackgroundSources GetBackgroundSources() const override;
  void BeforeDestruction() override;

 private:
  bool IsColorStored() const { return !GetParentColor(); }
};

/// Links a page to a viewer. In a designer a new item makes a page, which goes with the item.
class LU_API TluPageViewerItem : public TCollectionItem {
  LU_CLASS
 public:
  TluPageViewerPage* GetPage() const { return FPage; }
  /// Links the page, and has its viewer show it. Raises EInvalidOperation, and stays as it was,
  /// for a page that holds the viewer of the item's collection (TluPageViewer::CheckCanShow).
  void SetPage(TluPageViewerPage* page);
  /// Takes over the link of another item, as SetPage checks it.
  void Assign(const TPersistent& source) override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  /// Raises as SetPage does.
  void CheckCanShow(const TluPageViewerPage* page) const;

  TWeak<TluPageViewerPage> FPage;
};

/// The pages of a viewer, in their order. At run time only the Add, Insert and Delete declared here
/// make and free pages: Clear, for one, leaves them on the form, hidden.
class LU_API TluPageViewerItems : public TCollectionOf<TluPageViewerItem> {
  LU_CLASS
 public:
  const TWeak<TluPageViewer> PageViewer;

  explicit TluPageViewerItems(TluPageViewer* pageViewer);

  /// Both make an item with a new page, and show that. Null if the item has gone meanwhile.
  TluPageViewerItem* Add();
  TluPageViewerItem* Insert(int index);
  /// Frees the item and its page. If that was shown, the next one is, or else the last.
  void Delete(int index);
  /// Copies the links; it makes no pages. Raises, as SetPage does, before it changes anything.
  void Assign(const TPersistent& source) override;

 protected:
  void Update(TCollectionItem* item) override;

 private:
  friend class TluPageViewerItem;

  bool IsRunning() const;
  bool IsBeingEdited() const;
  void FreeWaitingPages();

  /// The pages whose items were deleted in a designer, for the next Update to free.
  std::vector<TWeak<TluPageViewerPage>> DestroyPage;
  bool FAssigning = false;
};

/// Shows one of its pages at a time, and changes between them through a transition.
class LU_API TluPageViewer : public TluCustomContainer {
  LU_CLASS
 public:
  /// Fired when another page is in place, before the transition reveals it.
  TNotifyEvent OnChangePage;

  TluPageViewer();

  TluPageViewerItems& GetPages() { return FPages; }
  void SetPages(const TluPageViewerItems& pages) { FPages.Assign(pages); }

  /// The index of the shown page, which it follows when items come, go or move; at first -1.
  int GetPageIndex() const;
  /// Returns when the transition has ended, which plays even for the index already shown.
  /// An index outside the pages is ignored.
  void SetPageIndex(int index);
  TluPageViewerPage* GetActivePage() const { return FActivePage; }
  /// As SetPageIndex. Null and a page that no item links are ignored.
  void SetActivePage(TluPageViewerPage* page);

  /// The index of the first item that links the page, or -1.
  int GetPageIndex(const TluPageViewerPage* page) const;
  /// The area that every page fills.
  TRect GetPageBoundsRect() const { return {0, 0, GetWidth(), GetHeight()}; }
  /// Makes and names a page, which stays hidden until an item links it.
  TluPageViewerPage* CreatePage();
  /// Raises EInvalidOperation when the viewer lies inside `page`, which it could then never show.
  void CheckCanShow(const TluPageViewerPage& page) const;

  TluAnimation* GetAnimation() const { return FAnimation; }
  void SetAnimation(TluAnimation* animation) { FAnimation = animation; }
  /// Whether the viewer and all that is on it are redrawn after a transition.
  bool GetForceControlUpdate() const { return FForceControlUpdate; }
  void SetForceControlUpdate(bool force) { FForceControlUpdate = force; }
  /// The pictures that the pages' BGImageIndex chooses from.
  TluImageList* GetBGImages() const { return FSources.ImageList; }
  void SetBGImages(TluImageList* images) { FSources.ImageList = images; }
#if LUMORA_EDITION_12
  /// It goes before BGImages.
  TCustomImageCollection* GetBGImageCollection() const { return FSources.ImageCollection; }
  void SetBGImageCollection(TCustomImageCollection* images) { FSources.ImageCollection = images; }
#endif

  void ShowControl(TControl& child) override;

 protected:
  void LoadingEnded() override;
  void Paint() override;
  void WMSize(TMessage& message) override;

 private:
  friend class TluPageViewerItems;
  friend class TluPageViewerPage;

  TluPageViewerPage* FindPage(int index) const;
  void SwitchTo(int index);
  void ReplaceActivePage(TluPageViewerPage* page);
  void FollowItems();
  void RemovePage(const TluPageViewerPage& page);

  int FPageIndex = -1;
  TluPageViewerItems FPages{this};
  TWeak<TluPageViewerPage> FActivePage;
  TWeak<TluAnimation> FAnimation;
  TluBackgroundSources FSources;
  bool FForceControlUpdate = false;
};

}  // namespace lumora
