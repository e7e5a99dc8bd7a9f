#pragma once

#include "host/ui/custom_control.h"
#include "host/ui/graphic_control.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {

/// The plainest control of either kind: it fills itself with its colour.
template <class Base>
class TProbe : public Base {
 public:
  host::TNotifyEvent OnPaint;

 protected:
  void Paint() override {
    this->GetCanvas().GetBrush().SetColor(this->GetColor());
    this->GetCanvas().FillRect(this->GetClientRect());
    OnPaint(this);
  }
};

using TGraphicProbe = TProbe<host::TGraphicControl>;
using TWindowProbe = TProbe<host::TCustomControl>;

}  // namespace lumora::test
