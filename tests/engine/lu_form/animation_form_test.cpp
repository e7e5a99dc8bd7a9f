/*
 * Shows and hides a red form above a blue one and checks what TluAnimationForm makes of it on the
 * real screen. MakeSubject builds form, animation and animator and hooks the form's window
 * procedure, so that the animation messages land in the log. Whether an effect or a fade plays
 * depends on the faked composition state, the border, the mask and the Answer given to the form's
 * query. SetVisible switches the form and pumps messages, and its longer overload acts in the
 * middle of an animation. The parameterized tests at the end use that to interrupt animations.
 */
#include <optional>

#include "engine/lu_form.h"
#include "engine/lu_freeze.h"
#include "engine/lu_winapi.h"
#include "host/ui/timer.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

constexpr COLORREF Behind = RGB(0, 0, 255);
constexpr COLORREF Face = RGB(255, 0, 0);
constexpr TRect Place{150, 150, 270, 230};
constexpr int Area = 120 * 80;
constexpr int CutOut = 30 * 20;
/// Outlasts any wait for a frame; whoever has seen enough shortens it.
constexpr int LongTime = 9000;
// Long enough to play, yet short enough that a test soon gets to the end of the animation.
constexpr int ShortTime = 50;

// The answer is a template argument because the replacement has to be a plain function with the
// signature of the system's own.
template <BOOL Enabled>
HRESULT WINAPI Composition(BOOL* enabled) {
  *enabled = Enabled;
  return S_OK;
}

/// A red form with an animator, over the fixture's blue one. Composition starts off.
class AnimationForm : public TFormFixture {
 protected:
  AnimationForm() {
    Form->SetColor(clBlue);
    ShowForm();
    MakeSubject();
  }

  // Gives the test a new form with new components, so settings made on the earlier ones, such as a
  // mask or a handler, are gone. Answer and the composition state stay as they are.
  void MakeSubject(TBorderStyle border = bsNone) {
    Subject = CreateOwned<TForm>();
    Subject->SetBorderStyle(border);
    Subject->SetColor(clRed);
    Subject->SetBoundsRect(Place);
    Animation = Create<TluAnimation>(Subject.Get());
    Animation->SetEffect(L"Fade");
    Animation->SetTime(ShortTime);
    Animation->OnStart = Logs("effect");
    Animator = Create<TluAnimationForm>(Subject.Get());
    Animator->SetShowAnimation(Animation);
    Animator->SetHideAnimation(Animation);
    // The form handles the message first and Note comes after it, so that the Answer written by
    // Note is the result that the sender gets.
    FSpy.emplace(*Subject, [this](TMessage& message, const TWndMethod& next) {
      next(message);
      Note(message);
    });
    // Called by hand, since this form is not read from a resource. The log is emptied afterwards
    // so that it holds only what the test itself sets off.
    Animator->Loaded();
    Log.clear();
  }

  // Replaces the function pointer for the whole program; FComposition puts the earlier one back
  // when the fixture goes.
  static void SetComposition(bool on) {
    winapi::DwmIsCompositionEnabled = on ? Composition<TRUE> : Composition<FALSE>;
  }

  /// Cuts the top-left corner out.
  void SetMask() {
    TPicture mask;
    mask.GetBitmap().SetSize(Place.Width(), Place.Height());
    TCanvas& canvas = mask.GetBitmap().GetCanvas();
    canvas.GetBrush().SetColor(clFuchsia);
    canvas.FillRect({0, 0, 30, 20});
    Animator->SetMaskColor(clFuchsia);
    Animator->SetMask(mask);
  }

  /// Shows or hides the form, and lets all that follows from it happen.
  void SetVisible(bool visible) {
    Subject->SetVisible(visible);
    Pump();
  }

  /// The same, with `action` run once, as soon as `moment` has come.
  void SetVisible(bool visible, const std::function<bool()>& moment,
                  const std::function<void()>& action) {
    // The timer keeps ticking after the action. This is set before the action runs, so a tick that
    // comes while the action handles messages does nothing.
    bool acted = false;
    const TOwned timer = CreateOwned<TTimer>();
    timer->SetInterval(10);
    timer->OnTimer = [&](TObject*) {
      if (acted || !moment()) return;
      acted = true;
      // The rest of the animation need not last long once the moment has come. The animation may
      // be gone by then, hence the test of the weak pointer.
      if (Animation) Animation->SetTime(ShortTime);
      action();
    };
    // Set before the switch, so that the 10 ms timer has plenty of frames in which to catch the
    // moment.
    Animation->SetTime(LongTime);
    SetVisible(visible);
    // Without this a moment that never came would pass unnoticed, together with the expectations
    // inside the action.
    EXPECT_TRUE(acted);
  }

  bool IsLayered() const {
    return (GetWindowLongW(Subject->PeekHandle(), GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  }
  // A form that is not layered counts as fully opaque, 255, so IsMidFade is false for it.
  int GetAlpha() const {
    BYTE alpha = 255;
    if (IsLayered()) GetLayeredWindowAttributes(Subject->PeekHandle(), nullptr, &alpha, nullptr);
    return alpha;
  }
  bool IsMidFade() const { return GetAlpha() > 0 && GetAlpha() < 255; }
  // Red and blue together in one pixel mean a blend of form and background, as each alone has only
  // one of them. The point (60, 50) lies outside the 30 x 20 corner that SetMask cuts out.
  bool IsMidEffect() const {
    const COLORREF middle = CaptureScreen(Place).GetPixel(60, 50);
    return GetRValue(middle) > 0 && GetGValue(middle) == 0 && GetBValue(middle) > 0;
  }

  /// Nothing of an animation is left, and the screen shows the form or what lies behind it.
  void ExpectSettled(bool visible) {
    // The form may have been freed by the test; it then counts as hidden, and only the screen is
    // left to look at.
    EXPECT_FALSE(Subject && (FindFreezeItem(*Subject) || IsLayered()));
    EXPECT_EQ(Subject && IsWindowVisible(Subject->PeekHandle()), visible);
    PumpUntil([&] { return CaptureScreen(Place).GetPixel(60, 50) == (visible ? Face : Behind); });
  }

  TOwned<TForm> Subject;
  // Both belong to the form and may be freed by a test, so they are held weakly and turn empty.
  TWeak<TluAnimation> Animation;
  TWeak<TluAnimationForm> Animator;
  LRESULT Answer = 0;

 private:
  void Note(TMessage& message) {
    switch (message.Msg) {
      case CM_STARTFORMANIMATION: Log.emplace_back("start"); break;
      case CM_FINISHSHOWANIMATION: Log.emplace_back("shown"); break;
      case CM_STOPFORMANIMATION: Log.emplace_back("stop"); break;
      case CM_FINISHHIDEANIMATION: Log.emplace_back("hidden"); break;
      case CM_CANSTARTFORMANIMATION: message.Result = Answer; break;
      default: break;
    }
  }

  // Initialized before the constructor's body runs, so composition is already off when the first
  // form is shown.
  TScopedValue<decltype(winapi::DwmIsCompositionEnabled)> FComposition{
      winapi::DwmIsCompositionEnabled, Composition<FALSE>};
  // Declared after Subject, so at the end of a test the hook is removed before the form that it
  // watches is destroyed.
  std::optional<TWindowProcHook> FSpy;
};

TEST_F(AnimationForm, PlaysTheEffectBetweenDesktopAndFormInTheFormsShape) {
  for (const int cutOut : {0, CutOut}) {
    if (cutOut != 0) SetMask();
    for (const bool visible : {true, false}) {
      SCOPED_TRACE(testing::Message() << "cut out " << cutOut << ", visible " << visible);
      // As the effect starts, the screen must still look as it did before: no red pixel on a show,
      // and on a hide the whole form, 9600 pixels or 9000 with the corner cut out.
      Animation->OnStart = [&](TObject*) {
        EXPECT_EQ(CaptureScreen(Place).Count(Face), visible ? 0 : Area - cutOut);
      };
      // The cover has the form's shape. Halfway through, pure blue is left only in the cut-out
      // corner, because elsewhere the cover shows a mixture.
      const auto expectShapedCover = [&] {
        const HWND cover = FindFreezeItem(*Subject)->GetFreezeWindow()->GetHandle();
        const TRegionHandle shape(CreateRectRgn(0, 0, 0, 0));
        EXPECT_EQ(GetWindowRgn(cover, shape.Get()), cutOut != 0 ? COMPLEXREGION : SIMPLEREGION);
        EXPECT_EQ(CaptureScreen(Place).Count(Behind), cutOut);
      };
      SetVisible(
          visible, [&] { return IsMidEffect(); }, expectShapedCover);
      ExpectSettled(visible);
      EXPECT_EQ(CaptureScreen(Place).Count(Behind), visible ? cutOut : Area);
    }
  }
}

TEST_F(AnimationForm, CoversOnlyWhatLiesOnTheDesktop) {
  // Half the form's width, 60 pixels, lies left of the whole desktop, so only the right half can
  // be seen and needs a cover.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN) - Place.Width() / 2;
  Subject->SetBounds(left, Place.Top, Place.Width(), Place.Height());
  const TRect seen{left + Place.Width() / 2, Place.Top, left + Place.Width(), Place.Bottom};
  // Stays empty if the effect never starts, and the comparison below then fails.
  std::optional<TRect> covered;
  Animation->OnStart = [&](TObject*) {
    RECT bounds{};
    GetWindowRect(FindFreezeItem(*Subject)->GetFreezeWindow()->GetHandle(), &bounds);
    covered = FromSystem(bounds);
    EXPECT_EQ(CaptureScreen(seen).Count(Face), 0);
  };
  SetVisible(true);
  EXPECT_EQ(covered, seen);
  // The form shows again once Wine has heard from the X server that the cover has gone, which may
  // be after the pump.
  PumpUntil([&] { return CaptureScreen(seen).Count(Face) == Area / 2; });
}

TEST_F(AnimationForm, HoldsTheLastFrameOfAShowExactlyUntilTheCoverGoes) {
  std::optional<TWindowProcHook> watch;
  std::optional<int> lastFrame;  // The face's pixels on the screen as the cover goes.
  Animation->OnStart = [&](TObject*) {
    const auto note = [&](TMessage& message, const TWndMethod& next) {
      // Looked at before the message is passed on, when the cover is still on the screen. Only the
      // first hiding counts.
      const bool hides = message.Msg == WM_WINDOWPOSCHANGING &&
                         (message.GetData<WINDOWPOS>().flags & SWP_HIDEWINDOW) != 0;
      if (hides && !lastFrame) lastFrame = PeekScreen(Place).Count(Face);
      next(message);
    };
    watch.emplace(*FindFreezeItem(*Subject)->GetFreezeWindow(), note);
  };
  SetVisible(true);
  // The last frame has to be the finished form, all 9600 pixels in red, or the screen would jump
  // as the cover goes.
  EXPECT_EQ(lastFrame, Area);
}

// The cover begins where the desktop does, inside the form, and takes the shape of the part of the
// form that it covers.
TEST_F(AnimationForm, ShapesTheCoverOfAFormPartlyOffTheDesktopAsTheFormIsThere) {
  const TPoint desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)};
  // The blue form is moved over the desktop's corner too, so that it lies behind the part of the
  // red one that can be seen.
  Form->SetBounds(desktop.X - 50, desktop.Y - 50, Form->GetWidth(), Form->GetHeight());
  // The points tell a shifted shape from an unshifted one. With 10 columns off the desktop, the
  // form's point (35, 10) is (25, 10) on the cover; it is inside only if the 30-pixel-wide corner
  // has become 20 wide there.
  const struct {
    TPoint OffDesktop;
    TPoint Inside;  // Points of the form, on the desktop, within and without its shape.
    TPoint Outside;
  } placements[] = {{{10, 0}, {35, 10}, {20, 10}}, {{0, 10}, {10, 25}, {10, 15}}};
  const struct {
    const char* Name;
    std::function<void()> Give;
  } shapes[] = {
      {"mask", [&] { SetMask(); }},
      {"window region of its own",
       [&] {
         TRegionHandle shape(CreateRectRgn(0, 0, Place.Width(), Place.Height()));
         const TRegionHandle corner(CreateRectRgn(0, 0, 30, 20));
         CombineRgn(shape.Get(), shape.Get(), corner.Get(), RGN_DIFF);
         ASSERT_NE(SetWindowRgn(Subject->GetHandle(), shape.Get(), TRUE), 0);
         shape.Release();  // The window owns it now.
       }},
  };
  for (const auto& [off, inside, outside] : placements) {
    const TRect bounds =
        Bounds(desktop.X - off.X, desktop.Y - off.Y, Place.Width(), Place.Height());
    const TRect seen{desktop.X, desktop.Y, bounds.Right, bounds.Bottom};
    // In the cover's coordinates, and in those of what the screen shows of the form.
    const auto onCover = [&](TPoint point) { return TPoint{point.X - off.X, point.Y - off.Y}; };
    const auto middle = [&] {
      const TPoint point = onCover({60, 50});
      return CaptureScreen(seen).GetPixel(point.X, point.Y);
    };
    for (const auto& shape : shapes) {
      // A fresh form for each shape, or the mask of the round before would still be at work beside
      // the window region.
      MakeSubject();
      Subject->SetBoundsRect(bounds);
      shape.Give();
      for (const bool visible : {true, false}) {
        SCOPED_TRACE(testing::Message() << "off by " << off.X << ", " << off.Y << "; " << shape.Name
                                        << "; visible " << visible);
        const auto midEffect = [&] {
          const COLORREF pixel = middle();
          return GetRValue(pixel) > 0 && GetGValue(pixel) == 0 && GetBValue(pixel) > 0;
        };
        SetVisible(visible, midEffect, [&] {
          ASSERT_EQ(Subject->GetBoundsRect(), bounds);
          const HWND cover = FindFreezeItem(*Subject)->GetFreezeWindow()->GetHandle();
          const TRegionHandle region(CreateRectRgn(0, 0, 0, 0));
          ASSERT_EQ(GetWindowRgn(cover, region.Get()), COMPLEXREGION);
          EXPECT_TRUE(PtInRegion(region.Get(), onCover(inside).X, onCover(inside).Y));
          EXPECT_FALSE(PtInRegion(region.Get(), onCover(outside).X, onCover(outside).Y));
          // Neither a strip of the form nor one of what lies behind it shows through the cover.
          const TScreenshot screen = CaptureScreen(seen);
          EXPECT_EQ(screen.Count(Face), 0);
          // The part of the corner that is on the desktop: 20 x 20 = 400 pixels for the first
          // placement, 30 x 10 = 300 for the second.
          EXPECT_EQ(screen.Count(Behind), (30 - off.X) * (20 - off.Y));
        });
        // ExpectSettled looks at Place, where this form is not, so the end state is checked here
        // at the form's own position.
        PumpUntil([&] { return middle() == (visible ? Face : Behind); });
        EXPECT_FALSE(FindFreezeItem(*Subject));
      }
    }
  }
}

TEST_F(AnimationForm, ChoosesEffectOrFadeAndSendsItsMessagesInOrder) {
  using TLog = std::vector<std::string>;
  // The first four entries come from the show and the last two from the hide. A fade starts no
  // effect and sends no stop, so it leaves only start and shown, or hidden.
  const TLog effects{"start", "shown", "effect", "stop", "effect", "hidden"};
  const TLog effectThenFade{"start", "shown", "effect", "stop", "hidden"};
  const TLog fades{"start", "shown", "hidden"};
  // Without composition both switches play the effect. With it the hide fades, and the show plays
  // the effect only for a borderless form, a form that answers LU_CANANIMATION or a masked one. An
  // answer of 0 counts like LU_STOPANIMATION.
  const struct {
    bool Composed;
    TBorderStyle Border;
    LRESULT Answer;
    bool Masked;
    const TLog& Expected;
  } cases[] = {
      {false, bsSingle, LU_STOPANIMATION, false, effects},
      {true, bsNone, LU_STOPANIMATION, false, effectThenFade},
      {true, bsSingle, LU_CANANIMATION, false, effectThenFade},
      {true, bsSingle, LU_STOPANIMATION, true, effectThenFade},
      {true, bsSingle, LU_STOPANIMATION, false, fades},
      {true, bsSingle, 0, false, fades},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(&one - cases);
    SetComposition(one.Composed);
    MakeSubject(one.Border);
    // Set on each round because MakeSubject leaves the answer of the round before in place.
    Answer = one.Answer;
    if (one.Masked) SetMask();
    for (const bool visible : {true, false}) {
      SetVisible(visible);
      ExpectSettled(visible);
    }
    EXPECT_EQ(Log, one.Expected);
  }
}

// A fade plays inside Show, which handles messages meanwhile. The effect plays when the application
// next handles its messages.
TEST_F(AnimationForm, ShowReturnsAfterAFadeAndBeforeAnEffect) {
  using TLog = std::vector<std::string>;
  SetComposition(true);
  for (const bool effect : {false, true}) {
    SCOPED_TRACE(effect ? "effect" : "fade");
    MakeSubject(bsSingle);
    Answer = effect ? LU_CANANIMATION : LU_STOPANIMATION;
    // Called without the pump that SetVisible adds, so that the checks below see the state just as
    // Show returns.
    Subject->Show();
    EXPECT_TRUE(IsWindowVisible(Subject->PeekHandle()));
    EXPECT_FALSE(IsLayered());
    // An effect still has its cover over the form at this point, while a fade has already finished
    // and left nothing.
    EXPECT_EQ(Animation->IsControlFrozen(), effect);
    EXPECT_EQ(TakeLog(), effect ? TLog({"start"}) : TLog({"start", "shown"}));
    Pump();
    ExpectSettled(true);
    EXPECT_EQ(TakeLog(), effect ? TLog({"shown", "effect", "stop"}) : TLog());
  }
}

TEST_F(AnimationForm, FadesEachTimeAndGivesALayeredFormItsAlphaBack) {
  SetComposition(true);
  MakeSubject(bsSingle);
  // An alpha of 200 also lies between 0 and 255, so the form at rest would pass for one in
  // mid-fade if that value were not ruled out.
  const auto midFade = [&] { return IsMidFade() && GetAlpha() != 200; };
  SetVisible(true, midFade, [&] { EXPECT_TRUE(IsWindowVisible(Subject->GetHandle())); });
  ExpectSettled(true);

  const HWND window = Subject->GetHandle();
  // The form is now layered in its own right, so the fades that follow must leave the style in
  // place and end on 200 rather than 255.
  SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, 0, 200, LWA_ALPHA);
  for (const bool visible : {false, true}) {
    SetVisible(visible, midFade, [&] { EXPECT_TRUE(IsWindowVisible(window)); });
    EXPECT_EQ(GetAlpha(), 200);
  }
}

TEST_F(AnimationForm, SkipsAFadeThatTheSystemCannotDo) {
  SetComposition(true);
  MakeSubject(bsSingle);
  // With the function pointer empty the form can only be shown and hidden at once, and it must
  // still end in the right state.
  const TScopedValue missing(winapi::SetLayeredWindowAttributes, nullptr);
  for (const bool visible : {true, false}) {
    SetVisible(visible);
    ExpectSettled(visible);
  }
}

TEST_F(AnimationForm, ExecOnceAnimatesOnlyTheFirstShowAndHideAfterLoading) {
  Animator->SetShowAnimationExecOnce(true);
  Animator->SetHideAnimationExecOnce(true);
  for (int load = 0; load < 2; ++load) {
    // Four switches, of which only the first show and the first hide may leave entries in the log.
    for (const bool visible : {true, false, true, false}) SetVisible(visible);
    EXPECT_THAT(TakeLog(), ElementsAre("start", "shown", "effect", "stop", "effect", "hidden"));
    // Loading again makes both animations due once more, so the second round gives the same log.
    Animator->Loaded();
  }
}

TEST_F(AnimationForm, AFormShownMinimizedStillGetsItsShape) {
  SetMask();
  Subject->SetWindowState(wsMinimized);
  SetVisible(true);
  Subject->SetWindowState(wsNormal);
  Pump();
  const TRegionHandle shape(CreateRectRgn(0, 0, 0, 0));
  ASSERT_EQ(GetWindowRgn(Subject->PeekHandle(), shape.Get()), COMPLEXREGION);
  // The corner covers columns 0 to 29 and rows 0 to 19, so this is its last pixel; the next check
  // takes the last one of the form.
  EXPECT_FALSE(PtInRegion(shape.Get(), 29, 19));
  EXPECT_TRUE(PtInRegion(shape.Get(), Place.Width() - 1, Place.Height() - 1));
}

TEST_F(AnimationForm, SizesOnlyAFormToItsMask) {
  Subject->SetBounds(0, 0, 300, 300);
  SetMask();
  EXPECT_EQ(Subject->GetBoundsRect().Size(), Place.Size());
  EXPECT_EQ(FindAnimationForm(*Subject), Animator);
  EXPECT_EQ(FindAnimationForm(*Form), nullptr);

  // Its owner is an animation and not a form. Taking a mask and being loaded must do no harm
  // there, and it has nothing to animate.
  auto* const stray = Create<TluAnimationForm>(Animation);
  stray->SetMask(Animator->GetMask());
  stray->Loaded();
  EXPECT_FALSE(stray->CanAnimate());
}

TEST_F(AnimationForm, LeavesNothingBehindAndDoesNotAnimateADyingForm) {
  // Goes through a whole life of a form, including a show taken back before its effect has played,
  // and destroys the form while it is visible. The empty log proves that its end starts no
  // animation.
  const auto live = [&] {
    MakeSubject();
    SetMask();
    for (const bool visible : {true, false}) SetVisible(visible);
    Subject->Show();
    SetVisible(false);  // Before the show has played.
    SetVisible(true);
    Log.clear();
    Subject.Reset();
    Pump();
    EXPECT_THAT(Log, testing::IsEmpty());
    return std::pair(CountGdiObjects(), CountWindows());
  };
  // The first life sets the measure, since things made once and then kept are already counted by
  // its end. A second life must add no GDI object and no window.
  const auto first = live();
  EXPECT_EQ(live(), first);
}

TEST_F(AnimationForm, AnExceptionFromTheEffectIsReportedAndLeavesNoCover) {
  // Thrown from within the animation, after the cover has been made. The error must be reported
  // once for each switch, and the form must still end up shown or hidden as asked.
  Animation->OnStart = [](TObject*) { throw Exception(L"no"); };
  for (const bool visible : {true, false}) {
    SetVisible(visible);
    EXPECT_THAT(TakeReported(), ElementsAre("no"));
    ExpectSettled(visible);
  }
}

// The points at which an animation is interrupted: in the middle of an effect or a fade, or, for
// HideCapture, while a hide still waits for the desktop, before its effect runs.
enum class TMoment { ShowEffect, HideEffect, HideCapture, FadeIn, FadeOut };

class InterruptedForm : public AnimationForm, public testing::WithParamInterface<TMoment> {
 protected:
  static bool IsShow() {
    return GetParam() == TMoment::ShowEffect || GetParam() == TMoment::FadeIn;
  }

  // Brings a new form to the moment under test and runs the action there. Composition with a
  // border leads to fades, no composition to effects. For a hide the form is first shown to the
  // end.
  void Interrupt(const std::function<void()>& action) {
    const bool fade = GetParam() == TMoment::FadeIn || GetParam() == TMoment::FadeOut;
    SetComposition(fade);
    MakeSubject(fade ? bsSingle : bsNone);
    if (!IsShow()) SetVisible(true);
    if (GetParam() != TMoment::HideCapture) {
      const auto midway = [&] { return fade ? IsMidFade() : Animation->GetState() == asExecuting; };
      return SetVisible(IsShow(), midway, action);
    }
    // The wait for the desktop is the first to handle messages.
    const TWindowProcHook hook(*Form, [&](TMessage& message, const TWndMethod& next) {
      // The action runs inside the message handling of the hide itself, called from the window
      // procedure of the form behind.
      message.Msg == WM_APP ? action() : next(message);
    });
    // Posted before the hide begins, so that it is already waiting in the queue when the hide
    // first handles messages.
    PostMessageW(Form->GetHandle(), WM_APP, 0, 0);
    SetVisible(false);
  }
};

TEST_P(InterruptedForm, EndsAsItWasLastToldWithNothingLeftOver) {
  // The state that the interrupted switch was heading for. Unless the action frees the form or
  // reverses the switch, the form has to end there, even without its animator or animation.
  const bool goal = IsShow();
  const struct {
    const char* Name;
    std::function<void()> Action;
    bool Visible;
  } cases[] = {
      {"form freed", [&] { Subject.Reset(); }, false},
      {"component freed", [&] { Animator->Free(); }, goal},
      {"animation freed", [&] { Animation->Free(); }, goal},
      {"window made anew", [&] { Subject->SetBorderStyle(bsDialog); }, goal},
      {"application closed", [] { Application().Terminate(); }, goal},
      {"reversed", [&] { Subject->SetVisible(!goal); }, !goal},
      {"reversed twice", [&] { Subject->SetVisible(!goal), Subject->SetVisible(goal); }, goal},
      {"component freed, reversed", [&] { Animator->Free(), Subject->SetVisible(!goal); }, !goal},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.Name);
    Interrupt(one.Action);
    if (Application().GetTerminated()) Application().Run();  // Takes the request back.
    // Also checks that no cover and no layered style is left, whatever the action took away.
    ExpectSettled(one.Visible);
  }
}

// Each of the five moments goes through all eight actions, which makes 40 interruptions.
INSTANTIATE_TEST_SUITE_P(, InterruptedForm,
                         testing::Values(TMoment::ShowEffect, TMoment::HideEffect,
                                         TMoment::HideCapture, TMoment::FadeIn, TMoment::FadeOut));

}  // namespace
}  // namespace lumora::test
