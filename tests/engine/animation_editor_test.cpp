/*
 * Tests the animation editor, both shown on its own and run as a modal dialog, by choosing in its
 * lists and pressing its buttons. Open connects the editor to Animation, and Find then reaches the
 * controls by class and order of making, since the tests have no names for them. A preview runs a
 * message loop inside the button's click, so whatever has to happen during it is set up beforehand
 * with When or DuringPreview. The animation does not belong to the form, which lets a test free
 * either one first.
 */
#include <filesystem>
#include <fstream>

#include "engine/lu_anidesignerform.h"
#include "host/ui/screen.h"
#include "host/ui/timer.h"
#include "tests/support/form_fixture.h"
#include "tests/support/leak_check.h"
#include "tests/support/warm_up.h"

namespace lumora::test {
namespace {

using namespace host;

// The values are positions among the editor's combo boxes, in the order of their making, and are
// passed to Find as they are. A new box in the editor shifts the ones after it.
enum TCombo { Effects, Rotations, Times, Resolutions, TileCounts };
enum TPushButton { ExecuteButton, LoadButton, CloseButton };

class AnimationEditor : public TFormFixture {
 protected:
  /// Shows an editor that is not modal.
  void Open() {
    Editor = Create<TluAnimationDesignerForm>(Form.Get());
    // The item is set before the controls are filled, because they show its settings.
    Editor->SetAnimationItem(Animation.Get());
    Editor->BuildAniList();
    Editor->UpdateControls();
    Editor->Show();
    SetForegroundWindow(Editor->GetHandle());
    PumpUntil([this] { return GetActiveWindow() == Editor->GetHandle(); });
    Pump();
  }

  /// The editor's components of one class are counted in the order of their making.
  template <class T>
  T& Find(int index = 0) {
    for (TComponent* const component : Editor->GetComponents()) {
      auto* const found = dynamic_cast<T*>(component);
      // The index goes down only on a component of the right class: Find<TComboBox>(2) passes over
      // two combo boxes and returns the third. Classes derived from T count as well.
      if (found && index-- == 0) return *found;
    }
    throw Exception(L"The editor has no such component");
  }

  void PickNext(TCombo combo) {
    Find<TComboBox>(combo).SetFocus();
    PressKey(VK_DOWN);
  }
  void Press(TPushButton button) { Click(CenterOf(Find<TButton>(button))); }
  TScreenshot Preview() { return CaptureClient(Find<TPaintBox>()); }

  /// Runs `action` once, from whichever message loop first finds that `condition` holds.
  void When(const std::function<bool()>& condition, const std::function<void()>& action) {
    // The timer fires after this function has returned, so its handler holds copies of both
    // functions, and the form owns the timer.
    auto* const timer = Create<TTimer>(Form.Get());
    timer->SetInterval(10);
    timer->OnTimer = [=](TObject*) {
      if (!condition()) return;
      // Stopped first, because the action may run a message loop in which the timer would tick
      // again.
      timer->SetEnabled(false);
      action();
    };
  }
  /// Starts a long preview, and expects `action` to have ended it by the next tick.
  void DuringPreview(const std::function<void()>& action) {
    Animation->SetTime(9000);
    When(TimerEnabled, [this, action] {
      action();
      // The tick is made by hand, so the end of the preview is seen here rather than after the
      // time set above.
      MultiObject->DoMultiTimer(nullptr);
      EXPECT_FALSE(TimerEnabled());
      Log.emplace_back("interrupted");
    });
    // The click returns when the preview has ended, so the log can be read right after it.
    Press(ExecuteButton);
    EXPECT_THAT(TakeLog(), testing::ElementsAre("interrupted"));
  }

  TOwned<TluAnimation> Animation = CreateOwned<TluAnimation>();
  TWeak<TluAnimationDesignerForm> Editor;
};

TEST_F(AnimationEditor, ShowsTheSettingsAndWritesEachChangeAtOnce) {
  Animation->GetBitmap().SetSize(7, 5);
  Open();
  EXPECT_EQ(Find<TComboBox>(Effects).GetItems().GetCount(), 2 + ProcList->GetCount());
  EXPECT_EQ(Find<TComboBox>(Rotations).GetText(), L"Default");
  EXPECT_EQ(Find<TComboBox>(Times).GetText(), L"400");
  EXPECT_EQ(Find<TImage>().GetPicture().GetWidth(), 7);

  // Changed behind the editor's back, whose list still shows 1. Choosing an effect leaves the 9
  // alone, but choosing a time writes the other lists too and brings back the 1.
  Animation->SetTileCount(9);
  PickNext(Effects);
  EXPECT_EQ(Animation->GetEffect(), SBitmap);
  EXPECT_EQ(Animation->GetTileCount(), 9) << "choosing an effect writes nothing else";
  PickNext(Times);
  EXPECT_EQ(Animation->GetTime(), 450);
  EXPECT_EQ(Animation->GetTileCount(), 1);
  PickNext(Rotations);
  EXPECT_EQ(Animation->GetRotation(), vrRotate90);
  PickNext(Resolutions);
  EXPECT_EQ(Animation->GetResolution(), 2);
  PickNext(TileCounts);
  EXPECT_EQ(Animation->GetTileCount(), 2);
  EXPECT_EQ(Animation->GetBitmap().GetWidth(), 7);
}

TEST_F(AnimationEditor, TheListOfEffectsHasTheDropDownCountAndItemHeightOfItsLayout) {
  Open();
  const TComboBox& effects = Find<TComboBox>(Effects);
  EXPECT_EQ(effects.GetDropDownCount(), 14);
  EXPECT_EQ(effects.GetItemHeight(), 13);
}

TEST_F(AnimationEditor, KeepsAnEffectAndATimeThatItsListsLack) {
  Animation->SetEffect(L"From a plug-in");
  Animation->SetTime(333);
  Open();
  EXPECT_EQ(Find<TComboBox>(Effects).GetItemIndex(), -1);
  EXPECT_EQ(Find<TComboBox>(Times).GetItemIndex(), -1);
  // This choice writes the settings together, and must skip the two lists where nothing is
  // selected. Otherwise the unknown effect and the time of 333 would be lost.
  PickNext(TileCounts);
  EXPECT_EQ(Animation->GetTileCount(), 2);
  EXPECT_EQ(Animation->GetEffect(), L"From a plug-in");
  EXPECT_EQ(Animation->GetTime(), 333);
}

TEST_F(AnimationEditor, PreviewsFromTheFirstPictureEachTime) {
  Animation->SetEffect(ProcList->Get(0)->GetName());
  Animation->SetTime(300);
  Open();
  const TScreenshot first = Preview();
  EXPECT_EQ(first.GetPixel(3, 3), RGB(255, 255, 255));
  EXPECT_GT(first.Count(RGB(0, 0, 255)), 500);

  std::vector<TScreenshot> midway;
  Animation->OnStart = [&](TObject*) { EXPECT_FALSE(Find<TButton>(ExecuteButton).GetEnabled()); };
  // Ticks of a fixed length, so that the same frame comes up in both plays.
  int ticks = 0;
  // Takes the place of the shared timer's handler until the test ends.
  const TScopedValue tick(MultiTimer->OnTimer, [&](TObject*) {
    DrawMultiAnimation(0);
    // The count drops to 0 when a play is over, so the seventh tick of each play gives one
    // picture, two in all.
    ticks = IsAnimating(0) ? ticks + 1 : 0;
    if (ticks == 7) midway.push_back(Preview());
  });
  Press(ExecuteButton);
  Press(ExecuteButton);
  const TScreenshot last = Preview();
  EXPECT_EQ(last.GetPixel(3, 3), RGB(0, 0, 255));
  EXPECT_GT(last.Count(RGB(255, 255, 0)), 500);
  ASSERT_EQ(midway.size(), 2U);
  EXPECT_NE(midway[0], first);
  EXPECT_NE(midway[0], last);
  // Had the second play begun from the last picture, its seventh frame would differ from that of
  // the first.
  EXPECT_EQ(midway[1], midway[0]);
  EXPECT_EQ(Animation->GetSourceImage(), nullptr);
}

TEST_F(AnimationEditor, AnExceptionFromThePreviewLeavesItsButtonUsable) {
  Animation->OnStart = [](TObject*) { throw Exception(L"No"); };
  Open();
  Press(ExecuteButton);
  // The exception is raised inside the click's handler, so it turns up among the reported ones and
  // does not reach this test directly.
  EXPECT_THAT(TakeReported(), testing::ElementsAre("No"));
  EXPECT_TRUE(Find<TButton>(ExecuteButton).GetEnabled());
}

TEST_F(AnimationEditor, TheEditorOrTheAnimationMayGoDuringThePreview) {
  Open();
  DuringPreview([this] { Editor->Free(); });
  EXPECT_EQ(Animation->GetState(), asNormal);
  EXPECT_EQ(Animation->GetDestImage(), nullptr);

  Open();
  DuringPreview([this] { Animation.Reset(); });
  // The editor is still up without an animation. Its lists can be used, and its button starts no
  // preview.
  EXPECT_TRUE(Find<TButton>(ExecuteButton).GetEnabled());
  PickNext(Effects);
  PickNext(Times);
  Press(ExecuteButton);
  EXPECT_FALSE(TimerEnabled());
}

TEST_F(AnimationEditor, ShowDesignerIsModalAndClosesEvenInMidPreview) {
  ShowForm();
  const auto isUp = [this] {
    // Besides answering, this fills Editor, which the action and the helpers need. It is null as
    // long as another form is active.
    Editor = dynamic_cast<TluAnimationDesignerForm*>(TScreen::GetActiveForm());
    return Editor && Editor->GetShowing();
  };
  When(isUp, [this] {
    EXPECT_EQ(Editor->GetCaption(), L"Animation editor");
    // The form behind is disabled, which shows that the editor is modal.
    EXPECT_FALSE(IsWindowEnabled(Form->GetHandle()));
    for (const TControl* const control : Editor->GetControls()) {
      EXPECT_LE(control->GetBoundsRect().Right, Editor->GetClientWidth());
      EXPECT_LE(control->GetBoundsRect().Bottom, Editor->GetClientHeight());
    }
    PickNext(Rotations);
    // Closing has to end both the preview and the modal loop, or ShowDesigner would not return.
    DuringPreview([this] { Press(CloseButton); });
  });
  Animation->ShowDesigner();
  EXPECT_FALSE(Editor);
  EXPECT_EQ(Animation->GetRotation(), vrRotate90);
}

#if LUMORA_EDITION_12
TEST_F(AnimationEditor, ThePicturesFollowTheMonitorsDpi) {
  Open();
  DuringPreview([this] {
    // The suggested window is 600 by 540, for 144 dots per inch, which is one and a half times the
    // usual 96.
    const RECT suggested{10, 10, 610, 550};
    Editor->Perform(WM_DPICHANGED, MAKEWPARAM(144, 144), AsLParam(&suggested));
  });
  const TScreenshot preview = Preview();
  ASSERT_GT(preview.GetWidth(), 240);
  // The black last column is the frame, and the white one before it belongs to the picture, so the
  // picture has grown up to the frame.
  EXPECT_EQ(preview.GetPixel(preview.GetWidth() - 1, 100), RGB(0, 0, 0));
  EXPECT_EQ(preview.GetPixel(preview.GetWidth() - 2, 100), RGB(255, 255, 255));
}
#endif

#ifdef _WIN64  // Under QEMU, Wine hangs while it opens a file dialog.
// The string has to match the suite and name of the test below.
const bool FileDialogCaches = FillCachesBefore(
    "AnimationEditor.LoadsAMaskAndKeepsItWhenTheNextFileIsBad", FillFileDialogCaches);

TEST_F(AnimationEditor, LoadsAMaskAndKeepsItWhenTheNextFileIsBad) {
  const auto file = std::filesystem::temp_directory_path() /
                    (L"lumora_mask_" + std::to_wstring(GetCurrentProcessId()) + L".bmp");
  const TScopeGuard remove([&] { DeleteFileW(file.c_str()); });
  // The confirmation is set up before the button is pressed, because the press does not return
  // while the file dialog is open.
  const auto load = [&] {
    const auto popup = [this] { return GetLastActivePopup(Editor->GetHandle()); };
    Find<TOpenDialog>().SetFileName(file.wstring());
    When([=, this] { return popup() != Editor->GetHandle() && IsWindowVisible(popup()); },
         [=] { PostMessageW(popup(), WM_COMMAND, IDOK, 0); });
    Press(LoadButton);
    // Checked after both loads: the bad file has to leave the mask of 12 by 8 in place.
    EXPECT_EQ(Animation->GetBitmap().GetWidth(), 12);
    EXPECT_EQ(CaptureClient(Find<TImage>()).Count(RGB(255, 255, 255)), 103 * 62);
  };
  Open();
  TBitmap(12, 8).SaveToFile(file.wstring());
  load();
  // The text starts with the two letters of a bitmap file, but the rest of the header is lacking.
  // The stream is a temporary, so the file is written and closed before the next load.
  std::ofstream(file) << "BM, and no more";
  load();
  EXPECT_THAT(TakeReported(), testing::SizeIs(1));
}
#endif

}  // namespace
}  // namespace lumora::test
