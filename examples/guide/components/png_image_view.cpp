// The guide's PNG view.

#include "controls/lu_controls/png_image_view.h"
#include "controls/lu_pngimagelist.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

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
