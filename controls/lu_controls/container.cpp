/*
 * Keeps resizing from invalidating the whole window and reports the background as erased, leaving
 * all painting to descendants.
 */
#include "controls/lu_controls/container.h"

namespace lumora {

void TluCustomContainer::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  params.WindowClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TluCustomContainer::WMEraseBkgnd(TMessage& message) { message.Result = TRUE; }

}  // namespace lumora
