/*
 * Describes the settings of a transition to the class system and keeps the numeric ones in range.
 * The setters clamp instead of failing, so code that reads the settings can rely on the limits.
 */
#include "engine/lu_effect/animation_rec.h"

#include <algorithm>

#include "engine/lu_effect/registry.h"
#include "host/core/class_info.h"

namespace lumora {

TOrdinalType OrdinalType(TluRotation) {
  return TOrdinalType::Enumeration(L"TluRotation", L"vrNone, vrRotate90, vrRotate180, vrRotate270");
}

const TClassInfo& TluAnimationRec::Class() {
  using Self = TluAnimationRec;
  // Built once, at the first call. The defaults given here repeat the members' initial values and
  // must change together with them. An empty Effect is stored too, since a new object starts with
  // SRandomSelection instead.
  static const auto info = DescribeClass<Self, TComponent>(
      L"TluAnimationRec",
      {
          SubObject(L"Bitmap", &Self::GetBitmap),
          Property(L"Effect", &Self::FEffect).StoredEvenIfEmpty(),
          Property(L"Enabled", &Self::FEnabled).Default(false),
          Property(L"Resolution", &Self::GetResolution, &Self::SetResolution).Default(1),
          Property(L"Rotation", &Self::FRotation).Default(vrNone),
          Property(L"TileCount", &Self::GetTileCount, &Self::SetTileCount).Default(1),
          Property(L"Time", &Self::GetTime, &Self::SetTime).Default(DefaultTime),
      });
  return info;
}

TluAnimationRec::TluAnimationRec() : FEffect(SRandomSelection) {}

void TluAnimationRec::Assign(const TPersistent& source) {
  const auto* const other = dynamic_cast<const TluAnimationRec*>(&source);
  // A source of another class is left to the base class.
  if (!other) return TComponent::Assign(source);
  FBitmap.Assign(other->FBitmap);
  FEnabled = other->FEnabled;
  // The numbers need no clamping here, as the other object's setters did it.
  FTime = other->FTime;
  FResolution = other->FResolution;
  FTileCount = other->FTileCount;
  FEffect = other->FEffect;
  FRotation = other->FRotation;
}

void TluAnimationRec::SetTime(int time) { FTime = std::clamp(time, 50, 9000); }

void TluAnimationRec::SetResolution(int resolution) { FResolution = std::clamp(resolution, 1, 10); }

void TluAnimationRec::SetTileCount(int tileCount) { FTileCount = std::clamp(tileCount, 1, 20); }

}  // namespace lumora
