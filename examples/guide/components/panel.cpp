// The guide's panel with a background picture.

#include <filesystem>

#include "controls/lu_controls/panel.h"
#include "controls/lu_imagelist.h"
#include "host/ui/form.h"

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
  panel->SetBGDrawType(luBGTile);  // Or stretched over it, or in strips across or down.
  panel->SetBGChangeAnimation(&change);
  panel->SetBGImageIndex(0);  // Through BGChangeAnimation, as ColorChange is.
  panel->SetFormDrag(true);   // Dragging the panel moves its form.
}
