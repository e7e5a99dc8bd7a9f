/*
 * Keeps a pen's colour, style and width together and builds a GDI pen from them. The setters and
 * Assign hand new values to the inherited Change, and MakeHandle reads the result.
 */
#include "host/graphics/pen.h"

#include "host/core/class_info.h"

namespace lumora::host {

// MakeHandle passes the style to GDI as a number, so these values have to agree.
static_assert(psSolid == PS_SOLID && psClear == PS_NULL && psInsideFrame == PS_INSIDEFRAME &&
              psAlternate == PS_ALTERNATE);

const TClassInfo& TPen::Class() {
  static const auto info = DescribeClass<TPen, TDrawingTool>(
      L"TPen", {
                   Property(L"Color", &TPen::GetColor, &TPen::SetColor).Default(clBlack),
                   Property(L"Style", &TPen::GetStyle, &TPen::SetStyle).Default(psSolid),
                   Property(L"Width", &TPen::GetWidth, &TPen::SetWidth).Default(1),
               });
  return info;
}

void TPen::Assign(const TPersistent& source) {
  if (const auto* const pen = dynamic_cast<const TPen*>(&source)) {
    Change(FStroke, pen->FStroke);
  } else {
    TDrawingTool::Assign(source);
  }
}

void TPen::SetColor(TColor color) { Change(FStroke.Color, color); }

void TPen::SetStyle(TPenStyle style) { Change(FStroke.Style, style); }

void TPen::SetWidth(int width) {
  // Zero is let through; GDI draws such a pen one pixel wide.
  if (width >= 0) Change(FStroke.Width, width);
}

HPEN TPen::GetHandle() const { return static_cast<HPEN>(ShareHandle().get()); }

HGDIOBJ TPen::MakeHandle() const {
  // GDI offers this style only for cosmetic pens, whose width must be 1, so the stored width is
  // left out.
  if (FStroke.Style == psAlternate) {
    const LOGBRUSH brush{BS_SOLID, ColorToRGB(FStroke.Color), 0};
    return ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &brush, 0, nullptr);
  }
  // CreatePen takes no dash lengths, which a user style would need.
  const TPenStyle style = FStroke.Style == psUserStyle ? psSolid : FStroke.Style;
  return CreatePen(style, FStroke.Width, ColorToRGB(FStroke.Color));
}

}  // namespace lumora::host
