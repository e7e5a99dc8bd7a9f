// The guide's splash window.

#include <filesystem>

#include "controls/lu_controls/layered_splash_form.h"
#include "controls/lu_pngimagelist.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

void ShowSplash(const std::filesystem::path& art) {
  const TOwned<TForm> form(Create<TForm>(nullptr));
  auto* const pictures = Create<TluPngImageStorage>(form.Get());
  pictures->GetPngImages().Add()->GetPngImage().LoadFromFile(art / L"splash.png");

  auto* const splash = Create<TluLayeredSplashForm>(form.Get());  // The form loses its border.
  splash->SetPngImageStorage(pictures);
  splash->SetPngImageIndex(0);
  splash->SetOnShowAnimation(true);  // It fades in.
  splash->CreateLayeredSplash();     // Takes the PNG, and the PNG's size.
  form->Show();
}
