/*
 * Shows a normal, hot or pressed image with a glyph and a caption, following the pointer. The
 * mouse handlers update FMouseIn and FDown, then call the private SetImageIndex with the image to
 * show and the states before and after. That renders both looks through PrepareImage for the
 * transition. Paint uses the same DrawLook, so painted and animated looks agree. FImageIndex is
 * the image showing now; the other image indexes are only what the handlers choose from.
 */
#include "controls/lu_controls/png_x_button.h"

#include <algorithm>

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/host_properties.h"
#include "engine/lu_utils/parent_image.h"
#include "engine/lu_utils/styles.h"
#include "host/core/class_info.h"

namespace lumora {

const TClassInfo& TluPngXButton::Class() {
  using Self = TluPngXButton;
  // The defaults have to agree with the initial values of the fields. The hot and pressed indexes
  // are bound straight to their fields, so a new value shows at the next change of state.
  static const auto info = DescribeClass<Self, TGraphicControl>(L"TluPngXButton", {
#if LUMORA_EDITION_12
    Property(L"ImageCollection", &Self::GetImageCollection, &Self::SetImageCollection),
        Property(L"VirtualImageList", &Self::GetVirtualImageList, &Self::SetVirtualImageList),
#endif
        Property(L"Margin", &Self::GetMargin, &Self::SetMargin).Default(-1),
        Property(L"Spacing", &Self::GetSpacing, &Self::SetSpacing).Default(DefaultSpacing),
        Property(L"Layout", &Self::GetLayout, &Self::SetLayout).Default(lublGlyphLeft),
        Property(L"GlyphList", &Self::FGlyphList),
        Property(L"GlyphIndex", &Self::GetGlyphIndex, &Self::SetGlyphIndex),
        Property(L"ImageNormalIndex", &Self::GetImageNormalIndex, &Self::SetImageNormalIndex),
        Property(L"ImageHotIndex", &Self::FImageHotIndex),
        Property(L"ImageDonwIndex", &Self::FImageDownIndex),
        Property(L"Animation", &Self::FAnimation),
        Property(L"PngImageList", &Self::GetPngImageList, &Self::SetPngImageList),
        Property(L"PngImageStorage", &Self::GetPngImageStorage, &Self::SetPngImageStorage),
        Property(L"ActiveFontColor", &Self::FActiveFontColor),
        Property(L"DownFontColor", &Self::FDownFontColor),
        RepublishAll(L"Font, Align, Caption, Anchors, Constraints"), DragProperties,
        RepublishAll(L"Enabled, PopupMenu, ShowHint"), StyleProperties,
        RepublishAll(L"Visible, OnClick"), PointerEvents, HoverEvents,
  });
  return info;
}

TluPngXButton::TluPngXButton() {
  constexpr int DefaultSide = 50;
  FControlStyle.Include(csOpaque);
  FControlStyle.Include(csReplicatable);
  // Set through the field, because this class overrides SetAutoSize to do nothing.
  FAutoSize = true;
  SetSize(DefaultSide, DefaultSide);
}

#if LUMORA_EDITION_12
void TluPngXButton::SetImageCollection(TCustomImageCollection* collection) {
  ChangeAndRepaint(*this, FSources.ImageCollection, collection);
}
#endif

void TluPngXButton::SetImageNormalIndex(int index) {
  const TPin pin(*this);
  FImageNormalIndex = index;
  // Both ends have the caption in its normal colour, so only the image changes.
  SetImageIndex(index, {false, FDown}, {false, FDown});
  Repaint();
}

void TluPngXButton::SetGlyphIndex(int index) {
  FGlyphIndex = index;
  Repaint();
}

void TluPngXButton::SetLayout(TluButtonLayout layout) { ChangeAndRepaint(*this, FLayout, layout); }

void TluPngXButton::SetMargin(int margin) {
  // -1 is the centring mode and 0 or more a distance, so anything lower has no meaning here.
  if (margin >= -1) ChangeAndRepaint(*this, FMargin, margin);
}

void TluPngXButton::SetSpacing(int spacing) { ChangeAndRepaint(*this, FSpacing, spacing); }

// The states come as parameters because the callers have already updated FMouseIn and FDown, which
// can no longer tell what the button looked like before. An index below -1 keeps the image, but
// the transition still plays, for instance to recolour the caption.
void TluPngXButton::SetImageIndex(int index, TState from, TState to) {
  const int oldIndex = FImageIndex;
  if (index >= -1) FImageIndex = index;
  FSlot.Play(
      *this, AtRunTime(*this, GetAnimation()),
      [&](TluBitmap& image) { PrepareImage(oldIndex, image, from.Active, from.Down); },
      [&](TluBitmap& image) { PrepareImage(FImageIndex, image, to.Active, to.Down); });
}

void TluPngXButton::ImageListChange(TObject* /*sender*/) {
  const TPin pin(*this);
  AdjustBounds();
  Repaint();
}

void TluPngXButton::AdjustBounds() {
  // A source that gives no size leaves the button as large as it is.
  if (const auto size = FSources.GetAutoSize(FImageIndex)) SetSize(size->Width, size->Height);
}

void TluPngXButton::ChangeScale(int m, int d, bool isDpiChange) {
  // -1 is a mode and not a distance; scaled to 200 % it would turn into -2. The fields are written
  // directly, since the setters would repaint in the middle of scaling.
  if (FMargin > 0) FMargin = Scaled(FMargin, m, d);
  FSpacing = Scaled(FSpacing, m, d);
  TGraphicControl::ChangeScale(m, d, isDpiChange);
}

bool TluPngXButton::IsTransparentPixel(int x, int y) const {
  const TluPngImage* const png = FSources.FindPng(FImageIndex);
  // The coordinates are pixels of the PNG, not of a stretched image. This test must precede the
  // cast below, which would turn a column of -1 into a huge index.
  if (!png || !TRect{0, 0, png->GetWidth(), png->GetHeight()}.Contains({x, y})) return true;
  const auto column = static_cast<std::size_t>(x);
  if (const auto alpha = png->GetAlphaScanline(y); !alpha.empty()) return alpha[column] == 0;
  // Without an alpha channel, transparency can still come from the PNG's other means, which show
  // only after conversion. An opaque PNG answers false without that conversion.
  return png->GetTransparent() && (png->ToArgb().GetRow(y)[column] & ArgbAlphaMask) == 0;
}

void TluPngXButton::DrawButtonGlyphAndText(TCanvas& canvas, bool active, bool down) {
  // The pressed colour needs `active` as well: a button held down with the pointer dragged off it
  // has its normal font colour.
  const TColor activeColor = down ? FDownFontColor : FActiveFontColor;
  canvas.GetFont().Assign(GetFont());
  // Has to follow Assign, which would overwrite the colour.
  canvas.GetFont().SetColor(
      StyledColor(*this, active ? activeColor : GetFont().GetColor(), seFont));
  DrawImageAndText(canvas, GetClientRect(), FMargin, FSpacing, FLayout, GetCaption(), FGlyphIndex,
                   FGlyphList, false, GetEnabled(), false, clBlack);
}

void TluPngXButton::DrawLook(TCanvas& canvas, int index, TState state) {
  FSources.DrawOver(canvas, GetClientRect(), index, GetEnabled(), true);
  DrawButtonGlyphAndText(canvas, state.Active, state.Down);
}

void TluPngXButton::PrepareImage(int index, TluBitmap& bitmap, bool active, bool down) {
  const TPin pin(*this);
  // The background goes in first, because the images are blended over it.
  GetParentImage(this, bitmap.GetCanvas());
  DrawLook(bitmap.GetCanvas(), index, {active, down});
}

void TluPngXButton::Paint() {
  PaintOverParent(*this, GetCanvas(), true, [this](TCanvas& canvas) {
    DrawLook(canvas, FImageIndex, {FMouseIn, FDown});
    if (IsDesigning()) DrawDesignFrame(*this, canvas);
  });
}

void TluPngXButton::ButtonClick() {
  if (!IsDesigning() && !IsLoading()) OnClick(this);
}

void TluPngXButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  FDown = true;
  SetImageIndex(GetPressedImage(), {true, false}, {true, true});
}

void TluPngXButton::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  // An event handler run by the inherited call may have started to free the button.
  if (FDown && !IsFreeing()) TrackPressedPointer(*this, FMouseIn, x, y);
}

void TluPngXButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  FDown = false;
  // A release outside cancels the click. The image needs no change, as leaving has already brought
  // back the normal one.
  if (!FMouseIn) return;
  SetImageIndex(GetHotImage(), {true, true}, {true, false});
  // The click comes last, so that nothing here touches the button after a handler that may free
  // it.
  if (!IsFreeing()) ButtonClick();
}

void TluPngXButton::CMMouseEnter(TMessage& message) {
  if (IsDesigning()) return;
  // Noted even while the button is disabled, so that CMMouseLeave knows there is a hover to end.
  FMouseIn = true;
  if (!GetEnabled()) return;
  // Coming back with the button still held shows the pressed image again, not the hot one.
  SetImageIndex(FDown ? GetPressedImage() : GetHotImage(), {false, FDown}, {true, FDown});
  if (!IsFreeing()) TGraphicControl::CMMouseEnter(message);
}

void TluPngXButton::CMMouseLeave(TMessage& message) {
  // The exchange clears the flag and makes a second leave without an enter do nothing.
  if (IsDesigning() || !std::exchange(FMouseIn, false)) return;
  if (!GetEnabled()) {
    // A hover still ends, or it would be there when the button is enabled again.
    FImageIndex = std::max(FImageNormalIndex, -1);
    return Invalidate();
  }
  SetImageIndex(FImageNormalIndex, {true, FDown}, {false, FDown});
  if (!IsFreeing()) TGraphicControl::CMMouseLeave(message);
}

void TluPngXButton::CMTextChanged(TMessage& /*message*/) { Repaint(); }

}  // namespace lumora
