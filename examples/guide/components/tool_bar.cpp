// The guide's tool bar.

#include "controls/lu_controls/tool_bar.h"
#include "controls/lu_pngimagelist.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

void AddToolBar(TForm& form, TluPngImageList& icons, TluAnimation& glow) {
  auto* const bar = Create<TluToolBarEx>(&form);
  bar->SetParent(&form);
  bar->SetBounds(460, 320, 300, 76);
  bar->SetColor(clNavy);
  bar->SetImages(&icons);  // Before the items' indexes, which make the reflections.
  bar->SetItemAnimation(&glow);
  bar->SetShowItemHints(true);
  for (const wchar_t* const hint : {L"Effects", L"Live", L"Buttons", L"Images"}) {
    TluToolBarExItem& item = *bar->GetItems().Add();
    item.SetImageIndex(item.GetIndex());
    item.SetHint(hint);
    item.SetGlowColor(clWhite);
  }
  bar->OnChange = [bar](TObject* /*sender*/) { bar->GetParent()->SetCaption(L"Changed"); };
  bar->SetItemIndex(2);  // Fires the item's OnClick, and OnChange.
}
