/*
 * Ties the containers, their captions and the buttons that change them to the names used in the
 * form. Nearly all members are links that the form fills in; two plain values carry state from one
 * click or handler to the next.
 */
#pragma once

#include <cstddef>

#include "controls/lu_controls.h"
#include "examples/gallery/page.h"
#include "examples/gallery/sample_caption.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/label.h"

namespace gallery {

/// The page viewer and both kinds of panel, which change together with their children.
class TContainersPage : public TPage {
  LU_CLASS
 private:
  void Loaded() override;
  void Tour(TTour& tour) override;

  void NextClick(TObject* sender);
  void UpgradeClick(TObject* sender);
  void TicketPrepareAnimation(TObject* sender);
  void ModeClick(TObject* sender);
  void WallPrepareAnimation(TObject* sender);
  void RecolorClick(TObject* sender);
  void TourDrag();

  TWeak<lumora::TluPageViewer> FViewer;
  TWeak<lumora::TluPageViewerPage> FLakePage;
  TWeak<lumora::TluPngXButton> FLakeNext;
  TWeak<TSampleCaption> FViewerCaption;
  TWeak<TPanel> FTicketCard;
  TWeak<lumora::TluPngImagePanel> FTicket;
  TWeak<TLabel> FFare;
  TWeak<TLabel> FSeat;
  TWeak<TButton> FUpgrade;
  TWeak<lumora::TluPanel> FWall;
  TWeak<TButton> FRows;
  TWeak<lumora::TluPanel> FSwatch;
  TWeak<TButton> FRecolor;
  TWeak<lumora::TluImageList> FPhotos;
  TWeak<lumora::TluImageList> FPatterns;
  TWeak<lumora::TluPngImageList> FArrows;
  TWeak<lumora::TluPngImageStorage> FFaces;
  TWeak<lumora::TluPngImageStorage> FTickets;
  TWeak<lumora::TluAnimationList> FAnimations;
  TWeak<lumora::TluAnimation> FPageChange;
  TWeak<lumora::TluAnimation> FTicketChange;
  TWeak<lumora::TluAnimation> FPanelChange;

  // Set by ModeClick and read by WallPrepareAnimation. Until a mode is chosen, an animation of the
  // wall prepares tiling.
  lumora::TluBGDrawType FChosenMode = lumora::luBGTile;
  // Counts the clicks without a limit; RecolorClick takes the remainder. Being unsigned, it would
  // wrap to 0, and since four colours divide its range evenly, the cycle would go on unbroken.
  std::size_t FColorChanges = 0;
};

}  // namespace gallery
