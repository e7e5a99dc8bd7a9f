// The guide's image that changes through a transition.

#include "controls/lu_image.h"
#include "controls/lu_imagelist.h"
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
