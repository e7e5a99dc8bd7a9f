#pragma once

#include "host/graphics/color.h"
#include "host/graphics/drawing_tool.h"

namespace lumora::host {

/// psAlternate sets every other pixel, whatever the width. psUserStyle draws solid, as the host
/// has no pattern of dashes for it.
LU_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame,
        psUserStyle, psAlternate);

/// How lines and outlines are drawn; at first solid, black and one pixel wide.
class LU_HOST_API TPen : public TDrawingTool {
  LU_CLASS
 public:
  void Assign(const TPersistent& source) override;

  TColor GetColor() const { return FStroke.Color; }
  void SetColor(TColor color);
  TPenStyle GetStyle() const { return FStroke.Style; }
  void SetStyle(TPenStyle style);
  int GetWidth() const { return FStroke.Width; }
  /// A negative width is ignored.
  void SetWidth(int width);

  /// Valid until the next change.
  HPEN GetHandle() const;

 private:
  struct TStroke {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    int Width = 1;

    bool operator==(const TStroke&) const = default;
  };

  HGDIOBJ MakeHandle() const override;

  TStroke FStroke;
};

}  // namespace lumora::host
