// The guide's two images.

#include "controls/lu_controls/png_image_view.h"
#include "controls/lu_image.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

void ShowPictures(TForm& form, TluImageList& pictures, TluAnimation& change) {
  auto* const image = Create<TluImage>(&form);
  image->SetParent(&form);
  image->SetBounds(10, 10, 240, 160);
  image->SetStretch(true);
  image->SetImages(&pictures);
  image->SetAnimation(&change);
  image->SetImageIndex(0);  // Returns when the transition has ended.
  image->SetImageIndex(
      9);  // The list has no such picture: the index becomes -1, the picture stays.
}

void ShowIcon(TForm& form, TluPngImageList& icons, TluAnimation& change) {
  auto* const view = Create<TluPngImageView>(&form);
  view->SetParent(&form);
  view->SetLeft(270);
  view->SetTop(10);
  view->SetReflectionEffect(true);  // A fading mirror image below the icon.
  view->SetPngImageList(&icons);
  view->SetAnimation(&change);
  view->SetImageIndex(3);  // Sizes the view, starts the transition and returns.
}
