#include "host/graphics/selection_slot.h"

#include <algorithm>
#include <utility>

#include "host/graphics/handles.h"

namespace lumora::host {
namespace {

// Neither has a destructor, so that a canvas with static storage can still detach at the end.
SRWLOCK AttachedLock = SRWLOCK_INIT;
TSelectionSlot* FirstAttached = nullptr;

}  // namespace

void TSelectionSlot::Attach(HDC dc) noexcept {
  if (FDC) {
    Unlink();
    GiveBack();
  }
  FDC = dc;
  if (FDC) {
    FOriginal = GetCurrentObject(FDC, FKind);
    Link();
  }
}

void TSelectionSlot::Select(std::shared_ptr<void> object) {
  HGDIOBJ handle = object.get();
  if (!Holds(handle)) FHeld.push_back(std::move(object));
  SelectObject(FDC, handle);
  // A saved state may bring an earlier object back.
  if (FHeld.size() > 1 && !TSavedDC(FDC).IsNested()) {
    std::erase_if(FHeld, [handle](const auto& held) { return held.get() != handle; });
  }
}

void TSelectionSlot::SelectStock(int stockObject) {
  FStock = GetStockObject(stockObject);
  SelectObject(FDC, FStock);
}

bool TSelectionSlot::Holds(HGDIOBJ object) const {
  return std::any_of(FHeld.begin(), FHeld.end(),
                     [object](const auto& held) { return held.get() == object; });
}

void TSelectionSlot::GiveBack() {
  // What someone else has selected since stays. The original may have been deleted by now.
  HGDIOBJ current = GetCurrentObject(FDC, FKind);
  const bool ours = current && (current == FStock || Holds(current));
  if (ours && (Holds(FOriginal) || !SelectObject(FDC, FOriginal))) {
    SelectObject(FDC, GetStockObject(FNeutral));
  }
  FStock = nullptr;
  FHeld.clear();
}

void TSelectionSlot::Link() {
  AcquireSRWLockExclusive(&AttachedLock);
  FNext = std::exchange(FirstAttached, this);
  ReleaseSRWLockExclusive(&AttachedLock);
}

void TSelectionSlot::Unlink() {
  AcquireSRWLockExclusive(&AttachedLock);
  TSelectionSlot** link = &FirstAttached;
  for (; *link != this; link = &(*link)->FNext) {
    // A slot that came to the context after this one must not bring our object back into it.
    TSelectionSlot& later = **link;
    if (later.FDC == FDC && Holds(later.FOriginal)) later.FOriginal = FOriginal;
  }
  *link = FNext;
  ReleaseSRWLockExclusive(&AttachedLock);
}

}  // namespace lumora::host
