// How the tool bar draws itself, and the transitions of its items.

#include "controls/lu_controls/image_copies.h"
#include "controls/lu_controls/tool_bar.h"
#include "engine/lu_utils/glyphs.h"
#include "engine/lu_utils/styles.h"

namespace lumora {

// The null test comes first because Find may answer null too, and two nulls would compare equal.
// DrawGlow relies on this result when it dereferences the list.
bool TluToolBarEx::HasImage(int index) const {
  return FImages.GetList() && FImages.Find(index) == FImages.GetList();
}

void TluToolBarEx::Paint() {
  // The layout comes first, since the item rectangles and FScrollMax used below depend on it.
  UpdateLayout();
  if (GetClientRect().IsEmpty()) return;
  // This buffer gets the panel and the scroll buttons but no items. StartAnimation later copies
  // slices of it as the background of a single item, so drawing an item into it would leave the
  // old look behind the new one.
  FBGBuffer.SetSize(GetWidth(), GetHeight());
  PaintPanel(FBGBuffer.GetCanvas());
  if (FScrollMax != 0) DrawButtons(FBGBuffer.GetCanvas());

  TluBitmap frame(GetWidth(), GetHeight());
  FBGBuffer.Draw(frame, 0, 0);
  for (int i = 0; i < FItems.GetCount(); ++i) {
    if (FItems[i].IsVisible) DrawItem(frame.GetCanvas(), i);
  }
  frame.Draw(GetCanvas(), 0, 0);
}

void TluToolBarEx::DrawButtons(TCanvas& canvas) {
  // The images serve only if they have both arrows.
  auto* const list = dynamic_cast<TCustomImageList*>(FArrowImages.Find(1));
  // Indexes 0 and 1 are the plain arrows, 2 and 3 the hot ones. With three images a hot first
  // button gets image 2, while a hot second one keeps image 1, as 1 + 2 is not below 3.
  for (int index = 0; const auto& [rect, hot] : Buttons) {
    if (list) {
      const int top = rect.Top + rect.Height() / 2 - list->GetHeight() / 2;
      list->Draw(canvas, rect.Left + 2, top,
                 hot && index + 2 < list->GetCount() ? index + 2 : index);
    } else {
      const TColor color = hot ? FScrollArrowActiveColor : FScrollArrowColor;
      DrawArrowScaledImage(canvas, rect, StyledColor(*this, color, seClient), FGlowSize / 10.0,
                           index + 1);
    }
    ++index;
  }
}

void TluToolBarEx::DrawItem(TCanvas& canvas, int index) {
  TluToolBarExItem& item = FItems[index];
  if (FShowReflection && FImages.IsVirtual() && item.FReflectionBitmap->Empty()) {
    item.InitReflectionBitmaps(true);
  }
  PrepareItemImage(canvas, item, item.ItemRect, item.Active || IsHeld(item));
}

void TluToolBarEx::PrepareItemImage(TCanvas& canvas, const TluToolBarExItem& item,
                                    const TRect& rect, bool active) {
  // An active item without an active image falls back to its normal one. An active image is drawn
  // as enabled even if the item is disabled.
  const bool activeImage = active && HasImage(item.GetActiveImageIndex());
  const int index = activeImage ? item.GetActiveImageIndex() : item.GetImageIndex();
  if (!HasImage(index)) return;
  if (active && FShowGlow) DrawGlow(canvas, rect, index, item.GetGlowColor());
  FImages.Draw(canvas, rect.TopLeft(), index, activeImage || item.GetEnabled());
  const auto& reflection = activeImage ? item.FReflectionActiveBitmap : item.FReflectionBitmap;
  if (FShowReflection) reflection->Draw(canvas, rect.Left, rect.Bottom);
}

void TluToolBarEx::DrawGlow(TCanvas& canvas, const TRect& rect, int imageIndex, TColor color) {
  TCustomImageList& list = *FImages.GetList();
  // The margin of FGlowSize on each side holds the blur: a 32 pixel image with a glow of 5 needs
  // 42, drawn 5 pixels left of and above the item.
  TluBitmap glow(list.GetWidth() + 2 * FGlowSize, list.GetHeight() + 2 * FGlowSize);
  MakeBlurBlank3(glow, list, imageIndex, FGlowSize);
  SilhouetteToGlow(glow, FGlowSize, color);
  glow.Draw(canvas, rect.Left - FGlowSize, rect.Top - FGlowSize);
  if (!FShowReflection) return;
  glow.Reflection3();
  glow.SetAlphaBlend(true);
  glow.Draw(canvas, rect.Left - FGlowSize, rect.Bottom - FGlowSize);
}

// Call this after the item's state has changed: the present state is taken as the end of the
// transition and its opposite as the start.
void TluToolBarEx::StartAnimation(TluToolBarExItem& item) {
  if (!item.IsVisible) return;
  if (FBGBuffer.Empty() || !FImages.GetList()) return Invalidate();
  const int margin = FShowGlow ? FGlowSize : 0;
  const TRect slice{item.ItemRect.Left - margin, 0, item.ItemRect.Right + margin,
                    FBGBuffer.GetHeight()};
  const auto look = [&](bool active) {
    // The inner closure copies `active`, a parameter that is gone when it runs, but refers to the
    // local slice, so it must not outlive this call. For an item at 40 with a margin of 5, the
    // background shifts by -35 and the item lands at 5.
    return [&, active](TluBitmap& image) {
      FBGBuffer.Draw(image, -slice.Left, 0);
      PrepareItemImage(image.GetCanvas(), item, item.ItemRect.Moved(-slice.TopLeft()), active);
    };
  };
  const bool active = item.Active || IsHeld(item);
  item.FSlot.Play(*this, GetCanvas(), slice, FItemAnimation, look(!active), look(active));
}

void TluToolBarEx::StopAllAnimations() {
  for (int i = 0; i < FItems.GetCount(); ++i) StopAnimation(FItems[i]);
}

}  // namespace lumora
