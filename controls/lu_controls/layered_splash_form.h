#pragma once

#include <optional>

#include "controls/lu_controls/image_sources.h"
#include "engine/unit.h"
#include "host/ui/form.h"
#include "host/ui/window_proc_hook.h"

namespace lumora {

/// Turns the form that owns it into a splash window: borderless, and showing nothing but one image,
/// blended by its alpha over whatever lies behind. An owner that is no form raises EInvalidCast.
///
/// The image is taken when the form has been loaded. After making the component in code, or
/// changing a source or an index, call CreateLayeredSplash.
class LU_API TluLayeredSplashForm : public TComponent {
  LU_CLASS
 public:
  /// Takes the image from its source, if there is one, and shows it at full strength.
  void CreateLayeredSplash();
  /// Shows the same image at a strength from 0 to 255.
  void UpdateLayeredSplash(int alpha);

  /// Whether the form fades in when it is shown. No messages are handled during a fade.
  bool GetOnShowAnimation() const { return FOnShowAnimation; }
  void SetOnShowAnimation(bool fade) { FOnShowAnimation = fade; }
  /// Whether the form fades out before it is hidden.
  bool GetOnHideAnimation() const { return FOnHideAnimation; }
  void SetOnHideAnimation(bool fade) { FOnHideAnimation = fade; }

  /// The form takes the size of the PNG.
  TluPngImageStorage* GetPngImageStorage() const { return FSources.PngImageStorage; }
  void SetPngImageStorage(TluPngImageStorage* storage) { FSources.PngImageStorage = storage; }
  int GetPngImageIndex() const { return FPngImageIndex; }
  void SetPngImageIndex(int index) { FPngImageIndex = index; }

#if LUMORA_EDITION_12
  /// It goes before the storage, and its image takes the size of the form.
  TCustomImageCollection* GetImageCollection() const { return FSources.ImageCollection; }
  void SetImageCollection(TCustomImageCollection* images) { FSources.ImageCollection = images; }
  int GetImageCollectionIndex() const { return FImageCollectionIndex; }
  /// A negative index is ignored.
  void SetImageCollectionIndex(int index);
  bool GetImageCollectionProportional() const { return FImageCollectionProportional; }
  void SetImageCollectionProportional(bool keep) { FImageCollectionProportional = keep; }
#endif

  void Loaded() override;

 protected:
  void AfterConstruction() override;
  void Detach() noexcept override;

 private:
  static constexpr int Opaque = 255;

  bool CopyFromCollection();
  bool CopyFromStorage();
  void NewWndProc(TMessage& message, const TWndMethod& oldWindowProc);
  void FormShowing();
  void FormHiding();
  void StopFadeInTimer();
  void Fade(int from, int to);

  TRequiresPackage FRequiresPackage;
  /// Null at design time, and without an owner.
  TWeak<TCustomForm> FForm;
  std::optional<TWindowProcHook> FHook;
  TluImageSources FSources{nullptr};
  TluBitmap FBuffer;
  int FPngImageIndex = -1;
#if LUMORA_EDITION_12
  int FImageCollectionIndex = 0;
  bool FImageCollectionProportional = false;
#endif
  /// The strength for a show without a fade.
  int FAlpha = Opaque;
  bool FOnShowAnimation = false;
  bool FOnHideAnimation = false;
  bool FFormVisible = false;
  bool FFadeInDue = false;
};

}  // namespace lumora
