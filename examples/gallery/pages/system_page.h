#pragma once

#include "examples/gallery/page.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/list_view.h"
#include "host/ui/standard/memo.h"
#include "host/ui/standard/scroll_bar.h"
#include "host/ui/standard/tree_view.h"

namespace gallery {

/// The system's own controls, put to work as a small guest list.
class TSystemPage : public TPage {
  LU_CLASS
 private:
  void Loaded() override;
  void Tour(TTour& tour) override;

  void NameChange(TObject* sender);
  void AddClick(TObject* sender);
  void ClearClick(TObject* sender);
  void SeatsChange(TObject* sender);

  TWeak<TEdit> FGuestName;
  TWeak<TComboBox> FRoom;
  TWeak<TScrollBar> FSeats;
  TWeak<TLabel> FSeatCount;
  TWeak<TButton> FAdd;
  TWeak<TButton> FClear;
  TWeak<TListView> FGuests;
  TWeak<TListBox> FDays;
  TWeak<TTreeView> FProgramme;
  TWeak<TMemo> FNotes;
};

}  // namespace gallery
