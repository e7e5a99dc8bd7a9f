#pragma once

#include <functional>

#include "controls/lu_controls/notebook_page.h"
#include "controls/lu_controls/page_access.h"
#include "engine/lu_ani/animation.h"
#include "host/core/list.h"

namespace lumora {

/// A stack of pages that shows one at a time, and switches between them through a transition.
/// It starts with one page, "Default".
class LU_API TluNoteBook : public TluCustomContainer {
  LU_CLASS
 public:
  /// Fired when PageIndex has changed, under the cover and before the transition plays.
  TNotifyEvent OnPageChanged;

  TluNoteBook();

  /// The captions of the pages: adding one makes a page, and deleting one frees it.
  TStrings& GetPages() { return FAccess; }
  /// Replaces the pages by empty ones with these captions. Null, or Pages itself, changes nothing.
  void SetPages(const TStrings* captions);
  const TList<TluPage>& GetPageList() const { return FPageList; }
  /// These two raise EListError for an index outside the pages.
  TluPage& GetPage(int index) const { return *FPageList[index]; }
  void InvalidatePage(int index) const { GetPage(index).Invalidate(); }

  /// The index of the shown page; outside the pages while none is shown.
  int GetPageIndex() const { return FPageIndex; }
  /// Shows that page, if there is one. At run time Animation plays whatever the index is, and the
  /// call returns when it has ended; a switch that is asked for meanwhile takes over.
  void SetPageIndex(int index);
  /// The caption of the shown page. Reading it raises EListError while none is shown.
  std::wstring GetActivePage() const { return FAccess.Get(FPageIndex); }
  void SetActivePage(std::wstring_view caption) { SetPageIndex(FAccess.IndexOf(caption)); }

  TluAnimation* GetAnimation() const { return FAnimation; }
  void SetAnimation(TluAnimation* animation) { FAnimation = animation; }
  /// Whether the notebook and all in it is redrawn at once when a transition ends.
  bool GetForceControlUpdate() const { return FForceControlUpdate; }
  void SetForceControlUpdate(bool force) { FForceControlUpdate = force; }
  /// The pictures that the pages' BGImageIndex chooses from.
  TluImageList* GetBGImageList() const { return FSources.ImageList; }
  void SetBGImageList(TluImageList* list) { FSources.ImageList = list; }
#if LUMORA_EDITION_12
  /// It goes before BGImageList.
  TCustomImageCollection* GetBGImageCollection() const { return FSources.ImageCollection; }
  void SetBGImageCollection(TCustomImageCollection* images) { FSources.ImageCollection = images; }
#endif

  /// Switches to `child` if it is a page.
  void ShowControl(TControl& child) override;
  TComponent* GetChildOwner() override { return this; }
  void GetChildren(const TGetChildProc& proc, TComponent& root) override;

 protected:
  void AfterConstruction() override;
  void ReadState(TReader& reader) override;
  void LoadingEnded() override;
  void CreateParams(TCreateParams& params) override;
  void AlignControls() override;
  void Paint() override;

 private:
  friend class TluPage;
  friend class TluPageAccess;

  /// The page at `index`, or null.
  TluPage* FindPage(int index) const;
  void EnterPage(int index, TluPage& page);
  /// Takes a page out of the list and frees it, without showing another.
  void FreePage(TluPage& page);
  /// Mends the list and PageIndex for a page that the application frees itself.
  void PageFreed(const TluPage& page);

  /// Reveals `change` through Animation, and says whether the notebook is still there.
  bool Animate(const std::function<void()>& change);
  /// The switch itself, without a transition.
  void SwitchTo(int index);
  void ShowOnlyCurrentPage();

  TList<TluPage> FPageList;
  TluPageAccess FAccess{*this};
  TWeak<TluAnimation> FAnimation;
  TluBackgroundSources FSources;
  int FPageIndex = -1;
  /// Tells a switch that one of the handlers it ran has asked for another.
  unsigned FSwitchCount = 0;
  bool FForceControlUpdate = false;
};

/// Gives each page of `notebook`, which may be null, its window and lays its controls out.
LU_API void NotebookHandlesNeeded(TluNoteBook* notebook);

}  // namespace lumora
