// The guide's storage of PNGs of any size.

#include <filesystem>

#include "controls/lu_pngimagelist.h"

using namespace lumora;
using namespace lumora::host;

// PNGs of any size, each drawn at its own.
TluPngImageStorage* LoadFaces(TComponent& owner, const std::filesystem::path& art) {
  auto* const faces = Create<TluPngImageStorage>(&owner);
  for (const wchar_t* const name :
       {L"wide_normal.png", L"wide_hot.png", L"wide_pressed.png", L"ticket_standard.png"}) {
    faces->GetPngImages().Add()->GetPngImage().LoadFromFile(art / L"faces" / name);
  }
  return faces;
}
