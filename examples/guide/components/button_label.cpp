// The guide's link and check box.

#include "controls/lu_controls/button_label.h"
#include "controls/lu_pngimagelist.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

// A link, and a check box whose glyphs come from the list.
void AddLinks(TForm& form, TluPngImageList& icons) {
  auto* const link = Create<TluButtonLabel>(&form);
  link->SetParent(&form);
  link->SetBounds(300, 190, 140, 24);
  link->SetCaption(L"Point at this link");
  link->SetWebStyle(true);  // No pressed look; underlined under the pointer.

  auto* const check = Create<TluButtonLabel>(&form);
  check->SetParent(&form);
  check->SetBounds(300, 220, 140, 36);
  check->SetCaption(L"Send postcards");
  check->SetImageList(&icons);
  check->SetImageIndex(5);        // Unchecked; an index that the list lacks shows no glyph.
  check->SetActiveImageIndex(6);  // Checked.
  check->SetCheckedMode(true);
  check->SetGlowEffect(true);
}
