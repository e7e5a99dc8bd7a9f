#pragma once

#include <string>
#include <string_view>

#include "host/core/set.h"
#include "host/graphics/color.h"
#include "host/graphics/drawing_tool.h"

namespace lumora::host {

LU_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = TSet<TFontStyle>;

/// One of the system's character sets, as in `TFontCharset{ANSI_CHARSET}`.
enum TFontCharset : std::uint8_t {};
LU_HOST_API TOrdinalType OrdinalType(TFontCharset);

/// The face, size, style and colour of text.
class LU_HOST_API TFont : public TDrawingTool {
  LU_CLASS
 public:
  void Assign(const TPersistent& source) override;

  const std::wstring& GetName() const { return FFace.Name; }
  void SetName(std::wstring_view name);
  /// In pixels: of the characters when negative, of the whole line when positive.
  int GetHeight() const { return FFace.Height; }
  void SetHeight(int height);
  /// The height in points on the screen, with the opposite sign.
  int GetSize() const;
  void SetSize(int size);
  TFontStyles GetStyle() const { return FFace.Style; }
  void SetStyle(TFontStyles style);
  TFontCharset GetCharset() const { return FFace.Charset; }
  void SetCharset(TFontCharset charset);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor color);

  /// Valid until a setting other than the colour changes.
  HFONT GetHandle() const;

 private:
  struct TFace {
    std::wstring Name = L"Tahoma";
    int Height = -11;
    TFontStyles Style;
    TFontCharset Charset{DEFAULT_CHARSET};

    bool operator==(const TFace&) const = default;
  };

  HGDIOBJ MakeHandle() const override;

  TFace FFace;
  TColor FColor = clWindowText;
};

}  // namespace lumora::host
