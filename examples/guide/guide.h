/*
 * Declares the guide's form class and the example functions, and brings in the library headers and
 * namespaces that they share.
 */
#pragma once

// What the guide's examples use. Each file holds the code of one section of docs/guide.md.

#include <algorithm>
#include <cstdint>
#include <string>

#include "controls/lu_controls.h"
#include "controls/lu_imagelist.h"
#include "engine/lu_ani.h"
#include "engine/lu_effect.h"
#include "engine/lu_form.h"
#include "engine/lu_grab.h"
#include "host/core/class_info.h"
#include "host/graphics/image_collection.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "host/ui/standard/paint_box.h"

namespace guide {

using namespace lumora;
using namespace lumora::host;

class TGreetingForm : public TForm {
  LU_CLASS
 private:
  void GreetingClick(TObject* sender);

  // Class() in form_file.cpp publishes this field and the next as Greeting and Animations, the
  // names under which a form file refers to them. Both are weak, so they do not keep the
  // components alive, and GreetingClick relies on the reading to have set this one.
  TWeak<TluXLabel> FGreeting;
  TWeak<TluAnimationList> FAnimations;
};

void RecolorPanel(TluPanel& panel, TluAnimation* animation);
void GivePanelItsAnimations(TluPanel& panel, TluAnimation& animation);
void AnimateForm(TForm& form);
void PlayBetweenImages(TForm& form);
void RegisterBlinds();
void RegisterChartGrabber();
void ShowGreeting();
void GiveBackground(TluPanel& panel, TluImageList& pictures, TComponent& owner);

}  // namespace guide
