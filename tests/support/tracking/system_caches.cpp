#include "tests/support/tracking/system_caches.h"

#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/graphics/handles.h"
#include "host/ui/screen.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::test {
namespace {

void FillCursors() {
  using namespace host;
  for (const TCursor cursor : {crDefault, crCross, crIBeam, crHourGlass, crHandPoint, crSizeAll}) {
    SetCursor(Screen().GetCursorHandle(cursor));
  }
  // Those that the system shows itself: over the frame of a window, in its own controls.
  for (const wchar_t* name : {IDC_SIZENS, IDC_SIZEWE, IDC_SIZENWSE, IDC_SIZENESW, IDC_NO,
                              IDC_APPSTARTING, IDC_UPARROW, IDC_HELP}) {
    SetCursor(LoadCursorW(nullptr, name));
  }
}

/// A memory context with a bitmap to draw on.
class TScratch {
 public:
  TScratch()
      : FBitmap(CreateCompatibleBitmap(host::TWindowDC(nullptr).Get(), 64, 64)),
        FDC(CreateCompatibleDC(nullptr)),
        FSelected(FDC.Get(), FBitmap.Get()) {}

  HDC Get() const { return FDC.Get(); }

 private:
  host::TBitmapHandle FBitmap;
  host::TMemoryDC FDC;
  host::TSelectedObject FSelected;
};

/// A hidden top-level window with a frame and a caption; the caller destroys it.
HWND MakeFrame() {
  return CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

/// Whether drawing the part in the state would load a picture that none drawn before has loaded:
/// the theme keeps each picture file that it has loaded, whichever part and state it was for.
bool LoadsNewPicture(HTHEME theme, int part, int state, std::span<const int> properties,
                     std::set<std::wstring>& loaded) {
  bool fresh = false;
  for (const int property : properties) {
    std::array<wchar_t, MAX_PATH> file{};
    if (FAILED(GetThemeFilename(theme, part, state, property, file.data(), MAX_PATH))) continue;
    fresh |= loaded.insert(file.data()).second;
  }
  return fresh;
}

// The pictures of a part: one, and its glyph, for each state; or one for each range of sizes, such
// as a scroll bar's arrows at 13 pixels and at 17, which holds all its states.
constexpr std::array PicturesByState{TMT_IMAGEFILE, TMT_GLYPHIMAGEFILE};
constexpr std::array PicturesBySize{TMT_IMAGEFILE1, TMT_IMAGEFILE2, TMT_IMAGEFILE3, TMT_IMAGEFILE4,
                                    TMT_IMAGEFILE5};

/// Draws a part of pictures by size so that the theme loads each. To choose one, it takes the
/// largest whose least size fits, and where a picture has no least size it loads it to measure
/// it: at one pixel, it loads all those, and at each least size the picture of that size. It also
/// keeps each picture that it has scaled to draw a glyph, such as a scroll bar's arrow: a part
/// with glyphs is drawn at sizes from the smallest that a control has to the largest that a
/// scaled one has.
void DrawEachSize(HTHEME theme, HDC dc, int part) {
  std::vector<RECT> areas{{0, 0, 1, 1}};
  for (int image = 0; image < static_cast<int>(PicturesBySize.size()); ++image) {
    POINT least{};
    if (SUCCEEDED(GetThemePosition(theme, part, 1, TMT_MINSIZE1 + image, &least)))
      areas.push_back({0, 0, least.x, least.y});
  }
  int glyph = GT_NONE;
  GetThemeEnumValue(theme, part, 1, TMT_GLYPHTYPE, &glyph);
  if (glyph == GT_IMAGEGLYPH) {
    for (const int size : {4, 8, 11, 13, 16, 17, 20, 24, 26, 32, 40, 48, 64})
      areas.push_back({0, 0, size, size});
  }
  for (const RECT& area : areas) DrawThemeBackground(theme, dc, part, 1, &area, nullptr);
}

/// Each picture of the theme, in each state, as the system's controls and the host draw them.
void FillTheme(HDC dc) {
  static constexpr RECT Whole{0, 0, 1, 1};
  for (const wchar_t* const name :
       {VSCLASS_BUTTON, VSCLASS_COMBOBOX, VSCLASS_EDIT, VSCLASS_HEADER, VSCLASS_SCROLLBAR,
        VSCLASS_LISTVIEW, VSCLASS_TREEVIEW, VSCLASS_LISTBOX, VSCLASS_WINDOW, VSCLASS_TAB,
        VSCLASS_TOOLBAR, VSCLASS_PROGRESS, VSCLASS_TRACKBAR, VSCLASS_SPIN, VSCLASS_TOOLTIP,
        VSCLASS_MENU, VSCLASS_STATUS, VSCLASS_REBAR}) {
    const HTHEME theme = OpenThemeData(nullptr, name);
    if (!theme) continue;
    std::set<std::wstring> loaded;
    for (int part = 0; part <= 40; ++part) {
      for (int state = 0; state <= 20; ++state) {
        if (LoadsNewPicture(theme, part, state, PicturesByState, loaded))
          DrawThemeBackground(theme, dc, part, state, &Whole, nullptr);
      }
      if (LoadsNewPicture(theme, part, 1, PicturesBySize, loaded)) DrawEachSize(theme, dc, part);
    }
    CloseThemeData(theme);
  }
}

/// The pens and the pictures of the classic look.
void FillClassicShapes(HDC dc) {
  for (const UINT kind : {DFC_BUTTON, DFC_CAPTION, DFC_MENU, DFC_SCROLL}) {
    for (UINT shape = 0; shape <= 0x1F; ++shape) {
      for (const int look : {0, DFCS_PUSHED, DFCS_INACTIVE, DFCS_CHECKED, DFCS_HOT, DFCS_FLAT,
                             DFCS_MONO, DFCS_TRANSPARENT}) {
        RECT area{0, 0, 32, 32};
        DrawFrameControl(dc, &area, kind, shape | static_cast<UINT>(look));
      }
    }
  }
  for (const UINT edge : {EDGE_RAISED, EDGE_SUNKEN, EDGE_ETCHED, EDGE_BUMP}) {
    for (const int flags : {BF_RECT, BF_RECT | BF_SOFT, BF_RECT | BF_FLAT, BF_RECT | BF_MONO,
                            BF_DIAGONAL_ENDTOPRIGHT, BF_DIAGONAL_ENDBOTTOMLEFT}) {
      RECT area{0, 0, 32, 32};
      DrawEdge(dc, &area, edge, static_cast<UINT>(flags));
    }
  }
}

/// The icons of captions, and what the system keeps for the frames of forms and their children.
void FillWindowFrames(HDC dc) {
  const HWND frame = MakeFrame();
  for (const UINT flags : {DC_ICON | DC_TEXT | DC_ACTIVE, DC_ICON | DC_TEXT | DC_SMALLCAP,
                           DC_ICON | DC_TEXT | DC_GRADIENT | DC_ACTIVE}) {
    RECT area{0, 0, 64, 24};
    DrawCaption(frame, dc, &area, flags);
  }
  for (const WPARAM kind : {ICON_SMALL, ICON_BIG, ICON_SMALL2})
    SendMessageW(frame, WM_GETICON, kind, 0);
  CLIENTCREATESTRUCT children{nullptr, 0xFF00};
  const HWND client = CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 100,
                                      100, frame, nullptr, GetModuleHandleW(nullptr), &children);
  MDICREATESTRUCTW child{L"STATIC", L"", GetModuleHandleW(nullptr), 0, 0, 50, 50, WS_MAXIMIZE, 0};
  SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child));
  // Wine's X11 driver gives a window's icons to the X server as it first shows, and the caption of
  // an active window has pictures of its own.
  ShowWindow(frame, SW_SHOW);
  UpdateWindow(frame);
  DestroyWindow(frame);
  for (const wchar_t* const name : {IDI_APPLICATION, IDI_WINLOGO}) {
    for (const int size : {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CXICON)}) {
      LoadImageW(nullptr, name, IMAGE_ICON, size, size, LR_SHARED);
    }
  }
}

/// The fonts of menus, plain and bold, which the system makes when it first measures a menu.
void FillMenuFonts() {
  const HWND frame = MakeFrame();
  const HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_STRING, 1, L"Plain");
  AppendMenuW(bar, MF_STRING, 2, L"Bold");
  SetMenuDefaultItem(bar, 2, FALSE);
  SetMenu(frame, bar);
  for (int item = 0; item < 2; ++item) {
    RECT rect{};
    GetMenuItemRect(frame, bar, item, &rect);
  }
  DestroyWindow(frame);  // and its menu
}

/// The system's settings, whose keys the system keeps open once it has read one of each.
void FillSettings() {
  for (const UINT setting : {SPI_GETBEEP,
                             SPI_GETMOUSE,
                             SPI_GETBORDER,
                             SPI_GETKEYBOARDSPEED,
                             SPI_GETSCREENSAVETIMEOUT,
                             SPI_GETKEYBOARDDELAY,
                             SPI_GETICONTITLEWRAP,
                             SPI_GETMENUDROPALIGNMENT,
                             SPI_GETDRAGFULLWINDOWS,
                             SPI_GETWORKAREA,
                             SPI_GETSHOWSOUNDS,
                             SPI_GETKEYBOARDPREF,
                             SPI_GETSCREENREADER,
                             SPI_GETFONTSMOOTHING,
                             SPI_GETMOUSEHOVERTIME,
                             SPI_GETWHEELSCROLLLINES,
                             SPI_GETMENUSHOWDELAY,
                             SPI_GETMOUSESPEED,
                             SPI_GETAUDIODESCRIPTION,
                             SPI_GETFOCUSBORDERWIDTH}) {
    std::array<std::byte, 1024> value{};
    SystemParametersInfoW(setting, 0, value.data(), 0);
  }
  GetDoubleClickTime();
}

}  // namespace

void FillSystemCaches() {
  FillSettings();
  for (int index = 0; index <= COLOR_MENUBAR; ++index) GetSysColorBrush(index);
  FillCursors();
  FillMenuFonts();
  {
    const TScratch scratch;
    FillTheme(scratch.Get());

    FillClassicShapes(scratch.Get());
    FillWindowFrames(scratch.Get());
  }
  std::vector<std::unique_ptr<host::TWindowDC>> contexts(64);
  for (auto& context : contexts) context = std::make_unique<host::TWindowDC>();
}

}  // namespace lumora::test
