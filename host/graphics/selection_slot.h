#pragma once

#include <memory>
#include <vector>

#include "host/core/scope_guard.h"
#include "host/core/win32.h"

namespace lumora::host {

/// A canvas's hold on the font, the pen or the brush of a device context that others use too.
/// It keeps each object that it selects alive for as long as the context can come back to it.
class TSelectionSlot : TImmovable {
 public:
  /// `kind` is OBJ_FONT, OBJ_PEN or OBJ_BRUSH; `neutral` names a stock object of that kind.
  TSelectionSlot(UINT kind, int neutral) : FKind(kind), FNeutral(neutral) {}
  ~TSelectionSlot() { Attach(nullptr); }

  /// Gives the present context its own object back, and turns to `dc`, which may be null.
  void Attach(HDC dc) noexcept;
  void Select(std::shared_ptr<void> object);
  void SelectStock(int stockObject);

 private:
  bool Holds(HGDIOBJ object) const;
  void GiveBack();
  void Link();
  void Unlink();

  UINT FKind;
  int FNeutral;
  HDC FDC = nullptr;
  HGDIOBJ FOriginal = nullptr;
  HGDIOBJ FStock = nullptr;
  std::vector<std::shared_ptr<void>> FHeld;
  TSelectionSlot* FNext = nullptr;  // In the list of attached slots.
};

}  // namespace lumora::host
