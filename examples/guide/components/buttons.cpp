// The guide's three buttons.

#include <filesystem>

#include "controls/lu_controls/button_label.h"
#include "controls/lu_controls/png_x_button.h"
#include "controls/lu_controls/x_button.h"
#include "controls/lu_pngimagelist.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

// Three pictures of any format; a transition plays between them as the button changes state.
void AddPlayButton(TForm& form, const std::filesystem::path& art, TluAnimation& hover) {
  auto* const button = Create<TluXButton>(&form);
  button->SetParent(&form);
  button->SetLeft(10);
  button->SetTop(190);
  button->GetImageNormal().LoadFromFile(art / L"faces" / L"play_normal.png");  // Sizes it.
  button->GetImageHot().LoadFromFile(art / L"faces" / L"play_hot.png");
  button->GetImagePressed().LoadFromFile(art / L"faces" / L"play_pressed.png");
  button->SetAnimation(&hover);
  button->OnClick = [](TObject* /*sender*/) { /* ... */ };
}

// PNG faces of its own size, with a glyph and a caption over them.
void AddFacedButton(TForm& form, TluPngImageStorage& faces, TluPngImageList& icons,
                    TluAnimation& hover) {
  auto* const button = Create<TluPngXButton>(&form);
  button->SetParent(&form);
  button->SetLeft(110);
  button->SetTop(190);
  button->SetPngImageStorage(&faces);
  button->SetImageNormalIndex(0);
  button->SetImageHotIndex(1);
  button->SetImageDonwIndex(2);  // Spelt as form files store it.
  button->AdjustBounds();        // Takes the size of the normal face.
  button->SetGlyphList(&icons);
  button->SetGlyphIndex(2);
  button->SetCaption(L"Buttons");
  button->GetFont().SetColor(clWhite);
  button->SetAnimation(&hover);
}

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
