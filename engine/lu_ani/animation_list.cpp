#include "engine/lu_ani/animation_list.h"

#include "host/core/class_info.h"

namespace lumora {

const TClassInfo& TluAnimationList::Class() {
  static const auto info = DescribeClass<TluAnimationList, TComponent>(L"TluAnimationList");
  return info;
}

void TluAnimationList::Insert(TluAnimation& item) {
  const TPin self(*this);
  const TPin pin(item);
  if (item.FParent) item.FParent->Remove(item);
  // A handler of the removal may have freed either, or found the animation another list.
  if (IsFreeing() || item.IsFreeing() || item.FParent) return;
  FAnimationList.Add(&item);
  item.FParent = this;
}

void TluAnimationList::Remove(TluAnimation& item) {
  if (FAnimationList.Remove(&item) < 0) return;
  item.FParent = nullptr;
  if (!item.IsFreeing()) item.OnInternalChange(&item);
}

std::function<void()> TluAnimationList::KeepArrangement() {
  return [self = TWeak(this), items = Snapshot(FAnimationList.GetItems())] {
    for (TluAnimation* const item : items) {
      if (!self || !item || item->FParent != self) continue;
      self->FAnimationList.Remove(item);
      self->FAnimationList.Add(item);
    }
  };
}

void TluAnimationList::GetChildren(const TGetChildProc& proc, TComponent& root) {
  for (TluAnimation* const item : FAnimationList) proc(*item);
  TComponent::GetChildren(proc, root);
}

void TluAnimationList::BeforeDestruction() {
  while (GetCount() > 0) GetItem(GetCount() - 1).Free();  // Each leaves the list first of all.
}

}  // namespace lumora
