#include "host/ui/host_classes.h"

#include "host/core/class_info.h"
#include "host/graphics/image_collection.h"
#include "host/graphics/virtual_image_list.h"
#include "host/ui/dialogs/color_dialog.h"
#include "host/ui/dialogs/file_dialogs.h"
#include "host/ui/form.h"
#include "host/ui/standard/bit_btn.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/combo_box_ex.h"
#include "host/ui/standard/group_box.h"
#include "host/ui/standard/image.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/list_view.h"
#include "host/ui/standard/memo.h"
#include "host/ui/standard/paint_box.h"
#include "host/ui/standard/panel.h"
#include "host/ui/standard/scroll_bar.h"
#include "host/ui/standard/scroll_box.h"
#include "host/ui/standard/shape.h"
#include "host/ui/standard/speed_button.h"
#include "host/ui/standard/tree_view.h"
#include "host/ui/timer.h"

namespace lumora::host {

void RegisterHostClasses() {
  for (const auto type : {
           &TBitBtn::Class,      &TButton::Class,
           &TColorDialog::Class, &TComboBox::Class,
           &TComboBoxEx::Class,  &TEdit::Class,
           &TForm::Class,        &TGroupBox::Class,
           &TImage::Class,       &TLabel::Class,
           &TListBox::Class,     &TListView::Class,
           &TMemo::Class,        &TOpenDialog::Class,
           &TPaintBox::Class,    &TPanel::Class,
           &TSaveDialog::Class,  &TScrollBar::Class,
           &TScrollBox::Class,   &TShape::Class,
           &TSpeedButton::Class, &TTimer::Class,
           &TTreeView::Class,    &TImageCollection::Class,
           &TImageList::Class,   &TVirtualImageList::Class,
       }) {
    RegisterClass(type());
  }
}

}  // namespace lumora::host
