#include <climits>

#include "engine/lu_utils.h"
#include "engine/lu_winapi/api_hook.h"
#include "host/core/scope_guard.h"
#include "host/graphics/bitmap.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

// An inverted rectangle is empty, a positive offset grows, and edges may coincide.
static_assert(IsRectEmpty(TRect{5, 0, 4, 9}) && IsRectEmpty(TRect{0, 0, 9, 0}));
static_assert(!IsRectEmpty(TRect{0, 0, 1, 1}));
static_assert(RectOffset({1, 2, 3, 4}, 2) == TRect{-1, 0, 5, 6});
static_assert(RectInRect({0, 0, 9, 9}, {0, 0, 9, 9}) && !RectInRect({0, 0, 10, 9}, {0, 0, 9, 9}));

TEST(Rects, CenteringTruncatesTowardZero) {
  const TRect bounds{10, 20, 19, 29};
  TRect rect{1, 1, 5, 5};
  EXPECT_EQ(RectCenter(rect, bounds), (TRect{12, 22, 16, 26}));
  EXPECT_EQ(rect, (TRect{12, 22, 16, 26}));
  EXPECT_EQ(RectHCenter(rect, bounds), (TRect{12, 20, 16, 24}));
  EXPECT_EQ(RectVCenter(rect, bounds), (TRect{10, 22, 14, 26}));
  TRect large{0, 0, 12, 12};
  EXPECT_EQ(RectCenter(large, bounds), (TRect{9, 19, 21, 31}));
}

TEST(Rects, MarginsAreScaledInOneDirectionAtMost) {
  const std::pair<TRect, TRect> cases[] = {
      {{1, 2, 3, 4}, {1, 2, 7, 6}},
      {{8, 1, 8, 1}, {5, 1, 5, 9}},
      {{1, 5, 1, 15}, {1, 2, 9, 2}},  // 2.5 and 7.5 go to even.
      {{8, 8, 8, 8}, {5, 8, 5, 2}},
      {{INT_MAX, 0, 1, 0}, {10, 0, 10, 10}}};  // Their sum is beyond an int.
  for (const auto& [margin, inner] : cases) EXPECT_EQ(MarginRect({0, 0, 10, 10}, margin), inner);
}

TEST(Rects, TheMiddleOfAStarIsInsideIt) {
  const TPoint star[] = {{50, 0}, {80, 100}, {0, 35}, {100, 35}, {20, 100}};
  EXPECT_TRUE(PointInPolygon({50, 50}, star));
  EXPECT_FALSE(PointInPolygon({50, 95}, star));
  EXPECT_FALSE(PointInPolygon({0, 0}, {}));
}

TEST(Tokens, ATokenTakesOneSeparatorWithIt) {
  std::wstring text = L"( 12, 34 ";
  EXPECT_EQ(GetToken(text), L"");
  EXPECT_EQ(GetToken(text), L"12");
  EXPECT_EQ(text, L"34");
  EXPECT_EQ(GetToken(text), L"34");
  EXPECT_EQ(text, L"");

  const std::wstring longer(300, L'x');
  text = longer + L"=" + longer;
  EXPECT_EQ(GetToken(text), longer);
  EXPECT_EQ(text, longer);

  text = L" a b |c\x017C-d|e";
  EXPECT_EQ(GetToken(text, L"/|"), L"a b");
  EXPECT_EQ(GetToken(text, TTokenSeparators().set('|')), L"c\x017C-d");  // Its low byte is '|'.
  EXPECT_EQ(text, L"e");
}

TEST(Tokens, RectanglesAreReadAsTheyAreWritten) {
  const TRect rect{-1, 2, 30, 40};
  EXPECT_EQ(RectToString(rect), L"(-1,2,30,40)");
  for (const auto* text : {L"(-1,2,30,40)", L"-1, 2, 30, 40", L"-1 2 30 40 50"}) {
    EXPECT_EQ(StringToRect(text), rect) << text;
  }
  for (const auto* text : {L"", L"1,2,3", L"1,,2,3,4", L"1,2,3,x", L"1,2,3,9999999999"}) {
    EXPECT_EQ(StringToRect(text), TRect{}) << text;
  }
}

TEST(WideText, ShortensToTheLongestHeadThatFits) {
  const TBitmap bitmap(1, 1);
  TCanvas& canvas = bitmap.GetCanvas();
  const std::wstring text = L"Transitions";
  const auto shortened = [&](int width) { return FormatStr(canvas.GetHandle(), text, width); };
  EXPECT_EQ(shortened(canvas.TextWidth(text)), text);
  EXPECT_EQ(shortened(canvas.TextWidth(L"Tran...")), L"Tran...");
  EXPECT_EQ(shortened(canvas.TextWidth(L"Tran...") - 1), L"Tra...");
  EXPECT_EQ(shortened(0), L"...");
}

TEST(WideText, DecodesByTheCodePageOrElseTheSystems) {
  EXPECT_EQ(StringToWideString(1251, L"\xC4\xE0!"), L"\x0414\x0430!");
  EXPECT_EQ(StringToWideString(12345, L"plain"), L"plain");
}

TWindowHandle MakeWindow(const wchar_t* text) {
  return TWindowHandle(CreateWindowExW(0, L"Static", text, WS_POPUP, 0, 0, 9, 9, nullptr, nullptr,
                                       nullptr, nullptr));
}

TEST(Desktop, NamesAWindow) {
  const TWindowHandle window = MakeWindow(std::wstring(1200, L'x').c_str());
  EXPECT_EQ(GetWndClassName(window.Get()), L"Static");
  EXPECT_EQ(GetWndText(window.Get()), std::wstring(999, L'x'));
  EXPECT_EQ(GetWndClassName(nullptr), L"");
}

TEST(Desktop, CapturesNestAndReleaseOnlyTheirOwn) {
  const TWindowHandle first = MakeWindow(L"first");
  const TWindowHandle second = MakeWindow(L"second");
  CaptureMouse(first.Get());
  CaptureMouse(second.Get());
  EndCapture();
  EXPECT_EQ(GetCapture(), first.Get());
  EndCapture();
  EXPECT_EQ(GetCapture(), nullptr);

  CaptureMouse(first.Get());
  SetCapture(second.Get());
  EndCapture();
  EXPECT_EQ(GetCapture(), second.Get());
  EXPECT_EQ(CaptureHandle, nullptr);
  ReleaseCapture();

  // One end too many is made up for by the next capture, which takes nothing.
  EndCapture();
  CaptureMouse(first.Get());
  EXPECT_EQ(GetCapture(), nullptr);
  CaptureMouse(first.Get());
  EXPECT_EQ(GetCapture(), first.Get());
  EndCapture();
  EXPECT_EQ(GetCapture(), nullptr);
}

int KeyboardSetting = 0;

BOOL WINAPI FakeKeyboard(UINT action, UINT /*parameter*/, void* value, UINT /*flags*/) {
  if (action != SPI_GETKEYBOARDDELAY && action != SPI_GETKEYBOARDSPEED) return FALSE;
  *static_cast<int*>(value) = KeyboardSetting;
  return TRUE;
}

TEST(Desktop, KeyboardRepeatIsInMilliseconds) {
  void* saved = nullptr;
  auto* const fake = reinterpret_cast<void*>(FakeKeyboard);
  HookAPICall(L"user32.dll", L"SystemParametersInfoW", nullptr, fake, saved);
  const TScopeGuard unhook([&] { UnhookAPICall(nullptr, fake, saved); });
  const struct {
    int Setting, Delay, Speed;
  } cases[] = {{0, 200, 435}, {3, 800, 109}, {31, 6400, 14}};
  for (const auto& [setting, delay, speed] : cases) {
    KeyboardSetting = setting;
    EXPECT_EQ(GetKeyBoardDelayInterval(), delay) << setting;
    EXPECT_EQ(GetKeyBoardSpeedInterval(), speed) << setting;
  }
}

TEST(Desktop, StartUpProbesTheMachine) {
  EXPECT_EQ(CPixelFormat, pf32bit);
  EXPECT_TRUE(MMX_ACTIVE);
}

}  // namespace
}  // namespace lumora::test
