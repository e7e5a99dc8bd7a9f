#include "host/ui/host_classes.h"

#include "host/core/class_info.h"
#include "host/ui/form.h"
#include "host/ui/standard/group_box.h"
#include "host/ui/standard/image.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/paint_box.h"
#include "host/ui/standard/panel.h"
#include "host/ui/standard/scroll_box.h"
#include "host/ui/standard/shape.h"
#include "host/ui/standard/speed_button.h"
#include "host/ui/timer.h"

namespace lumora::host {

void RegisterHostClasses() {
  for (const auto type : {
           &TForm::Class,
           &TGroupBox::Class,
           &TImage::Class,
           &TLabel::Class,
           &TPaintBox::Class,
           &TPanel::Class,
           &TScrollBox::Class,
           &TShape::Class,
           &TSpeedButton::Class,
           &TTimer::Class,
       }) {
    RegisterClass(type());
  }
}

}  // namespace lumora::host
