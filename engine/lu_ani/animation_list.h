#pragma once

#include "engine/lu_ani/animation.h"
#include "engine/unit.h"
#include "host/core/list.h"

namespace lumora {

/// Holds animations, which form files store inside it, and frees them with itself.
class LU_API TluAnimationList : public TComponent {
  LU_CLASS
 public:
  int GetCount() const { return FAnimationList.GetCount(); }
  /// Raises EListError for an index outside the list.
  TluAnimation& GetItem(int index) const { return *FAnimationList[index]; }

  /// Appends an animation, which leaves the list that it was in.
  void Insert(TluAnimation& item);
  /// Takes an animation out of the list without freeing it.
  void Remove(TluAnimation& item);

  void GetChildren(const TGetChildProc& proc, TComponent& root) override;
  /// Puts back the animations' order.
  std::function<void()> KeepArrangement() override;

 protected:
  void BeforeDestruction() override;

 private:
  TRequiresPackage FRequiresPackage;
  TList<TluAnimation> FAnimationList;
};

}  // namespace lumora
