#include <bit>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/lu_utils.h"
#include "engine/lu_winapi/api_hook.h"
#include "host/core/scope_guard.h"
#include "host/graphics/bitmap.h"
#include "host/ui/standard/panel.h"
#include "tests/support/form_fixture.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

TEST(WindowsVersion, TellsTheReleasesApart) {
  EXPECT_FALSE((TWindowsVersion{6, 1, 7601}.IsWindows8Plus()));
  EXPECT_TRUE((TWindowsVersion{6, 2, 9200}.IsWindows8Plus()));
  EXPECT_TRUE((TWindowsVersion{10, 0, 10240}.IsWindows8Plus()));
  EXPECT_FALSE((TWindowsVersion{10, 0, 21999}.IsWindows11()));
  EXPECT_TRUE((TWindowsVersion{10, 0, 22000}.IsWindows11()));
  EXPECT_GE(GetWindows10BuildNumber(), 2600);
}

TEST(Windows11Border, IsTwoOutlinesAroundAnUntouchedInside) {
  const struct {
    void (*Draw)(HDC, const TRect&);
    COLORREF Outer;
  } cases[] = {{DrawThemeBorderW11, RGB(0x82, 0x87, 0x90)},
               {DrawThemeBorderBackgroundW11, GetSysColor(COLOR_BTNFACE)}};
  for (const auto& [draw, outer] : cases) {
    TBitmap bitmap;
    bitmap.SetSize(11, 11);
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.GetBrush().SetColor(clRed);
    canvas.FillRect({0, 0, 11, 11});
    draw(canvas.GetHandle(), {0, 0, 10, 10});
    const TScreenshot image(canvas.GetHandle(), {0, 0, 11, 11});
    EXPECT_EQ(image.GetPixel(9, 9), outer);
    EXPECT_EQ(image.Count(outer), 36);
    EXPECT_EQ(image.Count(GetSysColor(COLOR_WINDOW)), 28);
  }
}

COLORREF Dark(TColor color) {
  return ColorToRGB(TStyleManager::FindStyle(L"Dark")->GetSystemColor(color));
}

/// Which colour a border routine leaves in the corner and in the middle of a 10 by 10 square.
std::pair<COLORREF, COLORREF> BorderOf(const std::function<void(HDC, const TRect&)>& draw) {
  TBitmap bitmap(10, 10);
  TCanvas& canvas = bitmap.GetCanvas();
  canvas.GetBrush().SetColor(clRed);
  canvas.FillRect({0, 0, 10, 10});
  draw(canvas.GetHandle(), {0, 0, 10, 10});
  const TScreenshot image(canvas.GetHandle(), {0, 0, 10, 10});
  return {image.GetPixel(0, 0), image.GetPixel(5, 5)};
}

class Styles : public TFormFixture {
 protected:
  ~Styles() override { TStyleManager::SetStyle(L"Windows"); }

  TPanel* Panel = Add<TPanel>({10, 10, 50, 50});
  const std::pair<COLORREF, COLORREF> Normal{Dark(clWindowFrame), Dark(clWindow)};
  const std::pair<COLORREF, COLORREF> Focused{Dark(clHighlight), Dark(clWindow)};
  const std::pair<COLORREF, COLORREF> Untouched{RGB(255, 0, 0), RGB(255, 0, 0)};
};

#if LUMORA_EDITION_12

TEST_F(Styles, AreEachControlsOwnAndNotFollowedInTheDesigner) {
  Panel->SetStyleName(L"Dark");
  EXPECT_TRUE(IsCustomStyle(Panel));
  EXPECT_FALSE(IsCustomStyle(nullptr));
  EXPECT_EQ(ColorToRGB(GetStyleColor(clWindow, Panel)), Dark(clWindow));
  EXPECT_EQ(GetStyleColor(clWindow, nullptr), clWindow);
  EXPECT_TRUE(IsThemeEnabled(Panel));
  EXPECT_TRUE(CanDrawThemeBorder(Panel));
  const auto border = [this](bool focused, const TControl* control) {
    return BorderOf([&](HDC dc, const TRect& rect) {
      focused ? DrawThemeEditBorder(dc, rect, true, control) : DrawThemeBorder(dc, rect, control);
    });
  };
  EXPECT_EQ(border(false, Panel), Normal);
  EXPECT_EQ(border(true, Panel), Focused);
  if (!IsThemeEnabled(nullptr)) {
    EXPECT_EQ(border(false, nullptr), Untouched);
  }

  Panel->SetDesigning(true);
  EXPECT_FALSE(IsCustomStyle(Panel));
  EXPECT_EQ(GetStyleColor(clWindow, Panel), clWindow);
  TStyleManager::SetStyle(L"Dark");
  EXPECT_FALSE(IsCustomStyle(Panel));
  EXPECT_TRUE(IsCustomStyle(nullptr));
}

#else

TEST_F(Styles, AreTheApplicationsAlsoInTheDesigner) {
  Panel->SetStyleName(L"Dark");
  EXPECT_FALSE(IsCustomStyle());
  EXPECT_EQ(GetStyleColor(clWindow), clWindow);

  TStyleManager::SetStyle(L"Dark");
  EXPECT_TRUE(IsCustomStyle());
  EXPECT_EQ(ColorToRGB(GetStyleColor(clWindow)), Dark(clWindow));
  EXPECT_TRUE(IsThemeEnabled());
  EXPECT_TRUE(CanDrawThemeBorder());
  EXPECT_EQ(BorderOf([](HDC dc, const TRect& rect) { DrawThemeBorder(dc, rect); }), Normal);
  EXPECT_EQ(BorderOf([](HDC dc, const TRect& rect) { DrawThemeEditBorder(dc, rect, true); }),
            Focused);
}

#endif

TEST_F(Styles, TheMemoBorderOfWindows11IsTheApplicationsOverItsBackground) {
  Panel->SetStyleName(L"Dark");
  TStyleManager::SetStyle(L"Dark");
  EXPECT_EQ(BorderOf([](HDC dc, const TRect& rect) { DrawThemeMemoBorderW11(dc, rect, true); }),
            Focused);
}

void* SystemGetProcAddress = nullptr;

LONG WINAPI GetVersion7(OSVERSIONINFOW* info) {
  info->dwMajorVersion = 6;
  info->dwMinorVersion = 1;
  info->dwBuildNumber = 7601;
  return 0;
}

FARPROC WINAPI GetProcAddress7(HMODULE module, const char* name) {
  if (!IS_INTRESOURCE(name) && std::string_view(name) == "RtlGetVersion") {
    return std::bit_cast<FARPROC>(&GetVersion7);
  }
  return std::bit_cast<decltype(&GetProcAddress7)>(SystemGetProcAddress)(module, name);
}

TEST_F(Styles, ACustomStyleDrawsBordersBeforeWindows8) {
  void* const replacement = std::bit_cast<void*>(&GetProcAddress7);
  HookAPICall(L"kernel32.dll", L"GetProcAddress", nullptr, replacement, SystemGetProcAddress);
  const TScopeGuard unhook([&] { UnhookAPICall(nullptr, replacement, SystemGetProcAddress); });
  ASSERT_FALSE(IsWindows8Plus());
  Panel->SetStyleName(L"Dark");
  TStyleManager::SetStyle(L"Dark");
#if LUMORA_EDITION_12
  EXPECT_TRUE(CanDrawThemeBorder(Panel));
  EXPECT_TRUE(CanDrawThemeBorder(nullptr));
#else
  EXPECT_TRUE(CanDrawThemeBorder());
#endif
  TStyleManager::SetStyle(L"Windows");
  EXPECT_FALSE(CanDrawStyledBorder(nullptr));
}

}  // namespace
}  // namespace lumora::test
