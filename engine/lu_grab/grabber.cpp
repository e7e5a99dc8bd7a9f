#include "engine/lu_grab/grabber.h"

#include <vector>

#include "host/core/class_info.h"
#include "host/core/win32.h"

namespace lumora {
namespace {

constinit std::vector<TluGrabberClass> GrabberList;

bool Serves(const TluGrabberClass& grabber, const TControl& control) {
  const TluGrabberControlClass type = grabber.GetGrabberClassType();
  if (type && control.ClassType().InheritsFrom(*type)) return true;
  std::wstring name(control.ClassName());
  CharLowerW(name.data());
  return grabber.GetGrabberClassName().find(name) != std::wstring::npos;
}

}  // namespace

void TluGrabber::GrabToBitmap(TBitmap& /*bitmap*/, int /*x*/, int /*y*/, TControl& /*control*/,
                              const TRect& /*rect*/) {}

void RegisterGrabber(const TluGrabberClass& grabber) { GrabberList.push_back(grabber); }

std::unique_ptr<TluGrabber> CreateGrabberFor(const TControl& control) {
  for (std::size_t i = GrabberList.size(); i-- > 0;) {
    if (Serves(GrabberList[i], control)) return GrabberList[i].Create();
  }
  return nullptr;
}

void FreeGrabberList() { GrabberList = std::vector<TluGrabberClass>(); }

}  // namespace lumora
