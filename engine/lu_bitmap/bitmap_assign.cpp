// Copying between the bitmap and the host's graphics.

#include "engine/lu_bitmap/bitmap.h"
#include "engine/lu_bitmap/kernels.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/clipboard.h"
#include "host/graphics/picture.h"

namespace lumora {
namespace {

// An empty source leaves `dest` untouched, with its old image and flags.
void CopyExactly(const TluBitmap& source, TluBitmap& dest) {
  if (source.Empty() || &source == &dest) return;
  // The size comes first, because SetSize may replace the section and with it the address that
  // GetBits returns.
  dest.SetSize(source.GetWidth(), source.GetHeight());
  MoveLongwordFunc(source.GetBits(), dest.GetBits(), dest.GetWidth() * dest.GetHeight());
  dest.SetName(source.GetName());
  dest.SetTransparent(source.GetTransparent());
  dest.SetAlphaBlend(source.GetAlphaBlend());
}

void CopyWithAlpha(const TBitmap& source, TluBitmap& dest) {
  if (source.IsEmpty()) return;
  dest.SetSize(source.GetWidth(), source.GetHeight());
  const pixels::TImageView view = dest.GetView();
  // Goes row by row, since the host bitmap is only asked for single scan lines and its rows need
  // not follow each other from the top in memory.
  for (int y = 0; y < view.Height; ++y)
    MoveLongwordFunc(source.GetScanLine(y), view.Row(y).data(), view.Width);
  // Blending is switched on only if the copied alpha calls for it: a source whose alpha is 0 or
  // 255 throughout is not blended.
  dest.CheckingAlphaBlend();
}

void CopyOpaque(const TGraphic& source, TluBitmap& dest) {
  if (source.IsEmpty()) return;
  dest.SetSize(source.GetWidth(), source.GetHeight());
  // A host bitmap is copied directly, which keeps its fuchsia pixels; DrawGraphic would pass over
  // them.
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(&source)) {
    BitBlt(dest.GetDC(), 0, 0, dest.GetWidth(), dest.GetHeight(), bitmap->GetCanvas().GetHandle(),
           0, 0, SRCCOPY);
  } else {
    dest.DrawGraphic(source, dest.GetRect());
  }
  // GDI drawing does not maintain the alpha byte, so it is set for the whole image afterwards.
  dest.SetAlpha(255);
}

void DrawInto(const TluBitmap& source, TBitmap& dest) {
  // By way of a copy, so that `dest` reports one change, when its image is complete.
  TBitmap result;
  // The copy starts from the image in `dest`, and Draw follows the source's flags, so translucent
  // pixels mix with what the copy already holds.
  result.Assign(dest);
  result.SetPixelFormat(pf32bit);
  result.SetSize(source.GetWidth(), source.GetHeight());
  source.Draw(result.GetCanvas(), 0, 0);
  dest.Assign(result);
}

}  // namespace

void TluBitmap::Assign(const TPersistent& source) {
  const auto* bitmap = dynamic_cast<const TBitmap*>(&source);
  if (const auto* other = dynamic_cast<const TluBitmap*>(&source)) {
    CopyExactly(*other, *this);
  } else if (bitmap && bitmap->GetPixelFormat() == pf32bit) {
    // This test must come before the one for TGraphic, which a TBitmap also passes and which would
    // cost it its alpha. A picture takes the opaque path even if it holds a 32-bit bitmap.
    CopyWithAlpha(*bitmap, *this);
  } else if (const auto* graphic = dynamic_cast<const TGraphic*>(&source)) {
    CopyOpaque(*graphic, *this);
  } else if (const auto* picture = dynamic_cast<const TPicture*>(&source)) {
    // A picture without a graphic changes nothing.
    if (picture->GetGraphic()) CopyOpaque(*picture->GetGraphic(), *this);
  } else {
    TPersistent::Assign(source);
  }
}

void TluBitmap::AssignTo(TPersistent& dest) const {
  if (auto* picture = dynamic_cast<TPicture*>(&dest)) {
    DrawInto(*this, picture->GetBitmap());
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(&dest)) {
    DrawInto(*this, *bitmap);
  } else if (dynamic_cast<TClipboard*>(&dest)) {
    // The clipboard is handed a host bitmap, which it can take as a graphic, so the image is first
    // drawn into a temporary one.
    TBitmap copy;
    DrawInto(*this, copy);
    dest.Assign(copy);
  } else {
    TPersistent::AssignTo(dest);
  }
}

}  // namespace lumora
