#include "host/graphics/brush.h"

#include "host/core/class_info.h"

namespace lumora::host {

static_assert(HS_HORIZONTAL == 0 && bsDiagCross - bsHorizontal == HS_DIAGCROSS);

const TClassInfo& TBrush::Class() {
  static const auto info = DescribeClass<TBrush, TDrawingTool>(
      L"TBrush", {
                     Property(L"Color", &TBrush::GetColor, &TBrush::SetColor).Default(clWhite),
                     Property(L"Style", &TBrush::GetStyle, &TBrush::SetStyle).Default(bsSolid),
                 });
  return info;
}

void TBrush::Assign(const TPersistent& source) {
  if (const auto* const brush = dynamic_cast<const TBrush*>(&source)) {
    Change(FFill, brush->FFill);
  } else {
    TDrawingTool::Assign(source);
  }
}

void TBrush::SetColor(TColor color) {
  Change(FFill, {color, FFill.Style == bsClear ? bsSolid : FFill.Style});
}

void TBrush::SetStyle(TBrushStyle style) { Change(FFill.Style, style); }

HBRUSH TBrush::GetHandle() const {
  if (FFill.Style == bsSolid && IsSystemColor(FFill.Color)) {
    // The system's own brush follows a change of the colour scheme.
    if (HBRUSH brush = GetSysColorBrush(FFill.Color & 0xFF)) return brush;
  }
  return static_cast<HBRUSH>(ShareHandle().get());
}

HGDIOBJ TBrush::MakeHandle() const {
  switch (FFill.Style) {
    case bsSolid: return CreateSolidBrush(ColorToRGB(FFill.Color));
    case bsClear: return GetStockObject(NULL_BRUSH);  // Deleting it does no harm.
    default: return CreateHatchBrush(FFill.Style - bsHorizontal, ColorToRGB(FFill.Color));
  }
}

}  // namespace lumora::host
