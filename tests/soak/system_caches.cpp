#include "tests/soak/system_caches.h"

#include <memory>
#include <vector>

#include "host/graphics/handles.h"
#include "host/ui/screen.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::soak {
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

/// Each part of the theme, in each state, as the system's controls and the host draw them. A part
/// may have a picture for each range of sizes, such as a scroll bar's arrows at 13 pixels and at
/// 17, which holds all its states: each part is also drawn at sizes from the smallest that a
/// control has to the largest that a scaled one has, and as wide or as tall as a bar.
void FillTheme(HDC dc) {
  static constexpr RECT Whole{0, 0, 48, 48};
  static constexpr int Sizes[] = {4, 8, 11, 13, 16, 17, 20, 24, 26, 32, 40, 48, 64};
  for (const wchar_t* const name :
       {VSCLASS_BUTTON, VSCLASS_COMBOBOX, VSCLASS_EDIT, VSCLASS_HEADER, VSCLASS_SCROLLBAR,
        VSCLASS_LISTVIEW, VSCLASS_TREEVIEW, VSCLASS_LISTBOX, VSCLASS_WINDOW, VSCLASS_TAB,
        VSCLASS_TOOLBAR, VSCLASS_PROGRESS, VSCLASS_TRACKBAR, VSCLASS_SPIN, VSCLASS_TOOLTIP,
        VSCLASS_MENU, VSCLASS_STATUS, VSCLASS_REBAR}) {
    const HTHEME theme = OpenThemeData(nullptr, name);
    if (!theme) continue;
    for (int part = 0; part <= 40; ++part) {
      for (int state = 0; state <= 20; ++state)
        DrawThemeBackground(theme, dc, part, state, &Whole, nullptr);
      for (const int size : Sizes) {
        for (const RECT area : {RECT{0, 0, size, size}, RECT{0, 0, size, 64}, RECT{0, 0, 64, size}})
          DrawThemeBackground(theme, dc, part, 1, &area, nullptr);
      }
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

}  // namespace

void FillSystemCaches() {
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

}  // namespace lumora::soak
