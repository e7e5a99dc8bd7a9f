#pragma once

#include "host/graphics/bitmap.h"
#include "host/ui/standard/button.h"

namespace lumora::host {

LU_ENUM(TBitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry,
        bkIgnore, bkAll);

/// A push button with a picture to the left of its caption.
class LU_HOST_API TBitBtn : public TButton {
  LU_CLASS
 public:
  TBitBtn();

  /// NumGlyphs pictures side by side: normal, disabled and pressed. The colour of the bottom-left
  /// pixel is transparent. Changing it makes the Kind bkCustom.
  TBitmap& GetGlyph() { return FGlyph; }
  /// From 1 to 4.
  int GetNumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int count);
  /// A standard kind brings its caption, glyph, ModalResult, and Default (bkOK, bkYes) or Cancel
  /// (bkCancel, bkNo). A bkClose button closes its form when clicked; bkHelp brings no
  /// ModalResult, as there is no help to show.
  TBitBtnKind GetKind() const { return FKind; }
  void SetKind(TBitBtnKind kind);

  /// Does what a TButton does; then a bkClose button closes its form.
  void Click() override;

 protected:
  void UpdateDefaultLook() override { Invalidate(); }
  void CreateParams(TCreateParams& params) override;
  void WndProc(TMessage& message) override;

 private:
  bool IsCustom() const { return FKind == bkCustom; }
  void GlyphChanged(TObject* sender);
  void DrawFace(const DRAWITEMSTRUCT& item);
  void DrawContents(const DRAWITEMSTRUCT& item);
  void DrawGlyph(HDC dc, const TRect& place, UINT state);

  TBitmap FGlyph;
  int FNumGlyphs = 1;
  TBitBtnKind FKind = bkCustom;
  bool FHot = false;
};

}  // namespace lumora::host
