// The choice of grabber, the private messages, and paint handlers that misbehave.

#include "engine/lu_grabclass.h"
#include "host/core/class_info.h"
#include "host/ui/standard/paint_box.h"
#include "host/ui/window_proc_hook.h"
#include "tests/engine/capture_form.h"
#include "tests/support/colors.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

constexpr TRect Everything{-999, -999, 999, 999};

void Fill(HDC dc, const TRect& rect, TColor color) {
  TCanvas canvas(dc);
  canvas.GetBrush().SetColor(color);
  canvas.FillRect(rect);
}

// Grabbers stay registered, so they serve classes that no other test has.
class TChart : public TPanel {
  LU_CLASS
};
class TPieChart : public TChart {
  LU_CLASS
};

const TClassInfo& TChart::Class() {
  static const auto info = DescribeClass<TChart, TPanel>(L"TChart");
  return info;
}

const TClassInfo& TPieChart::Class() {
  static const auto info = DescribeClass<TPieChart, TChart>(L"TPieChart");
  return info;
}

/// Paints everywhere, and marks the control's point (5, 5).
class TChartGrabber : public TluGrabber {
 public:
  void GrabToBitmap(TBitmap& bitmap, int x, int y, TControl&, const TRect&) override {
    Fill(bitmap.GetCanvas().GetHandle(), Everything, clRed);
    bitmap.GetCanvas().SetPixel(x + 5, y + 5, clBlue);
  }
  static TluGrabberControlClass GetGrabberClassType() { return &TChart::Class(); }
};

class TIdleGrabber : public TluGrabber {
 public:
  static std::wstring GetGrabberClassName() { return L"tgauge;tpiechart3d"; }
};

using Capture = TFormFixture;

TEST_F(Capture, LatestGrabberThatServesTheControlPaintsIt) {
  RegisterGrabber(GrabberClassOf<TChartGrabber>());
  RegisterGrabber(GrabberClassOf<TIdleGrabber>());
  auto* const chart = Add<TChart>({0, 0, 20, 20});
  Add<TPanel>({10, 10, 40, 40}, chart)->SetColor(clLime);

  TBitmap whole(40, 40);
  GrabControlToBitmap(whole, 7, 3, chart, Everything);
  EXPECT_EQ(PixelsOf(whole).Count(Red), 20 * 20 - 10 * 10 - 1);
  EXPECT_EQ(PixelsOf(whole).Count(Green), 9 * 9);
  EXPECT_EQ(PixelsOf(whole).GetPixel(12, 8), Blue);

  TBitmap part(40, 40);
  GrabControlToBitmap(part, 7, 3, chart, {4, 2, 14, 13});
  EXPECT_EQ(PixelsOf(part).Count(Red), 10 * 11 - 4 * 3 - 1);
  EXPECT_EQ(PixelsOf(part).Count(Green), 3 * 2);
  EXPECT_EQ(PixelsOf(part).GetPixel(12, 8), Blue);

  Fill(part.GetCanvas().GetHandle(), Everything, clLime);
  GrabControlToBitmap(part, 0, 0, Add<TPieChart>({0, 0, 20, 20}), {2, 2, 9, 9});
  EXPECT_EQ(PixelsOf(part).Count(Green), 40 * 40);
}

TEST_F(Capture, NothingToPaintLeavesTheBitmapBlank) {
  auto* const panel = Add<TPanel>({0, 0, 20, 20});
  EXPECT_TRUE(GrabToluBitmap(panel, {9, 9, 3, 12})->Empty());
  EXPECT_EQ(PixelsOf(*GrabToBitmap(panel, {20, 0, 25, 4})).Count(White), 20);
  EXPECT_EQ(PixelsOf(*GrabToBitmap(nullptr, {0, 0, 5, 4})).Count(White), 20);
  panel->Hide();
  EXPECT_EQ(PixelsOf(*GrabToBitmap(panel, {0, 0, 5, 4})).Count(White), 20);
}

TEST_F(Capture, WindowMayPaintItsOwnFrame) {
  auto* const box = Add<TScrollBox>({10, 10, 50, 40});
  box->SetColor(clLime);
  Form->SetColor(clLime);
  ShowForm();
  const auto answer = [this](TMessage& message, const TWndMethod& next) {
    if (message.Msg == CM_LUNCPAINT) {
      Log.emplace_back("frame");
      Fill(message.GetDC(), Everything, clRed);
      MoveWindowOrg(message.GetDC(), 50, 50);  // Must not last.
      message.Result = LU_RESULT;
    } else if (message.Msg == CM_LUPAINT) {
      Log.emplace_back("extra");
      Fill(message.GetDC(), {-9, -9, 1, 1}, clBlue);
    } else {
      if (message.Msg == WM_PRINT) Log.emplace_back("print");
      if (message.Msg == WM_ERASEBKGND) Log.emplace_back("erase");
      if (message.Msg == WM_PAINT) Log.emplace_back("paint");
      next(message);
    }
  };
  {
    const TWindowProcHook hook(*box, answer);
    const TScreenshot image = PixelsOf(*GrabToBitmap(box, {0, 0, 40, 30}));
    EXPECT_THAT(TakeLog(), ElementsAre("frame", "erase", "paint", "extra"));
    EXPECT_EQ(image.Count(Red), 40 * 30 - 36 * 26);
    EXPECT_EQ(image.Count(Green), 36 * 26 - 1);
    EXPECT_EQ(image.GetPixel(2, 2), Blue);
  }

  box->SetBounds(-10, -10, 5, 5);  // Under the form's frame, if that has any width.
  const TWindowProcHook hook(*Form, answer);
  const TRect outer{0, 0, Form->GetWidth(), Form->GetHeight()};
  const TScreenshot image = PixelsOf(*GrabToBitmap(Form.Get(), outer));
  EXPECT_THAT(TakeLog(), ElementsAre("frame", "erase", "paint"));
  EXPECT_EQ(image.Count(Green), 400 * 300);
  EXPECT_EQ(image.Count(Red), outer.Width() * outer.Height() - 400 * 300);
}

TEST_F(Capture, ExceptionReachesTheCallerAndLeavesNoTrace) {
  auto* const panel = Add<TPanel>({10, 10, 50, 40});
  auto* const box = Add<TPaintBox>({5, 5, 15, 15}, panel);
  ShowForm();
  box->OnPaint = [&](TObject*) {
    EXPECT_TRUE(panel->GetControlState().Contains(csPaintCopy));
    throw EInvalidOperation(L"No paint");
  };
  TBitmap bitmap(60, 60);
  EXPECT_THROW(GrabControlToBitmap(bitmap, 3, 4, panel, Everything), EInvalidOperation);
  EXPECT_THROW(GrabToluBitmap(Form.Get(), GetRealClientRect(*Form)), EInvalidOperation);
  box->OnPaint = nullptr;

  EXPECT_FALSE(panel->GetControlState().Contains(csPaintCopy));
  EXPECT_FALSE(bitmap.GetCanvas().IsLocked());
  Fill(bitmap.GetCanvas().GetHandle(), {0, 0, 60, 60}, clRed);
  EXPECT_EQ(PixelsOf(bitmap).Count(Red), 60 * 60);
}

TEST_F(Capture, PaintHandlerMayFreeAnyControl) {
  ShowForm();
  const TRect client = GetRealClientRect(*Form);
  for (int victim = 0; victim < 4; ++victim) {
    auto* const parent = Add<TScrollBox>({10, 10, 90, 90});
    auto* const box = Add<TPaintBox>({5, 5, 15, 15}, parent);
    Add<TEdit>({5, 20, 60, 44}, parent);
    auto* const later = Add<TListView>({100, 10, 190, 90});
    Pump();
    const TWeak<TControl> victims[] = {box, parent, later, Form.Get()};
    box->OnPaint = [doomed = victims[victim]](TObject*) {
      if (doomed) doomed->Free();
    };
    EXPECT_EQ(GrabToluBitmap(Form.Get(), client)->GetWidth(), 400);
    EXPECT_FALSE(victims[victim]);
  }
}

}  // namespace
}  // namespace lumora::test
