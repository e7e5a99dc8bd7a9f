// The guide's grabber of one's own.

#include "examples/guide/guide.h"

namespace guide {

// A control that paints itself somewhere else than on its canvas can be captured all the same.
class TChartGrabber : public TluGrabber {
 public:
  void GrabToBitmap(TBitmap& bitmap, int x, int y, TControl& control,
                    const TRect& /*rect*/) override {
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.GetBrush().SetColor(clWhite);
    canvas.FillRect({x, y, x + control.GetWidth(), y + control.GetHeight()});
  }

  // It serves paint boxes, and any class whose name holds "chart".
  static TluGrabberControlClass GetGrabberClassType() { return &TPaintBox::Class(); }
  static std::wstring GetGrabberClassName() { return L"chart"; }
};

void RegisterChartGrabber() { RegisterGrabber(GrabberClassOf<TChartGrabber>()); }

}  // namespace guide
