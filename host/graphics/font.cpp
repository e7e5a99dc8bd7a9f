/*
 * Keeps a font's settings and builds the GDI font from them on demand. The face settings go
 * through Change, which drops the system font and fires OnChange, while the colour is kept apart
 * and leaves the system font alone. Size is not stored: it is computed from Height and the
 * screen's resolution.
 */
#include "host/graphics/font.h"

#include "host/core/class_info.h"

namespace lumora::host {
namespace {

constexpr int PointsPerInch = 72;

int ScreenPixelsPerInch() { return GetDeviceCaps(TWindowDC().Get(), LOGPIXELSY); }

}  // namespace

TOrdinalType OrdinalType(TFontCharset) {
  static const std::vector<TIdent> names = {
      {L"ANSI_CHARSET", ANSI_CHARSET},
      {L"DEFAULT_CHARSET", DEFAULT_CHARSET},
      {L"SYMBOL_CHARSET", SYMBOL_CHARSET},
      {L"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
      {L"HANGEUL_CHARSET", HANGEUL_CHARSET},
      {L"GB2312_CHARSET", GB2312_CHARSET},
      {L"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
      {L"GREEK_CHARSET", GREEK_CHARSET},
      {L"TURKISH_CHARSET", TURKISH_CHARSET},
      {L"HEBREW_CHARSET", HEBREW_CHARSET},
      {L"ARABIC_CHARSET", ARABIC_CHARSET},
      {L"BALTIC_CHARSET", BALTIC_CHARSET},
      {L"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
      {L"THAI_CHARSET", THAI_CHARSET},
      {L"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
      {L"OEM_CHARSET", OEM_CHARSET},
  };
  return {L"TFontCharset", names, 0, UINT8_MAX};
}

const TClassInfo& TFont::Class() {
  static const auto info = DescribeClass<TFont, TDrawingTool>(
      L"TFont", {
                    Property(L"Charset", &TFont::GetCharset, &TFont::SetCharset),
                    Property(L"Color", &TFont::GetColor, &TFont::SetColor),
                    Property(L"Height", &TFont::GetHeight, &TFont::SetHeight),
                    Property(L"Name", &TFont::GetName, &TFont::SetName),
                    Property(L"Style", &TFont::GetStyle, &TFont::SetStyle),
                });
  return info;
}

void TFont::Assign(const TPersistent& source) {
  const auto* const font = dynamic_cast<const TFont*>(&source);
  if (!font) {
    TDrawingTool::Assign(source);
  } else if (font->FFace == FFace) {
    // With equal faces only the colour can differ, so the system font is kept.
    SetColor(font->FColor);
  } else {
    // The colour is stored silently first. Change then fires OnChange just once, when both colour
    // and face are new.
    FColor = font->FColor;
    Change(FFace, font->FFace);
  }
}

void TFont::SetName(std::wstring_view name) { Change(FFace.Name, std::wstring(name)); }

void TFont::SetHeight(int height) { Change(FFace.Height, height); }

// Height is negative when it measures the characters without internal leading, hence the minus
// sign. At 96 pixels per inch a height of -16 gives 16 * 72 / 96 = 12 points, and SetSize(12)
// gives -16 again. A positive height reads as a negative size.
int TFont::GetSize() const { return Scaled(FFace.Height, -PointsPerInch, ScreenPixelsPerInch()); }

void TFont::SetSize(int size) { SetHeight(Scaled(size, -ScreenPixelsPerInch(), PointsPerInch)); }

void TFont::SetStyle(TFontStyles style) { Change(FFace.Style, style); }

void TFont::SetCharset(TFontCharset charset) { Change(FFace.Charset, charset); }

void TFont::SetColor(TColor color) {
  // The colour is no part of the system's font, which therefore stays.
  if (std::exchange(FColor, color) != color) OnChange(this);
}

HFONT TFont::GetHandle() const { return static_cast<HFONT>(ShareHandle().get()); }

HGDIOBJ TFont::MakeHandle() const {
  LOGFONTW font{};
  font.lfHeight = FFace.Height;
  font.lfWeight = FFace.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = FFace.Style.Contains(fsItalic);
  font.lfUnderline = FFace.Style.Contains(fsUnderline);
  font.lfStrikeOut = FFace.Style.Contains(fsStrikeOut);
  font.lfCharSet = FFace.Charset;
  // copy adds no terminator. At most 31 characters are written, so the last element of the zeroed
  // array stays null and a longer name is cut.
  FFace.Name.copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

}  // namespace lumora::host
