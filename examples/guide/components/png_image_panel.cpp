// The guide's panel of one PNG, with controls on it.

#include "controls/lu_controls/png_image_panel.h"
#include "controls/lu_pngimagelist.h"
#include "host/ui/form.h"
#include "host/ui/standard/button.h"

using namespace lumora;
using namespace lumora::host;

// One PNG with its alpha over what lies behind, and controls of its own on top.
void AddTicket(TForm& form, TluPngImageStorage& faces, TluAnimation& change) {
  auto* const ticket = Create<TluPngImagePanel>(&form);
  ticket->SetParent(&form);
  ticket->SetBounds(460, 10, 236, 296);
  ticket->SetPngImageStorage(&faces);
  ticket->SetChangeImageAnimation(&change);
  ticket->SetImageIndex(3);

  auto* const upgrade = Create<TButton>(&form);
  upgrade->SetParent(ticket);
  upgrade->SetBounds(60, 240, 116, 28);
  upgrade->SetCaption(L"Change class");
  upgrade->OnClick = [ticket](TObject* /*sender*/) { ticket->SetImageIndex(3); };
}
