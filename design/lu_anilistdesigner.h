#pragma once

// The window that edits an animation list, and the component editor that opens it.

#include "design/lu_anilistdesigner/list_designer_form.h"
#include "engine/unit.h"
#include "host/design/component_editor.h"

namespace lumora {

/// Opens the window of `list` and returns; a list that has one already gets it brought up.
LU_API void ShowAniListDesignerForm(TluAnimationList& list, IDesigner* designer);

/// Gives an animation list the verb "Edit...", which opens its window.
class LU_API TluAnimationListEditor : public TComponentEditor {
 public:
  void Edit() override;
  void ExecuteVerb(int index) override;
  std::wstring GetVerb(int index) const override;
  int GetVerbCount() const override { return 1; }
};

}  // namespace lumora

namespace lumora::units {
LU_API extern TUnit lu_anilistdesigner;
}
