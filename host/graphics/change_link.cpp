/*
 * Holds links weakly and calls them back when their sender reports a change.
 */
#include "host/graphics/change_link.h"

namespace lumora::host {

void TChangeLink::Change() { OnChange(FSender); }

void TChangeLinks::Register(TChangeLink& link) {
  Unregister(link);
  FLinks.emplace_back(&link);
  link.FRegisteredWith = link.FSender = &FSender;
}

void TChangeLinks::Unregister(TChangeLink& link) {
  std::erase_if(FLinks, [&](const TChangeLink* known) { return !known || known == &link; });
  if (link.FRegisteredWith == &FSender) link.FRegisteredWith = link.FSender = nullptr;
}

void TChangeLinks::Notify() const {
  const TWeak sender(&FSender);
  // Handlers may change the list or free the sender, so the loop uses only locals and checks each
  // link again before calling it.
  const auto links = FLinks;
  for (TChangeLink* const link : links) {
    if (sender && link && link->FRegisteredWith == sender) link->Change();
  }
}

}  // namespace lumora::host
