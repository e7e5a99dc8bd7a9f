#pragma once

#include "controls/lu_controls/background.h"

namespace lumora {

class TluNoteBook;

/// A page of a TluNoteBook, which makes, sizes and shows it and holds its background pictures.
/// At run time a click on its empty area goes to the notebook. Freeing it takes it out of Pages.
class LU_API TluPage : public TluCustomBackground {
  LU_CLASS
 public:
  TluPage();

 protected:
  TluBackgroundSources GetBackgroundSources() const override;
  void ReadState(TReader& reader) override;
  void BeforeDestruction() override;
  void WMNCHitTest(TMessage& message) override;

 private:
  friend class TluNoteBook;

  /// The notebook that lists the page.
  TWeak<TluNoteBook> FNotebook;
};

}  // namespace lumora
