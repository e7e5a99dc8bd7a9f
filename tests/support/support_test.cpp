#include "tests/support/support.h"

#include <gmock/gmock.h>

#include <string>

#include "host/core/text.h"
#include "tests/support/crash_report.h"

namespace lumora::test {
namespace {

constexpr COLORREF Orange = RGB(255, 128, 0);

/// A plain orange window that writes down the input it gets.
class Support : public testing::Test {
 protected:
  void SetUp() override {
    FWindow = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 100, 80, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    ShowWindow(FWindow, SW_SHOW);
  }
  void TearDown() override { DestroyWindow(FWindow); }

  HWND FWindow = nullptr;
  std::wstring FLog;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::wstring& log = reinterpret_cast<Support*>(GetWindowLongPtrW(window, GWLP_USERDATA))->FLog;
    switch (message) {
      case WM_LBUTTONDOWN: log += L"[down]"; break;
      case WM_LBUTTONUP: log += L"[up]"; break;
      case WM_LBUTTONDBLCLK: log += L"[double]"; break;
      case WM_CHAR: log += static_cast<wchar_t>(wParam); break;
      case WM_ERASEBKGND: return Erase(reinterpret_cast<HDC>(wParam));
      default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  static LRESULT Erase(HDC context) {
    const RECT all{0, 0, 300, 200};
    SetDCBrushColor(context, Orange);
    return FillRect(context, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }
};

TEST_F(Support, InputHasArrivedWhenTheCallReturns) {
  TypeText(L"aB\u0416");
  PressKey('A', {VK_CONTROL});
  Click(CenterOf(FWindow));
  Click(CenterOf(FWindow));
  DoubleClick(CenterOf(FWindow));
  EXPECT_EQ(FLog, L"aB\u0416\1[down][up][down][up][down][up][double][up]");
}

TEST_F(Support, ScreenshotsShowWhatCoversAWindow) {
  const TScreenshot bare = CaptureClient(FWindow);
  EXPECT_EQ(bare.Count(Orange), bare.GetWidth() * bare.GetHeight());

  const host::TPoint corner = ScreenPoint(FWindow, {5, 7});
  HWND cover = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_BLACKRECT,
                               corner.X, corner.Y, 10, 2, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(DescribeDifference(CaptureClient(FWindow), bare)
                  .starts_with("20 pixels differ between (5, 7) and (14, 8)"));
  DestroyWindow(cover);
  EXPECT_TRUE(SameImage(CaptureClient(FWindow), bare));
}

TEST_F(Support, CountsSeeEachHandle) {
  const int objects = CountGdiObjects();
  HBRUSH brush = CreateSolidBrush(Orange);
  EXPECT_EQ(CountGdiObjects(), objects + 1);
  DeleteObject(brush);
  EXPECT_EQ(CountGdiObjects(), objects);

  const int windows = CountWindows();
  for (HWND parent : {FWindow, HWND_MESSAGE}) {
    HWND child =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 1, 1, parent, nullptr, nullptr, nullptr);
    EXPECT_EQ(CountWindows(), windows + 1);
    DestroyWindow(child);
  }
}

// Every test program's manifest asks for version 6 of the common controls, whose controls draw in
// the theme's style. The system loads it from that version's side-by-side assembly, and an older
// one from the system folder where the prefix lacks the assembly for this processor.
TEST(SupportEnvironment, TheCommonControlsAreTheVersionThatTheManifestNames) {
  const HMODULE controls = GetModuleHandleW(L"comctl32.dll");
  ASSERT_NE(controls, nullptr);
  wchar_t path[MAX_PATH] = L"";
  GetModuleFileNameW(controls, path, MAX_PATH);
  EXPECT_THAT(host::LowerCase(path), testing::HasSubstr(L"microsoft.windows.common-controls_"))
      << host::ToUtf8(path);
  EXPECT_THAT(std::wstring(path), testing::HasSubstr(L"_6.0.")) << host::ToUtf8(path);
}

// A crash report tells Wine's own fault in GDI by the table that it touched; a wrong field of the
// process block would point elsewhere, and that fault would fail the program instead of running it
// again. The table is a block of memory of its own, of an entry for each of 65,536 handles.
TEST(SupportEnvironment, FindsGdisHandleTable) {
  MEMORY_BASIC_INFORMATION table{};
  ASSERT_NE(GdiHandleTable(), nullptr);
  ASSERT_NE(VirtualQuery(GdiHandleTable(), &table, sizeof table), 0U);
  EXPECT_EQ(table.AllocationBase, GdiHandleTable());
  EXPECT_GE(table.RegionSize, 0x10000U * 16) << table.RegionSize;
}

}  // namespace
}  // namespace lumora::test
