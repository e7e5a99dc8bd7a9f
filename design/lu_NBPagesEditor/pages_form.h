#pragma once

#include "controls/lu_controls/notebook.h"
#include "host/ui/dialogs/color_dialog.h"
#include "host/ui/form.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/shape.h"

namespace lumora {

/// Adds, deletes, renames and reorders the pages of a notebook, and sets their backgrounds. Every
/// change acts on the notebook at once; there is no cancel.
class LU_API TluNBPagesForm : public TForm {
  LU_CLASS
 public:
  // The components of the form resource.
  TWeak<TListBox> PageListBox;
  TWeak<TEdit> CaptionEdit;
  TWeak<TButton> AddButton;
  TWeak<TButton> DeleteButton;
  TWeak<TButton> MoveUpButton;
  TWeak<TButton> MoveDownButton;
  TWeak<TComboBox> IIndexBox;
  TWeak<TLabel> Label1;
  TWeak<TLabel> Label2;
  TWeak<TComboBox> BGDType;
  TWeak<TLabel> Label3;
  TWeak<TShape> Shape1;
  TWeak<TColorDialog> ColorDialog1;

  /// Takes the notebook to edit, before the dialog is shown. The dialog closes when it goes.
  void SetNoteBook(TluNoteBook& notebook);

  void Notification(TComponent& component, TOperation operation) override;

 private:
  /// The page of the selected row, or null.
  TluPage* SelectedPage() const;
  void ShowPage(const TluPage& page);
  void MoveSelectedPage(int step);
  void Modified() const;

  void FormShow(TObject* sender);
  void PageListBoxClick(TObject* sender);
  void CaptionEditChange(TObject* sender);
  void AddButtonClick(TObject* sender);
  void DeleteButtonClick(TObject* sender);
  void MoveUpButtonClick(TObject* /*sender*/) { MoveSelectedPage(-1); }
  void MoveDownButtonClick(TObject* /*sender*/) { MoveSelectedPage(1); }
  void IIndexBoxChange(TObject* sender);
  void BGDTypeChange(TObject* sender);
  void Shape1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

  TWeak<TluNoteBook> NB;
};

}  // namespace lumora
