#pragma once

// The effects, by name.

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/api.h"
#include "engine/pixels/matrix.h"
#include "host/core/exceptions.h"
#include "host/core/list.h"
#include "host/core/strings.h"

namespace lumora {

class TluAnimationRec;
class TluBitmap;

/// Two values of Effect that name no registered effect: any of them, and the animation's mask.
inline constexpr std::wstring_view SRandomSelection = L"[ RANDOM ] - Random selection";
inline constexpr std::wstring_view SBitmap = L"[ BITMAP ] - Bitmap Animation";
/// An effect's display name is the prefix of its kind and then its name.
inline constexpr std::wstring_view SFade = L"[ FADE ] - ";
inline constexpr std::wstring_view SSlide = L"[ SLIDE ] - ";
inline constexpr std::wstring_view SManual = L"[ MANUAL ] - ";

/// Draws the frame itself into `sourceImage`, which holds a copy of the old picture.
using TluProcManual = void (*)(TluBitmap& sourceImage, TluBitmap& destImage,
                               TluAnimationRec& animation, std::uint8_t percent);

enum TluProcKind { pkFade, pkSlide, pkManual };
/// An effect's procedure; the alternatives are in the order of TluProcKind.
using TluProc = std::variant<TluProcFade, TluProcSlide, TluProcManual>;

/// An effect cannot be registered.
LU_EXCEPTION(EProcItemError, Exception);

/// One registered effect.
class LU_API TluProcItem : public TObject {
 public:
  TluProcItem(std::wstring name, TluProc proc) : FProc(proc), FName(std::move(name)) {}

  TluProcKind GetKind() const { return static_cast<TluProcKind>(FProc.index()); }
  const TluProc& GetProc() const { return FProc; }
  /// Sets the kind too.
  void SetProc(TluProc proc) { FProc = proc; }
  bool HasProc() const;
  /// The display name.
  const std::wstring& GetName() const { return FName; }
  void SetName(std::wstring_view name) { FName = name; }

 private:
  TluProc FProc;
  std::wstring FName;
};

/// Owns effects, in the order of their registration.
class LU_API TluProcList : public TList<TluProcItem> {
 public:
  ~TluProcList() override;

  /// The effect with that display name or else that bare name, in any case; null for none.
  TluProcItem* GetProcs(std::wstring_view name) const;
  void Clear() override;
};

/// All effects. It exists from the first registration until the package is finalized.
LU_API extern std::unique_ptr<TluProcList> ProcList;
/// What GetEffectList gives.
LU_API extern std::unique_ptr<TStringList> EffectList;

/// Adds an effect. Raises EProcItemError when the name, in any case, or the procedure is
/// registered already, or when the procedure is not of that kind.
LU_API void RegisterProc(std::wstring_view name, TluProcKind kind, TluProc proc);

/// Fills EffectList anew with every value of Effect that is known now.
LU_API void BuildEffectList();
/// The two special names and the display names of the built-in effects.
LU_API TStringList& GetEffectList();
LU_API std::wstring GetEffectListComma();

}  // namespace lumora
