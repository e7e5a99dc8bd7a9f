// The guide's code for both editions.

#include "examples/guide/guide.h"

namespace guide {

// One source for both DLLs: LUMORA_EDITION_12 comes with the library that is linked.
void GiveBackground(TluPanel& panel, TluImageList& pictures, TComponent& owner) {
#if LUMORA_EDITION_12
  auto* const collection = Create<TImageCollection>(&owner);
  panel.SetBGImageCollection(collection);  // Tried before BGImageList.
#else
  (void)owner;  // lumoraxe4 has no image collections.
#endif
  panel.SetBGImageList(&pictures);
  panel.SetBGImageIndex(0);
}

}  // namespace guide
