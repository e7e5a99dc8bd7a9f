#pragma once

#include "host/graphics/color.h"
#include "host/graphics/drawing_tool.h"

namespace lumora::host {

LU_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
        bsDiagCross);

/// How areas and the background of text are filled; at first solid white.
class LU_HOST_API TBrush : public TDrawingTool {
  LU_CLASS
 public:
  void Assign(const TPersistent& source) override;

  TColor GetColor() const { return FFill.Color; }
  /// Also makes a clear brush solid.
  void SetColor(TColor color);
  TBrushStyle GetStyle() const { return FFill.Style; }
  void SetStyle(TBrushStyle style);

  /// Valid until the next change.
  HBRUSH GetHandle() const;

 private:
  struct TFill {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;

    bool operator==(const TFill&) const = default;
  };

  HGDIOBJ MakeHandle() const override;

  TFill FFill;
};

}  // namespace lumora::host
