/*
 * Implements a notebook page: a control that starts hidden, fills its parent and draws with the
 * background pictures of its notebook. While streaming, the page enters itself into the notebook
 * that is being read, and on destruction it reports back. The code here only reads the FNotebook
 * link, and works without one.
 */
#include "controls/lu_controls/notebook_page.h"

#include "controls/lu_controls/host_properties.h"
#include "controls/lu_controls/notebook.h"
#include "host/core/class_info.h"
#include "host/core/filer.h"

namespace lumora {

const TClassInfo& TluPage::Class() {
  static const auto info = DescribeClass<TluPage, TluCustomBackground>(
      L"TluPage", {
                      Republish(L"Color").Default(clBtnFace),
                      RepublishAll(L"BGImageIndex, BGDrawType, Caption"),
                      Republish(L"Width").NotStored(),
                      Republish(L"Height").NotStored(),
                      Republish(L"TabOrder").NotStored(),
                      Republish(L"Visible").NotStored(),
                      StyleProperties,
                  });
  return info;
}

TluPage::TluPage() {
  FControlStyle = FControlStyle + csAcceptsControls + csOpaque;
  InitColor(clBtnFace, true);
  SetVisible(false);
  SetAlign(alClient);
}

TluBackgroundSources TluPage::GetBackgroundSources() const {
  // A page outside any notebook gets empty sources, so it has no pictures to draw.
  return FNotebook ? FNotebook->FSources : TluBackgroundSources();
}

// A page that its notebook has already keeps its place.
void TluPage::ReadState(TReader& reader) {
  auto* const notebook = dynamic_cast<TluNoteBook*>(reader.GetParent());
  if (notebook && notebook->FPageList.IndexOf(this) < 0) {
    // The index equals the count, so the page is appended: with two pages listed, it enters at 2.
    notebook->EnterPage(notebook->FPageList.GetCount(), *this);
  }
  TluCustomBackground::ReadState(reader);
}

void TluPage::BeforeDestruction() {
  if (FNotebook) FNotebook->PageFreed(*this);
  TluCustomBackground::BeforeDestruction();
}

// Controls without a window get the mouse through the page, so it must not let that pass.
void TluPage::WMNCHitTest(TMessage& message) {
  if (IsDesigning() || GraphicControlAt(ScreenToClient(message.GetPoint()))) {
    TluCustomBackground::WMNCHitTest(message);
  } else {
    // Windows then offers the hit to the window beneath, the notebook.
    message.Result = HTTRANSPARENT;
  }
}

}  // namespace lumora
