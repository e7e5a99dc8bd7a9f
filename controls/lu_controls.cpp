#include "controls/lu_controls.h"

#include "host/core/class_info.h"

namespace lumora {
namespace {

// Pages need not be fields of their form, so its file must be able to find them by class name.
void RegisterPages() {
  RegisterClass(TluPage::Class());
  RegisterClass(TluPageViewerPage::Class());
}

void UnregisterPages() {
  UnregisterClass(TluPage::Class());
  UnregisterClass(TluPageViewerPage::Class());
}

}  // namespace

constinit TUnit units::lu_controls(RegisterPages, UnregisterPages);

}  // namespace lumora
