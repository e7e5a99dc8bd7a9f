#pragma once

#include <array>

#include "engine/lu_effect.h"
#include "examples/gallery/page.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/paint_box.h"
#include "host/ui/standard/scroll_bar.h"

namespace gallery {

/// Plays any effect, with any settings, between two pictures.
class TEffectsPage : public TPage {
  LU_CLASS
 private:
  void Loaded() override;
  void Tour(TTour& tour) override;

  void Play(TObject* sender);
  void SettingsChange(TObject* sender);
  void StagePaint(TObject* sender);
  void PreparePictures();

  TWeak<TListBox> FEffects;
  TWeak<TPaintBox> FStage;
  TWeak<TComboBox> FRotation;
  TWeak<TScrollBar> FTime;
  TWeak<TScrollBar> FResolution;
  TWeak<TScrollBar> FTiles;
  TWeak<TLabel> FTimeLabel;
  TWeak<TLabel> FResolutionLabel;
  TWeak<TLabel> FTilesLabel;
  TWeak<TButton> FPlay;
  TWeak<lumora::TluAnimationRec> FAnimation;

  std::array<lumora::TluBitmap, 2> FPictures;
  std::size_t FShown = 0;
  lumora::TluTransition FTransition;
};

}  // namespace gallery
