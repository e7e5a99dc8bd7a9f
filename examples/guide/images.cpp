// The guide's transition between two images.

#include "examples/guide/guide.h"

namespace guide {

void PlayBetweenImages(TForm& form) {
  TluBitmap before(320, 200);
  TluBitmap after(320, 200);
  before.Clear(luColor(59, 116, 217, 255));
  after.Clear(luColor(242, 181, 75, 255));

  const TOwned<TluAnimation> animation(Create<TluAnimation>(nullptr));
  animation->SetEffect(L"DiamondSlideIn");
  animation->SetTime(1000);
  // Draws at (0, 0) of the form's client area, and returns when `after` shows there.
  animation->PlayImages(form.GetCanvas(), before, after);
}

}  // namespace guide
