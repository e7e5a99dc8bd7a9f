#pragma once

#include <string>
#include <string_view>

#include "engine/lu_bitmap/bitmap.h"
#include "host/core/weak.h"

namespace lumora {

/// A named piece of a bitmap, such as one part of a skin.
class LU_API TluBitmapLink : public TPersistent {
  LU_CLASS
 public:
  /// Copies another link; both then refer to the same image.
  void Assign(const TPersistent& source) override;

  /// The bitmap that the piece lies in, which the link does not own; null once that has gone.
  TluBitmap* GetImage() const { return FImage; }
  void SetImage(TluBitmap* image) { FImage = image; }
  /// Whether there is an image, and width times height is above 0.
  bool GetAssigned() const;
  const std::wstring& GetName() const { return FName; }
  void SetName(std::wstring_view name) { FName = name; }

  /// The piece, in the image's coordinates.
  TRect GetRect() const { return FRect; }
  void SetRect(const TRect& rect) { FRect = rect; }
  int GetLeft() const { return FRect.Left; }
  void SetLeft(int left) { FRect.Left = left; }
  int GetTop() const { return FRect.Top; }
  void SetTop(int top) { FRect.Top = top; }
  int GetRight() const { return FRect.Right; }
  void SetRight(int right) { FRect.Right = right; }
  int GetBottom() const { return FRect.Bottom; }
  void SetBottom(int bottom) { FRect.Bottom = bottom; }

  /// Cuts the piece into nine by the four margins, and notes which parts hold a masked pixel: one
  /// that lies outside the image, or is neither opaque nor luNone.
  void CheckingMasked(const TRect& margin = {});
  /// Whether the centre holds one.
  bool GetMasked() const { return FMasked; }
  void SetMasked(bool masked) { FMasked = masked; }
  /// Whether an edge does.
  bool GetMaskedBorder() const { return FMaskedBorder; }
  void SetMaskedBorder(bool masked) { FMaskedBorder = masked; }
  /// Whether a corner does.
  bool GetMaskedAngles() const { return FMaskedAngles; }
  void SetMaskedAngles(bool masked) { FMaskedAngles = masked; }

  /// Draws the piece as its image would be drawn; nothing if either is empty.
  void Draw(TluBitmap& bitmap, int x, int y) const;
  void Draw(TCanvas& canvas, int x, int y) const;

  /// The name and the rectangle. A record that is cut off raises EReadError, and changes nothing.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;

 private:
  bool CanDraw() const;

  TWeak<TluBitmap> FImage;
  TRect FRect;
  std::wstring FName;
  bool FMaskedBorder = false;
  bool FMaskedAngles = false;
  bool FMasked = false;
};

}  // namespace lumora
