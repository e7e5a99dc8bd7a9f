#pragma once

#include <string>
#include <vector>

#include "engine/lu_ani/animation_list.h"
#include "host/ui/form.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/panel.h"
#include "host/ui/standard/speed_button.h"

namespace lumora {

/// The modeless window that inserts, deletes and picks the animations of one list. It frees itself
/// when it is closed, and when the list goes.
class LU_API TluAniListDesignerForm : public TForm {
  LU_CLASS
 public:
  /// Takes the list to edit, and the designer of its form, which may be null.
  void Attach(TluAnimationList& list, IDesigner* designer);
  /// Null once the window has been closed.
  TluAnimationList* GetAnimationList() const { return FAnimationList; }
  /// The animation of the selected row, or null.
  TluAnimation* GetSelected() const { return FSelected; }

  /// Makes a row for each animation. The selection stays with its animation, or goes with it.
  void BuildAniList();
  /// The designer's name for a new component; without one, the class name and a random number.
  std::wstring UniqueName(const TComponent& component) const;

  void Notification(TComponent& component, TOperation operation) override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  TSpeedButton* AddButton(std::wstring_view caption, int left, const TNotifyEvent& onClick);
  void SelectRow(int row);
  bool IsMouseOnSelectedRow() const;
  void DetachHandlers();

  void DoAddButtonClick(TObject* sender);
  void DoDeleteButtonClick(TObject* sender);
  void DoListClick(TObject* sender);
  void DoListDblClick(TObject* sender);
  void DoItemChange(TObject* /*sender*/) { BuildAniList(); }
  void DoActivate(TObject* /*sender*/) {}
  void DoClose(TObject* sender, TCloseAction& action);

  TWeak<TluAnimationList> FAnimationList;
  TWeak<TluAnimation> FSelected;
  TWeak<TListBox> FList;
  TWeak<TPanel> FToolbar;
  TWeak<TSpeedButton> FAddButton;
  TWeak<TSpeedButton> FDeleteButton;
  TWeak<IDesigner> FDesigner;
  std::vector<TWeak<TluAnimation>> FRows;  // The animations that have been given a handler.
};

}  // namespace lumora
