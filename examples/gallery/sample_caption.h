#pragma once

#include <string>

#include "examples/gallery/common.h"
#include "host/ui/graphic_control.h"

namespace gallery {

/// Stands under a sample: its Caption names the class, and a note says what there is to see.
class TSampleCaption : public TGraphicControl {
  LU_CLASS
 public:
  std::wstring Note;

  TSampleCaption();

 protected:
  void Paint() override;
};

}  // namespace gallery
