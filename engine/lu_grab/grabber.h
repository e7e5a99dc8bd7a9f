#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/api.h"
#include "host/graphics/bitmap.h"
#include "host/ui/control.h"

namespace lumora {

/// A class of controls; null for none.
using TluGrabberControlClass = const TClassInfo*;

/// Knows how to paint some kinds of control into a bitmap. A descendant overrides GrabToBitmap,
/// redeclares the two static functions to say which controls it serves, and is registered:
///
///     RegisterGrabber(GrabberClassOf<TChartGrabber>());
///
/// An instance lives for the capture of one control.
class LU_API TluGrabber : public TObject {
 public:
  /// Paints `control`, without its windowed children, with its outer top-left corner at (x, y).
  /// The canvas is already clipped to the part that is wanted.
  virtual void GrabToBitmap(TBitmap& bitmap, int x, int y, TControl& control, const TRect& rect);

  /// The class that is served, with its descendants.
  static TluGrabberControlClass GetGrabberClassType() { return nullptr; }
  /// The names, in lower case, of further classes. A name counts wherever it occurs in the text.
  static std::wstring GetGrabberClassName() { return {}; }
};

/// A descendant of TluGrabber, as a value.
struct TluGrabberClass {
  std::unique_ptr<TluGrabber> (*Create)();
  TluGrabberControlClass (*GetGrabberClassType)();
  std::wstring (*GetGrabberClassName)();
};

template <std::derived_from<TluGrabber> Grabber>
TluGrabberClass GrabberClassOf() {
  return {[]() -> std::unique_ptr<TluGrabber> { return std::make_unique<Grabber>(); },
          &Grabber::GetGrabberClassType, &Grabber::GetGrabberClassName};
}

/// Adds a grabber, which takes precedence over the earlier ones, until the package is finalized.
LU_API void RegisterGrabber(const TluGrabberClass& grabber);

/// An instance of the latest grabber that serves `control`, or null.
std::unique_ptr<TluGrabber> CreateGrabberFor(const TControl& control);
void FreeGrabberList();

}  // namespace lumora
