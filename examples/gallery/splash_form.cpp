#include "examples/gallery/splash_form.h"

#include <cstdlib>

#include "examples/gallery/art.h"
#include "host/core/class_info.h"
#include "tests/support/screen.h"

namespace gallery {

using namespace lumora;

namespace {

constexpr int Tolerance = 3;

/// Whether `shown` is `color` at that opacity over `backdrop`, give or take some rounding.
bool IsBlend(COLORREF shown, COLORREF color, int alpha, COLORREF backdrop) {
  for (const int shift : {0, 8, 16}) {
    const auto channel = [shift](COLORREF value) { return static_cast<int>(value >> shift & 255); };
    const int blend = (channel(color) * alpha + channel(backdrop) * (255 - alpha)) / 255;
    if (std::abs(channel(shown) - blend) > Tolerance) return false;
  }
  return true;
}

}  // namespace

const TClassInfo& TSplashForm::Class() {
  using Self = TSplashForm;
  static const auto info =
      DescribeClass<Self, TForm>(L"TSplashForm", {
                                                     Field(L"Pictures", &Self::FPictures),
                                                     Field(L"Splash", &Self::FSplash),
                                                     Field(L"Timer", &Self::FTimer),
                                                     Method(L"FormCreate", &Self::FormCreate),
                                                     Method(L"Dismiss", &Self::Dismiss),
                                                 });
  return info;
}

void TSplashForm::FormCreate(TObject* /*sender*/) {
  AddArt(*FPictures, {L"Splash"});
  FSplash->CreateLayeredSplash();
}

void TSplashForm::Dismiss(TObject* /*sender*/) {
  FTimer->SetEnabled(false);
  Close();
}

void TSplashForm::WaitForClick() { FTimer->SetEnabled(false); }

void TSplashForm::Tour(TTour& tour) {
  TTour::Expect([this] { return GetShowing(); });
  const TOwned backdrop = CreateOwned<TForm>();
  backdrop->SetBorderStyle(bsNone);
  backdrop->SetScaled(false);
  backdrop->SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
  backdrop->Show();
  Show();
  for (const TColor color : {CoralColor, MistColor}) {
    backdrop->SetColor(color);
    TTour::Expect([&] { return IsBlendedOver(color); });
  }
  tour.Screenshot(L"splash", *this);
  tour.Picture(L"splash-form", TTour::Around(*this));
  backdrop->Hide();
  TTour::Click(*this);
  TTour::Expect([this] { return !GetShowing(); });
}

// Looks down the middle, which leads through the shadow, the card and the shadow again.
bool TSplashForm::IsBlendedOver(TColor backdrop) {
  const auto& picture = FPictures->GetPngImages().GetItem(0).GetPngImage();
  const test::TScreenshot screen = test::CaptureClient(GetHandle());
  const int x = picture.GetWidth() / 2;
  bool translucent = false;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    const int alpha = picture.GetAlphaScanline(y)[x];
    if (!IsBlend(screen.GetPixel(x, y), picture.GetPixels(x, y), alpha, backdrop)) return false;
    translucent |= alpha > 64 && alpha < 192;
  }
  return translucent;
}

}  // namespace gallery
