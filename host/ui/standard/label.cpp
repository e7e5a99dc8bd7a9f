#include "host/ui/standard/label.h"

#include "host/core/class_info.h"
#include "host/ui/standard/captions.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TLabel::Class() {
  using Self = TLabel;
  static const auto info = DescribeClass<Self, TGraphicControl>(
      L"TLabel",
      {
          Property(L"Alignment", &Self::GetAlignment, &Self::SetAlignment).Default(taLeftJustify),
          Republish(L"AutoSize").Default(true),
          RepublishAll(L"Caption, Color, ParentColor"),
          Property(L"FocusControl", &Self::GetFocusControl, &Self::SetFocusControl),
          Property(L"Layout", &Self::GetLayout, &Self::SetLayout).Default(tlTop),
          Property(L"ShowAccelChar", &Self::GetShowAccelChar, &Self::SetShowAccelChar)
              .Default(true),
          Property(L"Transparent", &Self::GetTransparent, &Self::SetTransparent).Default(true),
          Property(L"WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(false),
          UsualProperties,
          UsualTextProperties,
          UsualMouseEvents,
          UsualDragProperties,
      });
  return info;
}

TLabel::TLabel() {
  FControlStyle.Include(csReplicatable);
  SetSize(65, 17);
  FAutoSize = true;
}

void TLabel::SetAlignment(TAlignment alignment) {
  if (std::exchange(FAlignment, alignment) != alignment) Invalidate();
}

void TLabel::SetLayout(TTextLayout layout) {
  if (std::exchange(FLayout, layout) != layout) Invalidate();
}

void TLabel::SetWordWrap(bool wordWrap) {
  if (std::exchange(FWordWrap, wordWrap) != wordWrap) TextChanged();
}

void TLabel::SetTransparent(bool transparent) {
  FControlStyle.Set(csOpaque, !transparent);
  Invalidate();
}

void TLabel::SetShowAccelChar(bool show) {
  if (std::exchange(FShowAccelChar, show) != show) TextChanged();
}

UINT TLabel::GetTextFlags() const {
  return LabelFlags(*this, FAlignment, FWordWrap, FShowAccelChar);
}

void TLabel::Paint() {
  TRect rect = GetClientRect();
  if (!GetTransparent()) {
    GetCanvas().GetBrush().SetColor(GetShownColor(GetColor(), seClient));
    GetCanvas().GetBrush().SetStyle(bsSolid);
    GetCanvas().FillRect(rect);
  }
  if (FLayout != tlTop) {
    const int spare = GetHeight() - MeasureCaption(*this, GetCaption(), GetTextFlags()).Height;
    rect.Top = FLayout == tlBottom ? spare : spare / 2;
  }
  DrawCaption(*this, GetCanvas(), rect, GetTextFlags());
}

void TLabel::AdjustSize() {
  if (!FAutoSize || IsLoading()) return;
  TSize size = MeasureCaption(*this, GetCaption(), GetTextFlags());
  // An extent that the anchors stretch between two edges is theirs to keep.
  const TAnchors anchors = GetAnchors();
  if (FWordWrap || (anchors.Contains(akLeft) && anchors.Contains(akRight))) {
    size.Width = GetWidth();
  }
  if (anchors.Contains(akTop) && anchors.Contains(akBottom)) size.Height = GetHeight();
  ResizeLabel(*this, FAlignment, size);
}

void TLabel::Resize() {
  if (FWordWrap) AdjustSize();
  TGraphicControl::Resize();
}

void TLabel::TextChanged() {
  Invalidate();
  AdjustSize();
}

void TLabel::CMDialogChar(TMessage& message) {
  if (FShowAccelChar) FocusByAccel(*this, FFocusControl, message);
}

void TLabel::CMFontChanged(TMessage& /*message*/) { TextChanged(); }

void TLabel::CMTextChanged(TMessage& /*message*/) { TextChanged(); }

}  // namespace lumora::host
