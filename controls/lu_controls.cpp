#include "controls/lu_controls.h"

#include "host/core/class_info.h"

namespace lumora {
namespace {

// A notebook's pages are no fields of their form, so its file can only find them by class name.
void RegisterPages() { RegisterClass(TluPage::Class()); }

void UnregisterPages() { UnregisterClass(TluPage::Class()); }

}  // namespace

constinit TUnit units::lu_controls(RegisterPages, UnregisterPages);

}  // namespace lumora
