/*
 * Draws a label from a glyph and a caption and animates it between two rendered looks when the
 * mouse enters or leaves or the checked state flips. Mouse handlers keep FMouseIn and FDown,
 * SetChecked keeps FChecked, and both Paint and the animation's callbacks pass such state to
 * CreateButtonImage, so a still picture and a transition's end frame are drawn by the same code.
 * Playing a transition or running a handler may end with the control being freed, so IsFreeing is
 * asked before going on to the next event.
 */
#include "controls/lu_controls/button_label.h"

#include "controls/lu_controls/control_support.h"
#include "controls/lu_controls/glyph_and_text.h"
#include "controls/lu_controls/host_properties.h"
#include "engine/lu_utils/parent_image.h"
#include "engine/lu_utils/styles.h"
#include "host/core/class_info.h"

namespace lumora {

const TClassInfo& TluButtonLabel::Class() {
  using Self = TluButtonLabel;
  // Built on the first call and shared afterwards. The defaults of Margin, Spacing and Layout
  // repeat the field initialisers in the class, so the two have to change together.
  static const auto info = DescribeClass<Self, TGraphicControl>(
      L"TluButtonLabel",
      {
          Property(L"CheckedMode", &Self::FCheckedMode),
          Property(L"Checked", &Self::GetChecked, &Self::SetChecked),
          Property(L"Animation", &Self::FAnimation),
          Property(L"GlowColor", &Self::FGlowColor),
          Property(L"GlowEffect", &Self::FGlowEffect),
          Property(L"GlowSize", &Self::FGlowSize),
          Property(L"DoubleBuffered", &Self::GetDoubleBuffered, &Self::SetDoubleBuffered),
          Property(L"ImageList", &Self::FImageList),
          Property(L"ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex),
          Property(L"ActiveImageIndex", &Self::FActiveImageIndex),
          Property(L"ActiveFontColor", &Self::FActiveFontColor),
          Property(L"WebStyle", &Self::GetWebStyle, &Self::SetWebStyle),
          Property(L"Margin", &Self::GetMargin, &Self::SetMargin).Default(-1),
          Property(L"Spacing", &Self::GetSpacing, &Self::SetSpacing).Default(DefaultSpacing),
          Property(L"Layout", &Self::GetLayout, &Self::SetLayout).Default(lublGlyphLeft),
          Property(L"ShowCaptionUnderLine", &Self::FShowCaptionUnderLine),
          RepublishAll(L"Font, Align, Anchors, AutoSize, BiDiMode, Caption, Constraints"),
          DragProperties,
          RepublishAll(L"Enabled, ParentBiDiMode, ParentColor, ParentFont, ParentShowHint, "
                       L"PopupMenu, ShowHint"),
          StyleProperties,
          RepublishAll(L"Visible, OnClick, OnDblClick, OnDragDrop, OnDragOver, OnEndDock, "
                       L"OnEndDrag, OnMouseDown, OnMouseMove, OnMouseUp, OnStartDock, OnStartDrag"),
          Property(L"OnCheckChanged", &Self::OnCheckChanged),
          HoverEvents,
      });
  return info;
}

TluButtonLabel::TluButtonLabel() { SetSize(100, 50); }

void TluButtonLabel::SetDoubleBuffered(bool buffered) {
  FDoubleBuffered = buffered;
  // csOpaque says that the control covers its whole rectangle. That holds only when buffered,
  // since PaintOverParent then copies the parent's image along with the label.
  FControlStyle.Set(csOpaque, buffered);
}

void TluButtonLabel::SetChecked(bool checked) {
  FChecked = checked;
  if (!FCheckedMode) return;
  const TPin pin(*this);
  // Null while loading or designing, so a Checked value read from a form plays no transition; the
  // event below is not held back by this.
  TluAnimation* const animation = AtRunTime(*this, GetAnimation());
  // FChecked already has the new value, so the first look is given as the opposite of it. Setting
  // true over true therefore plays from the unchecked look again.
  FSlot.Play(*this, animation, Look(FMouseIn, !checked), Look(FMouseIn, checked));
  if (!IsFreeing()) OnCheckChanged(this);
}

void TluButtonLabel::SetWebStyle(bool webStyle) {
  FWebStyle = webStyle;
  if (IsDesigning()) SetCursor(webStyle ? crHandPoint : crDefault);
}

void TluButtonLabel::SetImageIndex(int index) { ChangeAndRepaint(*this, FImageIndex, index); }

void TluButtonLabel::SetLayout(TluButtonLayout layout) { ChangeAndRepaint(*this, FLayout, layout); }

void TluButtonLabel::SetMargin(int margin) {
  if (margin >= -1) ChangeAndRepaint(*this, FMargin, margin);
}

void TluButtonLabel::SetSpacing(int spacing) { ChangeAndRepaint(*this, FSpacing, spacing); }

void TluButtonLabel::ChangeScale(int m, int d, bool isDpiChange) {
  FGlowSize = Scaled(FGlowSize, m, d);
  // A margin of -1 is a marker for centring, not a length, and must survive scaling. From 96 to
  // 144 dpi a margin of 10 becomes 15, while -1 stays -1.
  if (FMargin > 0) FMargin = Scaled(FMargin, m, d);
  TGraphicControl::ChangeScale(m, d, isDpiChange);
}

void TluButtonLabel::PrepareFont(TFont& font, bool active) const {
  // Starts afresh from the control's font on each call, so the colour and underline set below stay
  // on the canvas and never reach the stored font.
  font.Assign(GetFont());
  const TColor color = active ? FActiveFontColor : font.GetColor();
  // Disabled wins over active: the grey replaces ActiveFontColor too.
  font.SetColor(StyledColor(*this, GetEnabled() ? color : clGray, seFont));
  if (FWebStyle && FShowCaptionUnderLine) {
    auto style = font.GetStyle();
    // Sets or clears the underline, so an inactive link loses it even if Font itself is
    // underlined.
    style.Set(fsUnderline, active);
    font.SetStyle(style);
  }
}

int TluButtonLabel::GlyphIndex(bool highlighted) const {
  const auto exists = [this](int index) {
    return FImageList && index >= 0 && index < FImageList->GetCount();
  };
  // With three images, ImageIndex 1 and ActiveImageIndex 5, a highlighted label falls back to
  // image 1. If ImageIndex were 3 as well, the result would be -1, which draws no glyph.
  if (highlighted && exists(FActiveImageIndex)) return FActiveImageIndex;
  return exists(FImageIndex) ? FImageIndex : -1;
}

void TluButtonLabel::CreateButtonImage(TCanvas& canvas, bool active, bool checked) {
  PrepareFont(canvas.GetFont(), active);
  // In check mode only the glyph follows the checked state; font and glow still follow the mouse.
  const int glyph = GlyphIndex(FCheckedMode ? checked : active);
  // Both drawing routines take the same leading arguments, and the glowing one takes colour and
  // size after them. The marker is switched off, so the black passed for it is not used.
  const auto drawWith = [&](auto routine, auto... glow) {
    routine(canvas, GetClientRect(), FMargin, FSpacing, FLayout, GetCaption(), glyph, FImageList,
            FDown && !FWebStyle, GetEnabled(), false, clBlack, glow...);
  };
  if (FGlowEffect && active && GetEnabled()) {
    // The halo takes its colour's bytes as they are, so a system colour is looked up here.
    const auto color = static_cast<TColor>(ColorToRGB(StyledColor(*this, FGlowColor, seFont)));
    drawWith(DrawImageAndTextGlow, color, FGlowSize);
  } else {
    drawWith(DrawImageAndText);
  }
}

void TluButtonLabel::Paint() {
  PaintOverParent(*this, GetCanvas(), FDoubleBuffered,
                  [this](TCanvas& canvas) { CreateButtonImage(canvas, FMouseIn, FChecked); });
}

TluAnimationSlot::TRenderLook TluButtonLabel::Look(bool active, bool checked) {
  // The state is captured by value because the two looks of one transition differ, while the
  // fields hold only one of them. The parent's image goes in first, as the caption and glyph leave
  // the rest of the bitmap untouched.
  return [this, active, checked](TluBitmap& image) {
    GetParentImage(this, image.GetCanvas());
    CreateButtonImage(image.GetCanvas(), active, checked);
  };
}

bool TluButtonLabel::ChangeActive(bool active) {
  if (IsDesigning()) return false;
  if (!GetEnabled()) {
    // A hover still ends, or it would be there when the control is enabled again.
    if (!active && std::exchange(FMouseIn, false)) Invalidate();
    return false;
  }
  // Set before playing, so that a Paint from here on already shows the new state; the look to
  // start from is simply the opposite one.
  FMouseIn = active;
  FSlot.Play(*this, FAnimation, Look(!active, FChecked), Look(active, FChecked));
  return !IsFreeing();
}

void TluButtonLabel::CMMouseEnter(TMessage& message) {
  if (ChangeActive(true)) TGraphicControl::CMMouseEnter(message);
}

void TluButtonLabel::CMMouseLeave(TMessage& message) {
  if (ChangeActive(false)) TGraphicControl::CMMouseLeave(message);
}

void TluButtonLabel::CMTextChanged(TMessage& message) {
  TGraphicControl::CMTextChanged(message);
  Repaint();
}

void TluButtonLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  FDown = true;
  // A push button shows its pressed look at once, and a hover transition still running would draw
  // over it. A link has no such look, and a check button waits for the release.
  if (!FWebStyle && !FCheckedMode) {
    FSlot.Stop();
    Repaint();
  }
  if (!IsFreeing()) TGraphicControl::MouseDown(button, shift, x, y);
}

void TluButtonLabel::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  // Read after the inherited handler, which may have changed either. The message sent here comes
  // back through ChangeActive and updates FMouseIn, so further moves on the same side send
  // nothing.
  if (FDown && !IsFreeing()) TrackPressedPointer(*this, FMouseIn, x, y);
}

void TluButtonLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Cleared before any drawing below, or the released button would still be drawn a pixel down and
  // right.
  FDown = false;
  // The toggle needs the pointer to be inside at release, so dragging out and letting go cancels
  // the click. OnCheckChanged fires before the inherited MouseUp.
  if (FCheckedMode && FMouseIn) {
    SetChecked(!FChecked);
  } else if (!FWebStyle) {
    Repaint();  // In check mode too: dragging out has drawn the pressed look.
  }
  if (!IsFreeing()) TGraphicControl::MouseUp(button, shift, x, y);
}

}  // namespace lumora
