// The guide's list of pictures.

#include <filesystem>

#include "controls/lu_imagelist.h"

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
