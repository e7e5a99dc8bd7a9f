#pragma once

// The form reader's record of what a reading has made and changed, from which a reading that fails
// gives back all that was there before it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/collection.h"
#include "host/core/component.h"

namespace lumora::host {

class TKeptState;

/// Notes, as a reading goes, what it makes and how it finds what was there before it, and gives it
/// all back in one place, GiveBack.
class TReadingRecord : TImmovable {
 public:
  /// Notes the root, which is there before the reading.
  explicit TReadingRecord(TComponent& root);
  ~TReadingRecord();

  /// Notes a component or a collection item that the reading has made.
  void NoteMade(TManaged& object);
  /// Notes, when the reading first names it, a component that was there before it: where it lies,
  /// what it holds, and how the components inside it and beside it are arranged. Later calls for
  /// the same component change nothing.
  void NoteFormer(TComponent& component);
  /// Notes a collection whose items the reading replaces. If it belongs to the root or to a
  /// component noted by NoteFormer, it gets back the items that it had.
  void NoteReplaced(const TCollection& collection);

  /// Gives back, while the components are still loading, all that the reading has changed: what
  /// it made is freed, and what was there before gets back its parent, its values, data and
  /// collection items, and its arrangement, and the root its name.
  void GiveBack() noexcept;

 private:
  /// A component that was there before, as the reading found it.
  struct TFormer;

  /// Notes how the components inside `container` are arranged, unless that is noted already.
  void KeepArrangementOf(TComponent& container);
  std::vector<const TFormer*> Moved() const;
  void LeaveNewParents(const std::vector<const TFormer*>& moved) noexcept;
  void FreeWhatWasMade() noexcept;
  void GiveBackStates() noexcept;
  void ReturnToFormerParents(const std::vector<const TFormer*>& moved) noexcept;
  void GiveBackArrangements() noexcept;
  bool IsReplaced(const TCollection& collection) const;

  TComponent& FRoot;
  std::wstring FRootName;
  std::vector<TFormer> FFormers;
  std::vector<TWeak<TManaged>> FMade;
  std::vector<TWeak<const TCollection>> FReplaced;
  /// The containers whose arrangement is noted, and what puts each back.
  std::vector<std::pair<TWeak<TComponent>, std::function<void()>>> FArrangements;
};

}  // namespace lumora::host
