// A control's colour, font, reading order and style, and how they follow the parent's.

#include "host/ui/control.h"
#include "host/ui/styles/style_manager.h"
#include "host/ui/win_control.h"

namespace lumora::host {

void TControl::InitColor(TColor color, bool parentColor) {
  FColor = color;
  FParentColor = parentColor;
}

void TControl::SetColor(TColor color) {
  // While loading, an equal colour still goes through, because setting it also turns FParentColor
  // off.
  if (color == FColor && !IsLoading()) return;
  InitColor(color, false);
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool follow) {
  FParentColor = follow;
  InheritFromParent();
}

void TControl::SetParentFont(bool follow) {
  FParentFont = follow;
  InheritFromParent();
}

void TControl::FontChanged(TObject* /*sender*/) {
  // FKeepsParentFont marks a change that comes from following the parent or from scaling. Any
  // other change gives the control a font of its own, so it stops following.
  if (!std::exchange(FKeepsParentFont, false)) FParentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetBiDiMode(TBiDiMode mode) {
  if (std::exchange(FBiDiMode, mode) == mode) return;
  FParentBiDiMode = false;
  Invalidate();
  PassOnToChildren();
}

void TControl::SetParentBiDiMode(bool follow) {
  FParentBiDiMode = follow;
  InheritFromParent();
}

UINT TControl::DrawTextBiDiModeFlags(UINT flags) const {
  // The exclusive or swaps the sides: left-aligned text, which has no DT_RIGHT, gets it, and
  // right-aligned text loses it. Centred text has no side to swap.
  if (UseRightToLeftAlignment() && (flags & DT_CENTER) == 0) flags ^= DT_RIGHT;
  return flags | DrawTextBiDiModeFlagsReadingOnly();
}

UINT TControl::DrawTextBiDiModeFlagsReadingOnly() const {
  return UseRightToLeftReading() ? DT_RTLREADING : 0;
}

void TControl::SetStyleElements(TStyleElements elements) {
  FStyleElements = elements;
  Perform(CM_STYLECHANGED);
}

void TControl::SetStyleName(std::wstring_view name) {
  FStyleName = name;
  Perform(CM_STYLECHANGED);
}

bool TControl::IsCustomStyleActive() const {
  // Compares addresses, so the system style has to be that very object and not an equal one.
  return &StyleServices(this) != &TStyleManager::GetSystemStyle();
}

bool TControl::IsElementStyled(TStyleElement element) const {
  // In a designer no element counts as styled, so GetShownColor hands the plain colour back there.
  return FStyleElements.Contains(element) && !IsDesigning() && IsCustomStyleActive();
}

TColor TControl::GetShownColor(TColor color, TStyleElement element) const {
  return IsElementStyled(element) ? StyleServices(this).GetSystemColor(color) : color;
}

// While loading it waits: the file may yet say that the control does not follow its parent.
void TControl::InheritFromParent() {
  if (!FParent || IsLoading()) return;
  const TPin pin(*this);
  if (FParentBiDiMode && FBiDiMode != FParent->FBiDiMode) {
    FBiDiMode = FParent->FBiDiMode;
    Invalidate();
    PassOnToChildren();
  }
  // FParent is tested again, here and before the font, because the notifications in between can
  // run code that takes the control out of its parent.
  if (FParent && FParentColor && FColor != FParent->FColor) {
    FColor = FParent->FColor;
    Perform(CM_COLORCHANGED);
  }
  if (FParent && FParentFont) {
    const TScopedValue byHost(FKeepsParentFont, true);
    FFont.Assign(FParent->FFont);
  }
}

}  // namespace lumora::host
