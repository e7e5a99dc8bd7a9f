// The guide's button of PNGs.

#include "controls/lu_controls/png_x_button.h"
#include "controls/lu_pngimagelist.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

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
