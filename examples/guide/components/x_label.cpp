// The guide's label with a glow.

#include "controls/lu_controls/x_label.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

void AddHeadline(TForm& form, TluAnimation& change) {
  auto* const headline = Create<TluXLabel>(&form);
  headline->SetParent(&form);
  headline->SetLeft(10);
  headline->SetTop(290);
  headline->GetFont().SetSize(24);
  headline->SetVistaGlowEffect(true);  // A glow, in place of the shadow.
  headline->SetBlurColor(clAqua);
  headline->SetCaption(L"Polar night");  // The label takes the size of its text and glow.
  headline->SetAnimation(&change);
  headline->ChangeText(L"Aurora");  // Through the transition, at the size that it has now.
}
