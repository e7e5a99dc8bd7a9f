/*
 * Plays transitions on real windows and judges them by pixels captured from the screen. The cycle
 * is to freeze a control under a cover with its old look, change it, execute the animation and
 * restore; AnimateChange does all of it in one call, and some tests make the steps themselves.
 * Midway hands an action to a frame of the next transition, which is how a test looks at or
 * disturbs a running play. After most disturbances ExpectNothingLeft checks the clean-up, and the
 * control must show its latest look.
 */
#include "engine/lu_ani.h"
#include "engine/lu_bitmap.h"
#include "engine/lu_freeze.h"
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/text.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/panel.h"
#include "host/ui/standard/scroll_box.h"
#include "tests/engine/transition_fixture.h"
#include "tests/host/ui/probes.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

class LiveTransition : public TTransitionFixture {
 protected:
  LiveTransition() { Build(); }

  // Kept apart from the constructor, so that a test which destroys these objects can build them
  // again after Renew.
  void Build() {
    Panel = Add<TWindowProbe>({20, 30, 220, 130});
    Panel->SetColor(clRed);
    ShowForm();
  }
  // The result tells whether the panel still exists after the change, not whether anything was
  // played.
  bool ChangeTo(TColor color) {
    return AnimateChange(*Panel, Animation, [&] { Panel->SetColor(color); });
  }
  // The point is (180, 90) inside the panel, near its lower right corner and clear of the edit
  // that one test puts at the upper left.
  TColor Shown() { return static_cast<TColor>(CaptureClient(*Form).GetPixel(200, 120)); }

  // Weak, because some tests free the panel and then ask whether it is gone.
  TWeak<TWindowProbe> Panel;
};

TEST_F(LiveTransition, TheScreenShowsTheOldLookThenNeitherThenTheNew) {
  auto* const edit = Add<TEdit>({10, 10, 150, 32}, Panel);
  Pump();
  const TScreenshot before = CaptureClient(*Form);
  Animation->OnStart = Logs("start");
  Animation->OnFinish = Logs("finish");

  // The rectangle reaches beyond the panel on all sides, and the rest of the form must still look
  // as before.
  Animation->FreezeControl(Panel, {-5, -5, 999, 999});
  Panel->SetColor(clBlue);
  edit->SetText(L"Changed");
  Pump();
  EXPECT_TRUE(SameImage(CaptureClient(*Form), before));

  Midway([&] {
    EXPECT_THAT(Shown(), testing::Not(testing::AnyOf(clRed, clBlue)));
    EXPECT_EQ(Animation->GetState(), asExecuting);
  });
  Animation->Execute();
  // The last frame must equal the real control that Restore uncovers, or the end of the transition
  // would show as a jump.
  const TScreenshot lastFrame = CaptureClient(*Form);
  Animation->SetForceControlUpdate(true);
  Animation->Restore();
  EXPECT_EQ(Shown(), clBlue);
  EXPECT_TRUE(SameImage(CaptureClient(*Form), lastFrame));
  EXPECT_THAT(Log, ElementsAre("start", "finish"));
  EXPECT_FALSE(Animation->GetSourceImage() || Animation->GetDestImage());
}

// The first frame of a transition would run the action that Midway was given.
TEST_F(LiveTransition, AnEffectThatIsNotRegisteredShowsTheChangeAtOnce) {
  bool played = false;
  Midway([&] { played = true; });
  Animation->OnStart = Logs("start");
  Animation->OnFinish = Logs("finish");
  Animation->SetEffect(L"NoSuchEffect");
  EXPECT_TRUE(ChangeTo(clBlue));
  EXPECT_FALSE(played);
  EXPECT_EQ(Shown(), clBlue);
  EXPECT_THAT(TakeLog(), ElementsAre("start", "finish"));

  Animation->SetEffect(L"Fade");
  ChangeTo(clLime);
  // The action was still waiting from the first change, which shows that no frame was played then.
  EXPECT_TRUE(played);
}

TEST_F(LiveTransition, AControlWithoutAWindowIsFrozenThroughItsParent) {
  auto* const graphic = Add<TGraphicProbe>({170, 80, 190, 95}, Panel);
  Pump();
  Animation->FreezeControlClient(graphic, {0, 0, 99, 99});
  Panel->SetColor(clBlue);
  // The cover has just the size of the graphic control, 20 by 15, though the rectangle asked for
  // was larger. The rest of the panel is already blue.
  EXPECT_EQ(CaptureClient(*Panel).Count(clRed), 20 * 15);
  EXPECT_EQ(Shown(), clRed);
  Animation->Restore();
  EXPECT_EQ(Shown(), clBlue);
}

TEST_F(LiveTransition, OnlyWhatLiesOnTheDesktopIsFrozen) {
  // The desktop spans all monitors and may begin at negative coordinates, so its edges are asked
  // for rather than taken as 0.
  const TRect desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                      GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  Form->SetBounds(desktop.Left - 100, desktop.Top + 20, desktop.Width() + 400, 300);
  Pump();
  Animation->FreezeControl(Form.Get(), {0, 0, Form->GetWidth(), Form->GetHeight()});
  ASSERT_TRUE(Animation->GetSourceImage());
  ASSERT_LT(Form->GetLeft(), desktop.Left);  // The system may keep it narrower than asked.
  // The part left of the desktop is cut off: a form 1000 wide that starts 100 outside gives an
  // image 900 wide.
  EXPECT_EQ(Animation->GetSourceImage()->GetWidth(), Form->GetBoundsRect().Right - desktop.Left);
  EXPECT_EQ(Animation->GetSourceImage()->GetHeight(), Form->GetHeight());
  Animation->Restore();

  // Wholly off the desktop, nothing shows, and the change is made all the same.
  Form->SetBounds(desktop.Right + 50, desktop.Top + 20, 400, 300);
  Pump();
  EXPECT_TRUE(ChangeTo(clBlue));
  EXPECT_EQ(Panel->GetColor(), clBlue);
  ExpectNothingLeft();
}

TEST_F(LiveTransition, TheCoverOfAFormFollowsItAndLeavesItActive) {
  Animation->FreezeControlClient(Form.Get(), Form->GetClientRect());
  Panel->SetColor(clBlue);
  Form->SetLeft(300);
  // The click lands on the cover, which must neither take the activation nor let the new look
  // through.
  Click(CenterOf(*Panel));
  EXPECT_EQ(Shown(), clRed);
  EXPECT_EQ(GetActiveWindow(), Form->GetHandle());
  Form->Hide();
  EXPECT_FALSE(FindFreezeItem(*Form)->GetFreezeWindow()->GetShowing());
  Animation->Restore();
}

TEST_F(LiveTransition, TheLastOfNestedChangesShows) {
  // In each of these moments, the green change is the last one asked for, so green must remain.
  const auto nested = [&] { ChangeTo(clLime); };
  const std::function<void()> moments[] = {
      [&] { Later(nested); },  // Already waiting when the first change is made.
      [&] { Animation->OnStart = Once(nested); },
      [&] { Animation->OnFinish = Once(nested); },
      [&] {
        Midway([&] {
          // Three deep: a frame of the blue change starts the yellow one, and a frame of that
          // starts the green one.
          Midway(nested);
          ChangeTo(clYellow);
        });
      },
  };
  for (const auto& prepare : moments) {
    Panel->SetColor(clRed);
    prepare();
    EXPECT_TRUE(ChangeTo(clBlue));
    // A queued change may still be waiting when the outer call returns.
    PumpUntil([&] { return Panel->GetColor() == clLime; });
    EXPECT_EQ(Shown(), clLime);
    ExpectNothingLeft();
  }
}

TEST_F(LiveTransition, AnythingMayGoDuringTheFreezeOrThePlay) {
  const std::function<void()> removals[] = {
      [&] { Panel->Free(); },
      [&] { Form->Free(); },
      [&] { Animation->Free(); },
      [&] { List->Free(); },
      [&] { Panel->SetParent(nullptr); },
      [&] { Application().Terminate(); },
  };
  const int windows = CountWindows();
  for (const bool duringPlay : {false, true}) {
    for (const auto& remove : removals) {
      // The removal happens either in a frame of the play or within the change itself, when the
      // old look is frozen.
      if (duringPlay) Midway(remove);
      const bool alive = AnimateChange(*Panel, Animation, [&] {
        Panel->SetColor(clBlue);
        if (!duringPlay) remove();
      });
      // Taking the panel off its parent leaves it alive, while freeing it or its form does not. A
      // caller needs this answer before it touches the control again.
      EXPECT_EQ(alive, Panel != nullptr);
      ExpectNothingLeft();
      if (Application().GetTerminated()) Application().Run();
      if (Form) {
        EXPECT_EQ(CaptureClient(*Form).Count(clRed), 0);
      }
      Renew();
      Build();
      // Compared with the count from before the loops, so a cover left by any round would show.
      EXPECT_EQ(CountWindows(), windows);
    }
  }
}

// A change after which the control is off the screen plays nothing and leaves no cover, whichever
// of its windows or ancestors the change took away. The cover stays over a control that is still
// in its place, also when its window or its form's window is made anew.
TEST_F(LiveTransition, AChangePlaysOnlyIfTheControlIsStillInItsPlace) {
  TWinControl* const elsewhere = Add<TPanel>({20, 150, 170, 290});
  const TOwned hidden = CreateOwned<TForm>();
  // Gives the form a window without showing it, so that a control can move to a parent that is
  // there but not visible.
  hidden->HandleNeeded();
  struct TNest {
    TPanel* Grandparent;
    TPanel* Parent;
    TScrollBox* Box;
  };
  const struct {
    const char* Name;
    std::function<void(const TNest&)> Upset;
    bool Covered;  // The old look stays on the screen until the change is over.
    bool Plays;    // Once, with neither look midway; else it does not start.
  } cases[] = {
      {"control's window made anew", [](auto& at) { at.Box->SetBorderStyle(bsNone); }, true, true},
      {"form's window made anew", [&](auto&) { Form->SetBorderStyle(bsSingle); }, true, true},
      {"control hidden", [](auto& at) { at.Box->Hide(); }, true, false},
      {"control moved to another parent", [&](auto& at) { at.Box->SetParent(elsewhere); }, false,
       false},
      {"control off its parent", [](auto& at) { at.Box->SetParent(nullptr); }, false, false},
      {"parent off its parent", [](auto& at) { at.Parent->SetParent(nullptr); }, false, false},
      {"grandparent off its parent", [](auto& at) { at.Grandparent->SetParent(nullptr); }, false,
       false},
      {"parent into a hidden form", [&](auto& at) { at.Parent->SetParent(hidden.Get()); }, false,
       false},
      {"parent freed", [](auto& at) { at.Parent->Free(); }, false, false},
  };
  const int windows = CountWindows();
  for (const auto& one : cases) {
    SCOPED_TRACE(one.Name);
    const TOwned grandparent(Add<TPanel>({230, 20, 390, 290}));
    const TOwned parent(Add<TPanel>({5, 5, 155, 265}, grandparent.Get()));
    const TOwned box(Add<TScrollBox>({5, 5, 145, 125}, parent.Get()));
    box->SetColor(clRed);
    Pump();
    // Taken in screen coordinates before the change, because the control may leave this place and
    // what remains there is what counts.
    const TRect spot = box->GetClientRect().Moved(box->ClientToScreen({}));
    const TPoint middle{spot.Width() / 2, spot.Height() / 2};
    const auto red = [&] { return CaptureScreen(spot).Count(clRed); };
    // The spot must be wholly red at first, or the counts below would prove nothing.
    ASSERT_EQ(red(), spot.Width() * spot.Height());
    int starts = 0;
    Animation->OnStart = [&](TObject*) { ++starts; };
    // Where nothing plays, the action would stay waiting and run in the transition of a later
    // case.
    if (one.Plays) {
      Midway([&] {
        EXPECT_THAT(CaptureScreen(spot).GetPixel(middle.X, middle.Y),
                    testing::Not(testing::AnyOf(clRed, clBlue)));
      });
    }
    const auto change = [&] {
      // The control is blue before it is upset, so red found on the screen afterwards comes from
      // the cover.
      box->SetColor(clBlue);
      one.Upset({grandparent.Get(), parent.Get(), box.Get()});
      Pump();
      // A new frame of the form may move the spot by a pixel.
      EXPECT_EQ(CaptureScreen(spot).GetPixel(middle.X, middle.Y) == clRed, one.Covered);
    };
    bool alive = false;
    EXPECT_NO_THROW(alive = AnimateChange(*box, Animation, change));
    // Freeing the parent frees the box with it, and that is the case in which the result is false.
    EXPECT_EQ(alive, box.Get() != nullptr);
    EXPECT_EQ(starts, one.Plays ? 1 : 0);
    EXPECT_EQ(red(), 0);
    ExpectNothingLeft();
    // Sets back what the case with the form's window changed, before the next round begins.
    Form->SetBorderStyle(bsSizeable);
  }
  EXPECT_EQ(CountWindows(), windows);
}

TEST_F(LiveTransition, TwoAnimationsMayFreezeOneControl) {
  TluAnimation* const other = AddAnimation();
  // Both orders are tried, since whichever animation is restored first leaves the other still
  // holding its freeze. The new look must show after each of them.
  for (const bool firstRestoresFirst : {true, false}) {
    Panel->SetColor(clRed);
    Animation->FreezeControl(Panel, Panel->GetClientRect());
    other->FreezeControl(Panel, Panel->GetClientRect());
    Panel->SetColor(clBlue);
    for (TluAnimation* const animation : firstRestoresFirst ? std::array{Animation.Get(), other}
                                                            : std::array{other, Animation.Get()}) {
      animation->Execute();
      animation->Restore();
      EXPECT_EQ(Shown(), clBlue);
    }
  }
  // While the yellow change plays on one animation, the other makes the same panel green, and the
  // later change wins.
  Midway([&] { AnimateChange(*Panel, other, [&] { Panel->SetColor(clLime); }); });
  ChangeTo(clYellow);
  EXPECT_EQ(Shown(), clLime);
}

TEST_F(LiveTransition, AnExceptionReachesTheCallerAndLeavesNoCover) {
  // Takes any arguments, so that it serves both as the change, which has none, and as an event
  // handler, which gets the sender.
  const auto raise = [](auto&&...) { throw Exception(L"raised"); };
  EXPECT_THROW(AnimateChange(*Panel, Animation, raise), Exception);
  ExpectNothingLeft();
  for (TNotifyEvent* const event : {&Animation->OnStart, &Animation->OnFinish}) {
    // Puts the event back at the end of the round, so that one event at a time throws.
    const TScopedValue raising(*event, raise);
    EXPECT_THROW(ChangeTo(clBlue), Exception);
    ExpectNothingLeft();
  }
  for (const TColor failing : {clBlue, clLime}) {  // The old look's capture, then the new one's.
    Panel->OnPaint = [&](TObject*) {
      // Painting to the screen goes on as usual. The exception comes only when the panel is
      // painted into a copy, and only in the given colour.
      if (Panel->GetControlState().Contains(csPaintCopy) && Panel->GetColor() == failing) raise();
    };
    EXPECT_THROW(ChangeTo(clLime), Exception);
    ExpectNothingLeft();
  }
  Panel->OnPaint = nullptr;
  EXPECT_EQ(Shown(), clLime);
}

TEST_F(LiveTransition, TheCallersImagesMayBeClearedReplacedOrFreedWhileTheyPlay) {
  TluBitmap screen(8, 8);
  TluBitmap spare(3, 3);
  std::unique_ptr<TluBitmap> source;
  const std::function<void()> meddlings[] = {
      [&] { Animation->SetSourceImage(nullptr), Animation->SetDestImage(nullptr); },
      [&] { Animation->SetSourceImage(&spare), Animation->SetDestImage(&spare); },
      [&] { source.reset(); },
      [&] { ChangeTo(clBlue); },
  };
  for (const auto& meddle : meddlings) {
    source = std::make_unique<TluBitmap>(8, 8);
    TluBitmap dest(8, 8);
    dest.Clear(0x00123456);
    screen.Clear(0);
    Animation->SetSourceImage(source.get());
    Animation->SetDestImage(&dest);
    Midway(meddle);
    Animation->ExecuteImage(screen.GetCanvas(), 0, 0);
    // The result must be that of the image given at the start, whatever was done to it meanwhile.
    // Its pixels had a zero top byte and arrive opaque.
    EXPECT_EQ(screen.GetPixel(4, 4), 0xFF123456);
    ExpectNothingLeft();
  }
  EXPECT_EQ(Shown(), clBlue);
}

TEST_F(LiveTransition, AListStoresItsAnimationsInsideItself) {
  RegisterClass(TluAnimationList::Class());
  const TScopeGuard unregister([] { UnregisterClass(TluAnimationList::Class()); });
  // Leaves the list as the component to be stored, since its class is the one registered here.
  Panel->Free();
  Form->Hide();
  // Set on the first animation alone. Its own renaming is logged, with the new name already in
  // place, and the names given to the second and to the list are not.
  Animation->OnInternalChange = [&](TObject*) { Log.push_back(ToUtf8(Animation->GetName())); };
  Animation->SetName(L"First");
  AddAnimation()->SetName(L"Second");
  List->SetName(L"List");
  EXPECT_THAT(Log, ElementsAre("First"));

  const TOwned copy(CreateComponentFromText(WriteComponent(*Form), nullptr));
  const auto& list = dynamic_cast<TluAnimationList&>(*copy->FindComponent(L"List"));
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetItem(0).GetEffect(), L"Fade");
  // An item that is freed leaves its list, so the second one moves up to index 0.
  list.GetItem(0).Free();
  EXPECT_EQ(list.GetItem(0).GetName(), L"Second");
}

TEST_F(LiveTransition, AnAnimationMayBeFreedOnItsWayToAnotherList) {
  const TOwned other = CreateOwned<TluAnimationList>();
  TluAnimation* const moved = AddAnimation();
  // The handler frees the animation while its move is still under way, so the new list must end up
  // empty and hold no pointer to it.
  moved->OnInternalChange = [&](TObject*) { moved->Free(); };
  moved->SetParentComponent(other.Get());
  EXPECT_EQ(other->GetCount(), 0);
}

}  // namespace
}  // namespace lumora::test
