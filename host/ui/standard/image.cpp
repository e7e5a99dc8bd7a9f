#include "host/ui/standard/image.h"

#include <cstdint>

#include "host/core/class_info.h"
#include "host/graphics/bitmap.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TImage::Class() {
  using Self = TImage;
  static const auto info = DescribeClass<Self, TGraphicControl>(
      L"TImage",
      {
          Republish(L"AutoSize"),
          Property(L"Center", &Self::GetCenter, &Self::SetCenter).Default(false),
          SubObject<Self, TPicture>(L"Picture", &Self::GetPicture),
          Property(L"Proportional", &Self::GetProportional, &Self::SetProportional).Default(false),
          Property(L"Stretch", &Self::GetStretch, &Self::SetStretch).Default(false),
          Property(L"Transparent", &Self::GetTransparent, &Self::SetTransparent).Default(false),
          UsualProperties,
          UsualMouseEvents,
          UsualDragProperties,
      });
  return info;
}

TImage::TImage() {
  FControlStyle.Include(csReplicatable);
  FPicture.OnChange = {this, &TImage::PictureChanged};
  SetSize(105, 105);
}

TCanvas& TImage::GetCanvas() {
  if (!FPicture.GetGraphic()) FPicture.Assign(TBitmap(GetWidth(), GetHeight()));
  return FPicture.GetBitmap().GetCanvas();
}

void TImage::SetCenter(bool center) {
  if (std::exchange(FCenter, center) != center) Invalidate();
}

void TImage::SetStretch(bool stretch) {
  if (std::exchange(FStretch, stretch) != stretch) Invalidate();
}

void TImage::SetProportional(bool proportional) {
  if (std::exchange(FProportional, proportional) != proportional) Invalidate();
}

void TImage::SetTransparent(bool transparent) {
  FTransparent = transparent;
  ApplyTransparency();
  Invalidate();
}

void TImage::ApplyTransparency() {
  TGraphic* const graphic = FPicture.GetGraphic();
  if (!graphic) return;
  // Whoever listens to the picture must not take this for a second change of it.
  const TScopedValue silence(graphic->OnChange, nullptr);
  graphic->SetTransparent(FTransparent);
}

void TImage::PictureChanged(TObject* /*sender*/) {
  ApplyTransparency();
  Invalidate();
  AdjustSize();
}

void TImage::AdjustSize() {
  if (FAutoSize && !FPicture.IsEmpty()) SetSize(FPicture.GetWidth(), FPicture.GetHeight());
}

TSize TImage::GetShownSize() const {
  const TSize picture{FPicture.GetWidth(), FPicture.GetHeight()};
  const TSize room = GetClientRect().Size();
  const bool tooLarge = picture.Width > room.Width || picture.Height > room.Height;
  if (!FStretch && !(FProportional && tooLarge)) return picture;
  if (!FProportional || FPicture.IsEmpty()) return room;
  if (std::int64_t{picture.Width} * room.Height > std::int64_t{picture.Height} * room.Width) {
    return {room.Width, Scaled(picture.Height, room.Width, picture.Width)};
  }
  return {Scaled(picture.Width, room.Height, picture.Height), room.Height};
}

TRect TImage::DestRect() const {
  const auto [width, height] = GetShownSize();
  if (!FCenter) return {0, 0, width, height};
  return Bounds((GetWidth() - width) / 2, (GetHeight() - height) / 2, width, height);
}

void TImage::PaintDesignFrame() {
  if (!IsDesigning()) return;
  TCanvas& canvas = TGraphicControl::GetCanvas();
  canvas.GetPen().SetStyle(psDash);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.Rectangle(GetClientRect());
}

void TImage::Paint() {
  PaintDesignFrame();
  if (!FPicture.IsEmpty()) {
    TGraphicControl::GetCanvas().StretchDraw(DestRect(), *FPicture.GetGraphic());
  }
}

}  // namespace lumora::host
