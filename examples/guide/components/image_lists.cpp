// The guide's three image lists.

#include <filesystem>

#include "controls/lu_imagelist.h"
#include "controls/lu_pngimagelist.h"

using namespace lumora;
using namespace lumora::host;

// Pictures of any format and size, for TluImage and for the backgrounds of panels and pages.
TluImageList* LoadPictures(TComponent& owner, const std::filesystem::path& art) {
  auto* const pictures = Create<TluImageList>(&owner);
  for (const wchar_t* const name : {L"lake.png", L"badge.png", L"pattern.png"}) {
    pictures->GetImages().Add()->GetPicture().LoadFromFile(art / name);
  }
  return pictures;
}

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

// PNGs of any size, each drawn at its own.
TluPngImageStorage* LoadFaces(TComponent& owner, const std::filesystem::path& art) {
  auto* const faces = Create<TluPngImageStorage>(&owner);
  for (const wchar_t* const name :
       {L"wide_normal.png", L"wide_hot.png", L"wide_pressed.png", L"ticket_standard.png"}) {
    faces->GetPngImages().Add()->GetPngImage().LoadFromFile(art / L"faces" / name);
  }
  return faces;
}
