#pragma once

#include "engine/api.h"
#include "host/design/component_editor.h"
#include "host/design/property_editor.h"

namespace lumora {

/// An animation's Effect, which is changed in the animation editor.
class LU_API TluAnimationPropertyEditor : public TStringProperty {
 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() const override;
  std::wstring GetValue() const override;
};

/// A PNG, which is changed in the PNG editor.
class LU_API TluPNGPropertyEditor : public TPropertyEditor {
 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() const override;
  std::wstring GetValue() const override;
};

/// A notebook's Pages, which are changed in the pages dialog.
class LU_API TluSetPagesProperty : public TPropertyEditor {
 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() const override { return {paDialog}; }
  std::wstring GetValue() const override { return L"(Pages)"; }
  /// No text means anything, so that a slip of the keyboard cannot lose the pages.
  void SetValue(std::wstring_view /*value*/) override {}
};

/// A page viewer's ActivePage, which offers only that viewer's pages.
class LU_API TluPageViewerActivePageProperty : public TComponentProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paValueList, paSortList}; }
  void GetValues(const TGetStrProc& proc) const override;
};

/// "New page" and "Delete page", for a page viewer and for its pages.
class LU_API TluPageViewerEditor : public TComponentEditor {
 public:
  void ExecuteVerb(int index) override;
  std::wstring GetVerb(int index) const override;
  int GetVerbCount() const override { return 2; }
};

}  // namespace lumora
