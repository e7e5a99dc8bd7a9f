#pragma once

#include "engine/lu_ani.h"
#include "examples/gallery/page.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/list_view.h"
#include "host/ui/standard/paint_box.h"

namespace gallery {

/// Changes a panel of ordinary controls through a transition, and opens the animation editor and
/// an animated form.
class TLivePage : public TPage {
  LU_CLASS
 private:
  void Loaded() override;
  void Tour(TTour& tour) override;

  void NextClick(TObject* sender);
  void PackClick(TObject* sender);
  void StyleClick(TObject* sender);
  void EditClick(TObject* sender);
  void FormClick(TObject* sender);
  void BannerPaint(TObject* sender);
  void ShowTrip(std::size_t index);
  void ShowSettings();
  void TourChange(TTour& tour, const TButton& button, const std::wstring& name);
  void TourEditor(TTour& tour);
  void TourShapedForm(TTour& tour);

  TWeak<TPanel> FCard;
  TWeak<TPaintBox> FBanner;
  TWeak<TEdit> FDestination;
  TWeak<TComboBox> FSeason;
  TWeak<TListView> FRoute;
  TWeak<TListBox> FLuggage;
  TWeak<TLabel> FSettings;
  TWeak<TButton> FNextButton;
  TWeak<TButton> FStyleButton;
  TWeak<TButton> FEditButton;
  TWeak<TButton> FFormButton;
  TWeak<lumora::TluAnimationList> FAnimations;
  TWeak<lumora::TluAnimation> FCardChange;
  TWeak<lumora::TluAnimation> FLuggageChange;

  std::size_t FTrip = 0;
};

}  // namespace gallery
