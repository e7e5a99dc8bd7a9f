#include <algorithm>

#include "engine/lu_bitmap.h"
#include "engine/lu_effect.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "tests/packages/package_caches.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

/// What the effect "Script" does in each frame.
std::function<void(int percent)> Script;

void RunScript(TluMatrixFade matrix, int width, int height, std::uint8_t percent) {
  const auto script = Script;
  if (script) script(percent);
  std::fill_n(matrix.Cells, width * height, percent == 100 ? 255 : 0);
}

void FillWithPattern(TluBitmap& image, TluColor seed) {
  for (TluColor& pixel : image.GetPixels()) pixel = (seed = seed * 69069 + 1) | AlphaMask | 0x100;
}

bool SameColors(const TluBitmap& a, const TluBitmap& b) {
  const auto rgb = [](TluColor color) { return color & ~AlphaMask; };
  return std::ranges::equal(a.GetPixels(), b.GetPixels(), {}, rgb, rgb);
}

class Engine : public TFormFixture {
 protected:
  Engine() {
    RegisterProc(L"Script", pkFade, RunScript);
    Animation->SetEffect(L"Script");
    Resize(12, 9);
  }
  ~Engine() override {
    EXPECT_FALSE(TimerEnabled() || MultiTimer->GetEnabled());
    Script = nullptr;
    RestartPackage();  // Forgets the effects that the test has registered.
  }

  void Resize(int width, int height) {
    for (TluBitmap* const image : {&Source, Dest.get(), &Screen}) image->SetSize(width, height);
    FillWithPattern(Source, 1);
    FillWithPattern(*Dest, 2);
  }
  int Start(int index = -1) {
    return StartMultiAnimation(Screen.GetCanvas(), 0, 0, &Source, Dest.get(), *Animation, index);
  }
  static void PlayOut(int index) {
    while (IsAnimating(index)) DrawMultiAnimation(index);
  }

  TOwned<TluAnimationRec> Animation = CreateOwned<TluAnimationRec>();
  TluBitmap Source;
  std::unique_ptr<TluBitmap> Dest = std::make_unique<TluBitmap>();
  TluBitmap Screen;
};

TEST_F(Engine, EveryEffectEndsOnExactlyTheDestination) {
  const struct {
    int Width, Height, Resolution, TileCount;
  } cases[] = {{1, 1, 1, 1},   {2, 37, 1, 1},  {41, 3, 2, 3}, {7, 7, 10, 20},
               {64, 48, 1, 1}, {53, 70, 3, 2}, {97, 31, 1, 5}};
  Animation->SetTime(70);
  Animation->GetBitmap().SetSize(3, 2);
  Animation->GetBitmap().GetCanvas().SetPixel(1, 1, clBlack);
  ASSERT_EQ(GetEffectList().GetCount(), 62);
  for (const std::wstring& effect : GetEffectList().GetStrings()) {
    for (const auto& [width, height, resolution, tileCount] : cases) {
      for (const TluRotation rotation : {vrNone, vrRotate90, vrRotate180, vrRotate270}) {
        Resize(width, height);
        Screen.Clear(0);
        Animation->SetEffect(effect);
        Animation->SetRotation(rotation);
        Animation->SetResolution(resolution);
        Animation->SetTileCount(tileCount);
        PlayOut(Start());
        ASSERT_TRUE(SameColors(Screen, *Dest))
            << effect << ", " << width << " x " << height << ", rotation " << int{rotation};
      }
    }
  }
}

TEST_F(Engine, FramesFollowTheClockAndAChangeOfTime) {
  std::vector<int> percents;
  Script = [&](int percent) {
    percents.push_back(percent);
    if (percent == 15) Animation->SetTime(150);
  };
  PlayOut(Start());
  EXPECT_THAT(percents, ElementsAre(5, 10, 15, 53, 67, 80, 93, 100));
}

/// A counter that moves only when a test moves it, for the stopwatches to read.
std::int64_t Counter = 0;
std::int64_t ReadCounter() { return Counter; }

TEST_F(Engine, EachTickAlsoAddsItsDrawingTimeToTheClocks) {
  const TScopedValue clock(ReadCounterFunc, &ReadCounter);
  const std::int64_t tenthOfASecond = TluTimer().GetFrequency() / 10;
  std::vector<int> percents;
  Script = [&](int percent) {
    percents.push_back(percent);
    if (percents.size() == 2) Counter += tenthOfASecond;  // The second slot's first frame.
  };
  Animation->SetTime(400);
  const int first = Start();
  const int second = Start();
  MultiObject->DoMultiTimer(nullptr);
  for (const int index : {first, second})
    EXPECT_FLOAT_EQ(MultiAniArray.at(index).CurTime, 0.01F + 20 + 100);
  while (TimerEnabled()) MultiObject->DoMultiTimer(nullptr);
  EXPECT_THAT(percents, ElementsAre(5, 5, 35, 35, 40, 40, 45, 45, 50, 50, 55, 55, 60, 60, 65, 65,
                                    70, 70, 75, 75, 80, 80, 85, 85, 90, 90, 95, 95, 100, 100));
}

TEST_F(Engine, AllSlotsPlayAtOnceAndThenTheTimerStops) {
  int finished = 0;
  Script = [&](int percent) { finished += percent == 100 ? 1 : 0; };
  Animation->SetTime(100);
  const int reserved = ReserveIndex();
  for (int i = 0; i < MaxAni; ++i) EXPECT_NE(Start(), reserved);
  EXPECT_EQ(Start(), -1);
  EXPECT_EQ(ReserveIndex(), -1);
  EXPECT_EQ(Start(reserved), reserved);
  PumpUntil([] { return !MultiTimer->GetEnabled(); });
  EXPECT_EQ(finished, MaxAni + 1);
  ReleaseReserved(reserved);
  EXPECT_EQ(FindIndex(), reserved);
}

TEST_F(Engine, WhatCannotPlayStartsNothing) {
  for (const int index : {-2, MaxAni + 1}) {
    EXPECT_EQ(Start(index), -1);
    StopMultiAnimation(index, true);
    ReleaseReserved(index);
  }
  Animation->SetEffect(L"No such effect");
  EXPECT_FALSE(IsAnimating(Start()));
  Animation->SetEffect(L"Fade");
  Dest = std::make_unique<TluBitmap>();
  EXPECT_EQ(Start(7), 7);
  ExecuteAnimation(Screen.GetCanvas(), 0, 0, &Source, nullptr, *Animation);
}

TEST_F(Engine, SettingsAndSizesMayChangeDuringAPlay) {
  for (const std::wstring_view effect : {{L"SmoothRectIn"}, {L"Corner"}, {L"Push"}, SBitmap}) {
    for (const int side : {1, 90}) {
      Resize(30, 20);
      Animation->Assign(*CreateOwned<TluAnimationRec>());
      Animation->SetEffect(effect);
      Animation->SetResolution(5);
      const int index = Start();
      DrawMultiAnimation(index);
      Animation->SetEffect(effect == SBitmap ? L"Interlace" : SBitmap);
      Animation->SetResolution(1);
      Animation->SetRotation(vrRotate90);
      Animation->SetTileCount(7);
      Dest->SetSize(side, side);
      DrawMultiAnimation(index);
      Source.SetSize(side, side);
      EXPECT_TRUE(IsAnimating(index));
      PlayOut(index);
    }
  }
}

TEST_F(Engine, ASlotStopsWhenSomethingItUsesGoes) {
  const std::function<void()> removals[] = {[&] { Animation.Reset(); }, [&] { Dest.reset(); }};
  for (const bool fromItsOwnFrame : {false, true}) {
    for (const auto& remove : removals) {
      Animation = CreateOwned<TluAnimationRec>();
      Animation->SetEffect(L"Script");
      Dest = std::make_unique<TluBitmap>(12, 9);
      Script = [&](int) { remove(); };
      const int index = Start();
      if (!fromItsOwnFrame) remove();
      DrawMultiAnimation(index);
      EXPECT_FALSE(IsAnimating(index));
    }
  }
}

TEST_F(Engine, AnEffectThatRaisesIsReportedOnceAndStopsOnlyItself) {
  Script = [](int) { throw Exception(L"raised"); };
  const int failing = Start();
  Animation->SetEffect(L"Fade");
  const int sound = Start();
  MultiObject->DoMultiTimer(nullptr);
  EXPECT_FALSE(IsAnimating(failing));
  PumpUntil([&] { return !IsAnimating(sound); });
  EXPECT_THAT(TakeReported(), ElementsAre("raised"));
  EXPECT_TRUE(SameColors(Screen, *Dest));
}

TEST_F(Engine, AFrameMayTickStopOrRestartItsOwnSlot) {
  std::vector<int> percents;
  Script = [&](int percent) {
    percents.push_back(percent);
    if (percents.size() == 1) DrawMultiAnimation(0);  // Only advances the clock.
    if (percents.size() == 2) Start(0);
    if (percents.size() == 4) StopMultiAnimation(0, false);
  };
  PlayOut(Start(0));
  EXPECT_THAT(percents, ElementsAre(5, 15, 5, 10));
}

TEST_F(Engine, ExecuteAnimationWaitsForItsOwnTransitionOnly) {
  const auto execute = [&] {
    ExecuteAnimation(Screen.GetCanvas(), 0, 0, &Source, Dest.get(), *Animation);
  };
  execute();
  EXPECT_TRUE(SameColors(Screen, *Dest));

  Script = [&](int) { Start(0); };  // Each transition gives way to another.
  execute();
  EXPECT_TRUE(IsAnimating(0));
  StopMultiAnimation(0, false);

  Script = [&](int) {
    MultiAniArray[0].CurTime = 0;  // It would never end.
    Application().Terminate(3);
  };
  execute();
  EXPECT_EQ(Application().Run(), 3);
}

TEST_F(Engine, ApplicationsRegisterEffectsOfEachKind) {
  const TluProcSlide showFirstCell = [](TluMatrixSlide matrix, int width, int height,
                                        std::uint8_t) {
    std::fill_n(matrix.Cells, width * height, TluPointSlide{255, 0, 0});
  };
  const TluProcManual paintRed = [](TluBitmap& frame, TluBitmap&, TluAnimationRec&, std::uint8_t) {
    frame.Clear(luRed);
  };
  RegisterProc(L"First - cell", pkSlide, showFirstCell);
  RegisterProc(L"Red", pkManual, paintRed);
  const std::pair<const wchar_t*, TluColor> cases[] = {{L"[ fade ] - SCRIPT", Dest->GetPixel(5, 5)},
                                                       {L"first - cell", Dest->GetPixel(0, 0)},
                                                       {L"[ MANUAL ] - Red", luRed}};
  for (const auto& [effect, expected] : cases) {
    Animation->SetEffect(effect);
    PlayOut(Start());
    EXPECT_EQ(Screen.GetPixel(5, 5), expected) << effect;
  }
  EXPECT_EQ(GetEffectList().IndexOf(L"[ MANUAL ] - Red"), -1);
}

TEST_F(Engine, ANameOrAProcedureIsRegisteredOnlyOnce) {
  const TluProcManual fresh = [](TluBitmap&, TluBitmap&, TluAnimationRec&, std::uint8_t) {};
  EXPECT_THAT(
      [&] { RegisterProc(L"fADE", pkManual, fresh); },
      testing::ThrowsMessage<EProcItemError>("Effect procedute fADE already exists in list"));
  EXPECT_THROW(RegisterProc(L"New", pkFade, RunScript), EProcItemError);
  EXPECT_THROW(RegisterProc(L"New", pkSlide, fresh), EProcItemError);
  EXPECT_EQ(ProcList->GetCount(), 61);
  EXPECT_TRUE(GetEffectListComma().starts_with(
      L"\"[ RANDOM ] - Random selection\",\"[ BITMAP ] - Bitmap Animation\",\"[ FADE ] - SmoothD"));
}

TEST_F(Engine, SettingsAreClampedAndStored) {
  ReadComponent(*Animation,
                "object A: TluAnimationRec Effect = '' Resolution = 11 Rotation = vrRotate270 "
                "TileCount = -5 Time = 0 end");
  EXPECT_THAT(
      WriteComponent(*Animation),
      testing::MatchesRegex("object A: TluAnimationRec\\s+Effect = ''\\s+Resolution = 10\\s+"
                            "Rotation = vrRotate270\\s+Time = 50\\s+end\\s*"));
}

}  // namespace
}  // namespace lumora::test
