// Where the tool bar's items and buttons lie, and how it scrolls.

#include <algorithm>
#include <cstdint>

#include "controls/lu_controls/tool_bar.h"
#include "engine/pixels/rects.h"

namespace lumora {
namespace {

/// What the items and the scroll buttons keep free at the left and right edges.
constexpr int EdgeMargin = 2;
constexpr int DrawnArrowWidth = 7;

}  // namespace

int TluToolBarEx::GetVisibleCount() const {
  int count = 0;
  for (int i = 0; i < FItems.GetCount(); ++i) count += FItems[i].IsVisible ? 1 : 0;
  return std::max(count, 1);
}

void TluToolBarEx::CalcItemRects() {
  const TCustomImageList* const list = FImages.GetList();
  if (!list) return;
  const auto [width, height] = list->GetSize();
  const std::int64_t step = std::int64_t{width} + FItemSpacing;
  const std::int64_t total = GetVisibleCount() * step - FItemSpacing;
  std::int64_t x = std::max<std::int64_t>(GetWidth() / 2 - total / 2, EdgeMargin);
  for (int i = 0; i < FItems.GetCount(); ++i) {
    if (!FItems[i].IsVisible) continue;
    FItems[i].ItemRect = pixels::SaturatedBounds(pixels::Saturated(x), FGlowSize, width, height);
    x += step;
  }

  const int top = FGlowSize + height;
  const int reach = EdgeMargin + GetButtonWidth();
  Buttons[0].R = {EdgeMargin, top, reach, GetHeight()};
  Buttons[1].R = {GetWidth() - reach, top, GetWidth() - EdgeMargin, GetHeight()};
}

// The virtual arrows and the scaling count only for a bar whose items come from a virtual list.
int TluToolBarEx::GetButtonWidth() const {
  if (!FImages.IsVirtual())
    return GetArrowImages() ? GetArrowImages()->GetWidth() : DrawnArrowWidth;
  const TCustomImageList* const arrows = FArrowImages.GetList();
  return arrows ? arrows->GetWidth() : FGlowSize - EdgeMargin;
}

void TluToolBarEx::CheckScroll() {
  const TCustomImageList* const list = FImages.GetList();
  const int count = FItems.GetCount();
  int fitting = count;
  if (list && list->GetWidth() > 0) {
    const std::int64_t room = std::int64_t{GetWidth()} - EdgeMargin - EdgeMargin + FItemSpacing;
    const std::int64_t step = std::int64_t{list->GetWidth()} + FItemSpacing;
    fitting = std::clamp(static_cast<int>(room / step), 0, count);
  }
  FScrollMax = count - fitting;
  FScrollIndex = std::clamp(FScrollIndex, 0, FScrollMax);
  if (FScrollMax == 0) Buttons[0].MouseIn = Buttons[1].MouseIn = false;
  for (int i = 0; i < count; ++i)
    FItems[i].IsVisible = i >= FScrollIndex && i < FScrollIndex + fitting;
}

void TluToolBarEx::UpdateLayout() {
  CheckScroll();
  CalcItemRects();
}

// A transition would play on where its item was.
void TluToolBarEx::Rearrange() {
  StopAllAnimations();
  UpdateLayout();
  Repaint();
}

void TluToolBarEx::ScrollBy(int step) {
  FScrollIndex += step;
  Rearrange();
}

void TluToolBarEx::WMSize(TMessage& message) {
  StopAllAnimations();
  UpdateLayout();
  TluPanel::WMSize(message);
}

void TluToolBarEx::AdjustBounds() {
  // A virtual list that is still loading does not know its size.
  const bool isVirtual = FImages.IsVirtual() && !FImages.GetList()->IsLoading();
  const TCustomImageList* const list = isVirtual ? FImages.GetList() : GetImages();
  if (!FAutoSize || !list) return;
  const int height = list->GetHeight();
  const int below = FShowReflection ? height / 2 + 2 : 2 * FGlowSize + (isVirtual ? 0 : 5);
  SetHeight(FGlowSize + height + below);
}

int TluToolBarEx::ItemAtPos(int x, int y) const {
  for (int i = 0; i < FItems.GetCount(); ++i) {
    const TluToolBarExItem& item = FItems[i];
    if (item.IsVisible && item.GetEnabled() && item.ItemRect.Contains({x, y})) return i;
  }
  return -1;
}

}  // namespace lumora
