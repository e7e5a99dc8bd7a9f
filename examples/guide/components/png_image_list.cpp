// The guide's list of PNGs of one size.

#include <filesystem>

#include "controls/lu_pngimagelist.h"

using namespace lumora;
using namespace lumora::host;

// PNGs of one size, drawn with their alpha by any control that takes an image list.
TluPngImageList* LoadIcons(TComponent& owner, const std::filesystem::path& art) {
  auto* const icons = Create<TluPngImageList>(&owner);
  icons->SetPngWidth(32);  // Set the size first: a new size empties the list.
  icons->SetPngHeight(32);
  for (const wchar_t* const name : {L"effects.png", L"live.png", L"buttons.png", L"images.png",
                                    L"containers.png", L"unchecked.png", L"checked.png"}) {
    icons->GetPngImages().Add()->GetPngImage().LoadFromFile(art / L"icons" / name);
  }
  return icons;
}
