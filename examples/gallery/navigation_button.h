/*
 * Keeps selection and hovering in separate flags, both false at first, so that the mouse leaving
 * an entry does not undo its selection.
 */
#pragma once

#include "examples/gallery/common.h"
#include "host/ui/graphic_control.h"

namespace gallery {

/// An entry of the navigation column.
class TNavigationButton : public TGraphicControl {
 public:
  TNavigationButton();

  void SetSelected(bool selected);

 protected:
  void Paint() override;
  void CMMouseEnter(TMessage& message) override;
  void CMMouseLeave(TMessage& message) override;

 private:
  bool FSelected = false;
  bool FHot = false;
};

}  // namespace gallery
