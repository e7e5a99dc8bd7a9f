// The guide's screenshots.

#include <filesystem>

#include "engine/lu_grab/capture.h"
#include "host/ui/control.h"

using namespace lumora;
using namespace lumora::host;

// The control as it paints itself, children and all, wherever it lies and whatever covers it.
void SaveLook(TControl& control, const std::filesystem::path& file) {
  GrabToBitmap(&control, {0, 0, control.GetWidth(), control.GetHeight()})->SaveToFile(file);
}

// What the screen shows there, in screen coordinates.
void SaveScreen(const TRect& area, const std::filesystem::path& file) {
  GrabDesktopToBitmap(area)->SaveToFile(file);
}
