#include "host/ui/host_classes.h"

#include "host/core/class_info.h"
#include "host/ui/form.h"
#include "host/ui/timer.h"

namespace lumora::host {

void RegisterHostClasses() {
  for (const auto type : {
           &TForm::Class,
           &TTimer::Class,
       }) {
    RegisterClass(type());
  }
}

}  // namespace lumora::host
