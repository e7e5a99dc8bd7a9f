// The guide's two panels.

#include <filesystem>

#include "controls/lu_controls/panel.h"
#include "controls/lu_controls/png_image_panel.h"
#include "controls/lu_imagelist.h"
#include "host/ui/form.h"
#include "host/ui/standard/button.h"

using namespace lumora;
using namespace lumora::host;

// A background picture in one of four layouts, and changes revealed through a transition.
void AddPatternPanel(TForm& form, const std::filesystem::path& art, TluAnimation& change) {
  auto* const patterns = Create<TluImageList>(&form);
  patterns->GetImages().Add()->GetPicture().LoadFromFile(art / L"pattern.png");

  auto* const panel = Create<TluPanel>(&form);
  panel->SetParent(&form);
  panel->SetBounds(10, 340, 240, 100);
  panel->SetBGImageList(patterns);
  panel->SetBGImageIndex(0);       // An index that the list lacks shows the colour.
  panel->SetBGDrawType(luBGTile);  // Or stretched over it, or in strips across or down.
  panel->SetBGChangeAnimation(&change);
  panel->ColorChange(clTeal);  // Through BGChangeAnimation; so is a new BGImageIndex.
  panel->SetFormDrag(true);    // Dragging the panel moves the form.
}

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
