// The guide's button of three pictures.

#include <filesystem>

#include "controls/lu_controls/x_button.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

// Three pictures of any format; a transition plays between them as the button changes state.
void AddPlayButton(TForm& form, const std::filesystem::path& art, TluAnimation& hover) {
  auto* const button = Create<TluXButton>(&form);
  button->SetParent(&form);
  button->SetLeft(10);
  button->SetTop(190);
  button->GetImageNormal().LoadFromFile(art / L"faces" / L"play_normal.png");
  button->GetImageHot().LoadFromFile(art / L"faces" / L"play_hot.png");
  button->GetImagePressed().LoadFromFile(art / L"faces" / L"play_pressed.png");
  button->SetAutoSize(true);  // Takes the normal picture's size, as SetImageNormal would.
  button->SetAnimation(&hover);
  button->OnClick = [](TObject* /*sender*/) { /* ... */ };
}
