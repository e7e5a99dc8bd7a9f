#include "examples/gallery/sample_caption.h"

#include "host/core/class_info.h"

namespace gallery {

const TClassInfo& TSampleCaption::Class() {
  using Self = TSampleCaption;
  static const auto info = DescribeClass<Self, TGraphicControl>(
      L"TSampleCaption", {RepublishAll(L"Caption"), Property(L"Note", &Self::Note)});
  return info;
}

TSampleCaption::TSampleCaption() { SetBounds(0, 0, 236, 36); }

void TSampleCaption::Paint() {
  constexpr UINT Flags = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
  TCanvas& canvas = GetCanvas();
  TRect rect = GetClientRect();
  canvas.GetBrush().SetStyle(bsClear);
  canvas.GetFont().Assign(GetFont());
  canvas.GetFont().SetStyle({fsBold});
  canvas.DrawText(GetCaption(), rect, Flags);
  canvas.GetFont().SetStyle({});
  canvas.GetFont().SetColor(MutedColor);
  rect.Top = rect.Bottom / 2;
  canvas.DrawText(Note, rect, Flags);
}

}  // namespace gallery
