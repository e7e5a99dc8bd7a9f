// The borders of Windows 11, on a system that is made to call itself so.

#include <bit>
#include <string_view>

#include "engine/lu_utils.h"
#include "engine/lu_winapi/api_hook.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/window_proc_hook.h"
#include "tests/engine/capture_form.h"

namespace lumora::test {
namespace {

void* SystemGetProcAddress = nullptr;

LONG WINAPI GetVersion11(OSVERSIONINFOW* info) {
  info->dwMajorVersion = 10;
  info->dwBuildNumber = 22000;
  return 0;
}

FARPROC WINAPI GetProcAddress11(HMODULE module, const char* name) {
  if (!IS_INTRESOURCE(name) && std::string_view(name) == "RtlGetVersion") {
    return std::bit_cast<FARPROC>(&GetVersion11);
  }
  return std::bit_cast<decltype(&GetProcAddress11)>(SystemGetProcAddress)(module, name);
}

using CaptureOnWindows11 = TCaptureForm;

TEST_F(CaptureOnWindows11, ListsGetTwoOutlinesAndAnEditPrintsNoFrame) {
  ShowForm();
  const auto logPrint = [this](TMessage& message, const TWndMethod& next) {
    if (message.Msg == WM_PRINT) Log.emplace_back("print");
    next(message);
  };
  const TWindowProcHook editHook(*Edit, logPrint);
  const TWindowProcHook memoHook(*Memo, logPrint);
  void* const replacement = std::bit_cast<void*>(&GetProcAddress11);
  HookAPICall(L"kernel32.dll", L"GetProcAddress", nullptr, replacement, SystemGetProcAddress);
  const TScopeGuard unhook([&] { UnhookAPICall(nullptr, replacement, SystemGetProcAddress); });
  ASSERT_TRUE(IsWindows11());

  GrabToBitmap(Edit, {0, 0, 9, 9});
  EXPECT_THAT(TakeLog(), testing::IsEmpty());
  GrabToBitmap(Memo, {0, 0, 9, 9});
  EXPECT_THAT(TakeLog(), testing::ElementsAre("print"));
  for (TWinControl* const list : std::initializer_list<TWinControl*>{ListBox, ListView, TreeView}) {
    const TScreenshot corner = PixelsOf(*GrabToBitmap(list, {0, 0, 2, 2}));
    EXPECT_EQ(corner.Count(RGB(0x82, 0x87, 0x90)), ::GetWindowTheme(list->GetHandle()) ? 3 : 0);
  }
}

}  // namespace
}  // namespace lumora::test
