#pragma once

#include "host/graphics/picture.h"
#include "host/ui/graphic_control.h"

namespace lumora::host {

/// Shows a picture.
class LU_HOST_API TImage : public TGraphicControl {
  LU_CLASS
 public:
  TImage();

  /// Its OnChange is the image's own handler: whoever replaces that should call it first.
  TPicture& GetPicture() { return FPicture; }
  const TPicture& GetPicture() const { return FPicture; }
  /// The canvas of the picture as a bitmap; without a picture, of a new one of the control's size.
  /// The control's own canvas is TGraphicControl::GetCanvas.
  TCanvas& GetCanvas();

  bool GetCenter() const { return FCenter; }
  void SetCenter(bool center);
  /// Whether the picture is scaled to fill the control.
  bool GetStretch() const { return FStretch; }
  void SetStretch(bool stretch);
  /// Whether scaling keeps the proportions. A picture that is too large then always shrinks.
  bool GetProportional() const { return FProportional; }
  void SetProportional(bool proportional);
  /// Whether a bitmap's background colour is left out.
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool transparent);

 protected:
  void Paint() override;
  void AdjustSize() override;
  /// Where the picture is drawn.
  TRect DestRect() const;
  /// In a designer, marks the bounds with a dashed line.
  void PaintDesignFrame();

 private:
  void PictureChanged(TObject* sender);
  void ApplyTransparency();
  TSize GetShownSize() const;

  TPicture FPicture;
  bool FCenter = false;
  bool FStretch = false;
  bool FProportional = false;
  bool FTransparent = false;
};

}  // namespace lumora::host
