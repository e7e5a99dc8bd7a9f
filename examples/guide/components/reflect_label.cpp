// The guide's label with a reflection.

#include "controls/lu_controls/reflect_label.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

void AddReflection(TForm& form) {
  auto* const greeting = Create<TluReflectLabel>(&form);
  greeting->SetParent(&form);
  greeting->SetLeft(250);
  greeting->SetTop(290);
  greeting->GetFont().SetSize(24);
  greeting->SetReflectionColor(clNavy);
  greeting->SetCaption(L"Welcome");
}
