#pragma once

#include <string>
#include <string_view>

#include "engine/api.h"
#include "engine/pixels/matrix.h"
#include "engine/unit.h"
#include "host/core/component.h"
#include "host/core/ordinal_type.h"
#include "host/graphics/bitmap.h"

namespace lumora {

LU_API TOrdinalType OrdinalType(TluRotation);

/// The settings of a transition. One that is playing follows a change of Time at once, and a
/// manual effect whatever it reads itself; the rest counts from the next start.
class LU_API TluAnimationRec : public TComponent {
  LU_CLASS
 public:
  TluAnimationRec();

  /// Copies the settings of another TluAnimationRec.
  void Assign(const TPersistent& source) override;

  /// The name of a registered effect, with or without its prefix; or SRandomSelection or SBitmap.
  const std::wstring& GetEffect() const { return FEffect; }
  void SetEffect(std::wstring_view effect) { FEffect = effect; }
  /// The duration in milliseconds, kept between 50 and 9000.
  int GetTime() const { return FTime; }
  void SetTime(int time);
  /// The side of a matrix cell in pixels, kept between 1 and 10.
  int GetResolution() const { return FResolution; }
  void SetResolution(int resolution);
  /// The effect plays in TileCount x TileCount tiles at once; kept between 1 and 20.
  int GetTileCount() const { return FTileCount; }
  void SetTileCount(int tileCount);
  TluRotation GetRotation() const { return FRotation; }
  void SetRotation(TluRotation rotation) { FRotation = rotation; }
  /// The mask of the SBitmap effect: the bluer a pixel, the earlier the new picture shows there.
  TBitmap& GetBitmap() { return FBitmap; }
  const TBitmap& GetBitmap() const { return FBitmap; }
  void SetBitmap(const TBitmap& bitmap) { FBitmap.Assign(bitmap); }
  /// Free for the application; it does not switch the transition off.
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool enabled) { FEnabled = enabled; }

 private:
  static constexpr int DefaultTime = 400;

  bool FEnabled = false;
  TRequiresPackage FRequiresPackage;
  int FTime = DefaultTime;
  int FResolution = 1;
  int FTileCount = 1;
  std::wstring FEffect;
  TluRotation FRotation = vrNone;
  TBitmap FBitmap;
};

}  // namespace lumora
