#include <atomic>

#include "host/ui/screen.h"
#include "tests/host/ui/probes.h"

namespace lumora::test {
namespace {

using namespace host;
using testing::ElementsAre;

using MessageLoop = TFormFixture;

TEST_F(MessageLoop, AQuitRequestOutlivesEveryInnerLoop) {
  const TWeak main(Application().CreateForm<TForm>());
  Later([&] {
    Later([] { PostQuitMessage(7); });
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    Application().ProcessMessages();
    Application().PumpWhile([] { return true; });
    MSG msg{};
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  });
  EXPECT_EQ(Application().Run(), 7);
  EXPECT_FALSE(main);
  Pump();
  EXPECT_FALSE(Application().GetTerminated());
}

// Posts a message to the thread that made it, unless told within 30 s that it is not needed.
struct TRescue {
  HANDLE Returned = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD Thread = GetCurrentThreadId();
  std::atomic<bool> Rescued = false;
};

DWORD WINAPI Rescue(void* parameter) {
  auto& rescue = *static_cast<TRescue*>(parameter);
  if (WaitForSingleObject(rescue.Returned, 30'000) == WAIT_OBJECT_0) return 0;
  rescue.Rescued = true;
  PostThreadMessageW(rescue.Thread, WM_NULL, 0, 0);
  return 0;
}

TEST_F(MessageLoop, AWaitOnTimeAloneEndsThoughNoMessageComes) {
  Pump();
  // Should the wait be one that only a message ends, a message comes at last, so that the test
  // fails rather than hangs. (The system's own thread and event: the C++ library's keep blocks and
  // handles of a thread for good, which the count of what a test leaves would take for leaks.)
  TRescue rescue;
  const HANDLE rescuer = CreateThread(nullptr, 0, &Rescue, &rescue, 0, nullptr);
  const ULONGLONG end = GetTickCount64() + 2 * TApplication::ConditionInterval;
  Application().PumpWhile([end] { return GetTickCount64() < end; });
  SetEvent(rescue.Returned);
  WaitForSingleObject(rescuer, INFINITE);
  CloseHandle(rescuer);
  CloseHandle(rescue.Returned);
  const bool rescued = rescue.Rescued;
  EXPECT_FALSE(rescued) << "The wait ended only when a message came";
}

TEST_F(MessageLoop, ClosingTheMainFormEndsTheRunUnlessRefused) {
  TForm* const main = Application().CreateForm<TForm>();
  main->OnShow = Logs("show");
  main->OnHide = Logs("hide");
  main->OnDestroy = Logs("destroy");
  main->OnClose = [&](TObject*, TCloseAction& action) {
    Log.emplace_back("close");
    if (Log.size() == 2) action = caNone;
  };
  Later([&] {
    Send(main->GetHandle(), WM_CLOSE);
    EXPECT_FALSE(Application().GetTerminated());
    Send(main->GetHandle(), WM_CLOSE);
  });
  Application().Run();
  EXPECT_THAT(Log, ElementsAre("show", "close", "close", "hide", "destroy"));
}

TEST_F(MessageLoop, AModalFormBlocksTheOthersHoweverItEnds) {
  ShowForm();
  const struct {
    void (*End)(TForm&);
    TModalResult Expected;
  } cases[] = {
      {[](TForm& form) { form.SetModalResult(mrOk); }, mrOk},
      {[](TForm& form) { form.Close(); }, mrCancel},
      {[](TForm& form) { form.Free(); }, mrCancel},
  };
  for (const auto& ending : cases) {
    const TOwned dialog = CreateOwned<TForm>();
    dialog->SetPosition(poScreenCenter);
    Later([&] {
      EXPECT_FALSE(IsWindowEnabled(Form->GetHandle()));
      EXPECT_EQ(dialog->GetLeft(), (TScreen::GetWidth() - dialog->GetWidth()) / 2);
      dialog->SetBorderStyle(bsDialog);  // A new window does not end the wait.
      Later([&] { ending.End(*dialog); });
    });
    EXPECT_EQ(dialog->ShowModal(), ending.Expected);
    EXPECT_TRUE(IsWindowEnabled(Form->GetHandle()));
    EXPECT_EQ(TScreen::GetActiveForm(), Form.Get());
  }
}

TEST_F(MessageLoop, AnotherMonitorsResolutionScalesTheForm) {
  const TControl* const child = Add<TGraphicProbe>({10, 20, 110, 60});
  Form->OnAfterMonitorDpiChanged = [&](TObject*, int from, int to) {
    Log.push_back(std::to_string(from) + " to " + std::to_string(to));
  };
  ShowForm();
  const RECT suggested{50, 60, 700, 600};
  Form->Perform(WM_DPICHANGED, MAKEWPARAM(192, 192), AsLParam(&suggested));
  EXPECT_THAT(Log, ElementsAre("96 to 192"));
  EXPECT_EQ(Form->GetClientRect(), (TRect{0, 0, 800, 600}));
  EXPECT_EQ(child->GetBoundsRect(), (TRect{20, 40, 220, 120}));
  EXPECT_EQ(child->GetFont().GetHeight(), -22);
}

}  // namespace
}  // namespace lumora::test
