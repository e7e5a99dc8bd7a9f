#pragma once

#include <memory>

#include "engine/lu_ani/animation.h"
#include "host/ui/dialogs/file_dialogs.h"
#include "host/ui/form.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/group_box.h"
#include "host/ui/standard/image.h"
#include "host/ui/standard/paint_box.h"

namespace lumora {

/// Edits the settings of one animation and previews it. Every change is written into the
/// animation at once; there is no cancel.
class LU_API TluAnimationDesignerForm : public TForm {
  LU_CLASS
 public:
  /// The animation that is edited. Without one, or once it is gone, the controls do nothing.
  TluAnimation* GetAnimationItem() const { return FAnimationItem; }
  void SetAnimationItem(TluAnimation* animation) { FAnimationItem = animation; }

  /// Lists the two special effects, and then all that are registered now.
  void BuildAniList();
  /// Shows the animation's settings. A list that lacks the value shows no selection.
  void UpdateControls();
  /// Writes the controls into the animation. A list without a selection leaves its setting alone.
  void UpdateAnimation();

 protected:
  void AfterConstruction() override;

 private:
  void CreatePreviewBox();
  void CreateSettingBox();
  void CreateBitmapControls();

  void DoFormShow(TObject* sender);
  void DoFormClose(TObject* sender, TCloseAction& action);
#if LUMORA_EDITION_12
  void DoDPIChange(TObject* sender, int /*oldDPI*/, int /*newDPI*/) { DoFormShow(sender); }
#endif
  void DoAniComboChange(TObject* sender);
  void DoDirectionChange(TObject* /*sender*/) { UpdateAnimation(); }
  void DoTimeChange(TObject* /*sender*/) { UpdateAnimation(); }
  void DoBitmapChange(TObject* /*sender*/) { UpdateAnimation(); }
  void DoBitmapButtonClick(TObject* sender);
  void DoPreviewPaint(TObject* sender);
  void DoExecute(TObject* sender);

  TWeak<TComboBox> FAniCombo;
  TWeak<TButton> FPreviewButton;
  TWeak<TGroupBox> FPreviewBox;
  TWeak<TPaintBox> FPreviewPaint;
  TWeak<TGroupBox> FSettingBox;
  TWeak<TComboBox> FDirectionCombo;
  TWeak<TComboBox> FTimeEdit;
  TWeak<TComboBox> FResEdit;
  TWeak<TComboBox> FTileEdit;
  TWeak<TImage> FBitmap;
  TWeak<TOpenDialog> FBitmapDialog;
  bool FUpdating = false;  // The controls are being filled, and must not be written back.
  TWeak<TluAnimation> FAnimationItem;
  std::unique_ptr<TluBitmap> FSourceImage;
  std::unique_ptr<TluBitmap> FDestImage;
};

}  // namespace lumora
