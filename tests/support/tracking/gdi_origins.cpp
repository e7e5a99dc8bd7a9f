/*
 * Redirects the imports of GDI and window functions to wrappers that call the real function and
 * record who called. GDI objects and windows have tables indexed by the low word of the handle;
 * icons and taken device contexts have lists of live handles. Functions that destroy or release
 * clear the records, and the Describe functions turn what remains into text. TrackGdiOrigins must
 * run first, as it fills the Real pointers that the wrappers and DescribeIcon call. Growing serial
 * numbers let a caller ask only about what came after a given moment.
 */
#include "tests/support/tracking/gdi_origins.h"

#include <commctrl.h>

#include <array>
#include <atomic>
#include <string_view>

#include "host/core/text.h"
#include "tests/support/crash_report.h"
#include "tests/support/tracking/allocations.h"
#include "tests/support/tracking/frames.h"
#include "tests/support/tracking/imports.h"
#include "tests/support/tracking/live_handles.h"

namespace lumora::test {

using host::ToUtf8;

namespace {

// Wine's GDI handles are indices into one table of 64 K entries; for each, when and where the call
// that last made an object there was. Tables of fixed size, so that tracing allocates nothing.
struct TOrigin {
  // 0 marks an entry without a record; real serials begin at 1, as ObjectsMade is raised before it
  // is stored.
  unsigned Serial = 0;
  TFrames Frames{};
};
std::array<TOrigin, 0x10000> Origins{};
std::atomic<unsigned> ObjectsMade = 0;

TLiveHandles<HICON, 4096> Icons;
// Device contexts that a window gives, taken and not yet given back.
TLiveHandles<HDC, 4096> TakenDCs;

/// A bitmap is one block of memory, and a huge one is a fault as a huge block is.
void CheckSize(HGDIOBJ object) {
  BITMAP bitmap{};
  // The hooks pass in whatever they made, null included, so all but bitmaps are turned away here.
  if (GetObjectType(object) != OBJ_BITMAP || !GetObjectW(object, sizeof bitmap, &bitmap)) return;
  // The cast comes before the product, which could overflow an int. A bitmap of 16,384 x 16,384
  // pixels at 32 bits has 65,536 bytes a row and 2^30 in all, which just reaches HugeBlock.
  const auto bytes = static_cast<std::size_t>(bitmap.bmWidthBytes) * bitmap.bmHeight;
  if (bytes >= HugeBlock) {
    EndWithFault("made a bitmap of " + std::to_string(bitmap.bmWidth) + " x " +
                 std::to_string(bitmap.bmHeight) + " at" + Describe(Caller()));
  }
}

void Remember(HGDIOBJ object, const TFrames& frames) {
  // The type is 0 for a handle that is no GDI object, such as an icon from CopyImage. Recording it
  // would overwrite the entry of an unrelated object with the same low word.
  if (object && GetObjectType(object) != 0) {
    Origins[LOWORD(HandleToULong(object))] = {++ObjectsMade, frames};
  }
}

void RememberIcon(HICON icon, const TFrames& frames) {
  if (!icon) return;
  // The same handle can come again, when the system reuses its value or gives out a shared icon.
  // Removing it first keeps one record for it, with the latest place.
  Icons.Remove(icon);
  Icons.Add(icon, frames);
}

/// A system function whose result is remembered as a GDI object (`Icon` false) or an icon.
template <class Function, int Id, bool Icon = false>
struct THook;

// Taking the function's type apart gives Call the same parameters, result and calling convention
// as the function it stands in for. Id makes each hook a type of its own: two functions of one
// type would otherwise share Real, and the second lookup would overwrite the first.
template <class Result, class... Arguments, int Id, bool Icon>
struct THook<Result(WINAPI*)(Arguments...), Id, Icon> {
  static inline Result(WINAPI* Real)(Arguments...) = nullptr;

  static Result WINAPI Call(Arguments... arguments) {
    const Result result = Real(arguments...);
    // A function that loads an icon may give a bitmap, which is a GDI object.
    if (Icon && GetObjectType(result) == 0) {
      // A null result has type 0 too, so a failed load comes here, and RememberIcon drops it.
      RememberIcon(reinterpret_cast<HICON>(result), Caller());
    } else {
      CheckSize(result);
      // Caller leaves out the function that calls it, so it is called here and not in Remember:
      // the first frame is then the code that called the hooked function.
      Remember(result, Caller());
    }
    return result;
  }

  // Sets Real before it returns the entry, so the real function is known by the time an import can
  // lead to Call.
  static TRedirection In(const char* library, const char* name) {
    Real = Procedure<decltype(Real)>(library, name);
    return {name, reinterpret_cast<void*>(&Call)};
  }
};

// The same for windows, whose handles are indices into a table of their own, with a generation in
// the high word: a window that went without being forgotten leaves a record that the next window
// at its index does not match.
struct TWindowOrigin {
  // The whole handle, as the low word that picks the entry does not tell one window from a later
  // one at the same index.
  HWND Window = nullptr;
  TFrames Frames{};
};
std::array<TWindowOrigin, 0x10000> WindowOrigins{};

void RememberWindow(HWND window, const TFrames& frames) {
  if (window) WindowOrigins[LOWORD(HandleToULong(window))] = {window, frames};
}

// If window 0x00010046 went without being forgotten, 0x00020046 finds its record at entry 0x0046,
// but the handles differ and it counts as untraced.
bool IsTraced(HWND window) { return WindowOrigins[LOWORD(HandleToULong(window))].Window == window; }

// Windows are traced where they are asked for: the thread's hook runs behind a call from the
// system, whose stack ends there. The system's own code asks for windows too, through the call
// below CreateWindowExW, which on x64 is hooked in user32 itself.
decltype(&::CreateWindowExW) RealCreateWindowExW = nullptr;

HWND WINAPI TrackedCreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style,
                                   int x, int y, int width, int height, HWND parent, HMENU menu,
                                   HINSTANCE instance, LPVOID parameter) {
  const HWND window = RealCreateWindowExW(exStyle, className, text, style, x, y, width, height,
                                          parent, menu, instance, parameter);
  // Where TrackedNtUserCreateWindowEx is in place too, it has already recorded this window during
  // the call above. This record replaces that one, so the frames begin at the call of
  // CreateWindowExW and not inside the system.
  RememberWindow(window, Caller());
  return window;
}

#ifdef _WIN64
// Wine's win32u, as Wine 8 declares it.
using TNtUserCreateWindowEx = HWND(WINAPI*)(DWORD, void*, void*, void*, DWORD, INT, INT, INT, INT,
                                            HWND, HMENU, HINSTANCE, void*, DWORD, HINSTANCE, DWORD,
                                            BOOL);
TNtUserCreateWindowEx RealNtUserCreateWindowEx = nullptr;

HWND WINAPI TrackedNtUserCreateWindowEx(DWORD exStyle, void* className, void* version, void* text,
                                        DWORD style, INT x, INT y, INT width, INT height,
                                        HWND parent, HMENU menu, HINSTANCE instance,
                                        void* parameter, DWORD flags, HINSTANCE clientInstance,
                                        DWORD unknown, BOOL ansi) {
  const HWND window = RealNtUserCreateWindowEx(exStyle, className, version, text, style, x, y,
                                               width, height, parent, menu, instance, parameter,
                                               flags, clientInstance, unknown, ansi);
  RememberWindow(window, Caller());
  return window;
}

void TrackWindowsMadeBySystem() {
  RealNtUserCreateWindowEx = Procedure<TNtUserCreateWindowEx>("win32u.dll", "NtUserCreateWindowEx");
  // Windows that only this hook would see are then described as made where no call was traced.
  if (!RealNtUserCreateWindowEx) return;  // Not Wine, or another Wine.
  RedirectImportsEverywhere(
      "win32u.dll",
      {{"NtUserCreateWindowEx", reinterpret_cast<void*>(&TrackedNtUserCreateWindowEx)}});
}
#else
// In other builds windows are traced through CreateWindowExW alone.
void TrackWindowsMadeBySystem() {}
#endif

/// The system gives a destroyed window's index to the next.
LRESULT CALLBACK ForgetDestroyedWindows(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_DESTROYWND) WindowOrigins[LOWORD(wParam)] = {};
  // The next hook's answer is passed on unchanged: for this kind of hook, a value other than 0 can
  // stop a window from being created or destroyed.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

decltype(&::DeleteObject) RealDeleteObject = nullptr;
decltype(&::DeleteDC) RealDeleteDC = nullptr;
decltype(&::GetIconInfo) RealGetIconInfo = nullptr;
decltype(&::DestroyIcon) RealDestroyIcon = nullptr;
decltype(&::DestroyCursor) RealDestroyCursor = nullptr;

// Clearing the entry also sets its serial back to 0, so MadeSince gives false until another object
// is recorded at that index.
void Forget(HGDIOBJ object) {
  if (object) Origins[LOWORD(HandleToULong(object))] = {};
}

BOOL WINAPI TrackedDeleteObject(HGDIOBJ object) {
  const BOOL done = RealDeleteObject(object);
  // A deletion can fail, as for a bitmap still selected into a device context. The object then
  // lives on, and so must its record.
  if (done) Forget(object);
  return done;
}

BOOL WINAPI TrackedDeleteDC(HDC dc) {
  const BOOL done = RealDeleteDC(dc);
  if (done) Forget(dc);
  return done;
}

/// The bitmaps that it gives are the caller's to delete.
BOOL WINAPI TrackedGetIconInfo(HICON icon, PICONINFO info) {
  const BOOL done = RealGetIconInfo(icon, info);
  if (done) {
    // An icon without colours has no colour bitmap; Remember ignores the null.
    Remember(info->hbmColor, Caller());
    Remember(info->hbmMask, Caller());
  }
  return done;
}

BOOL WINAPI TrackedDestroyIcon(HICON icon) {
  // The record goes before the call and whatever its result, unlike that of a GDI object, which
  // stays when the deletion fails.
  Icons.Remove(icon);
  return RealDestroyIcon(icon);
}

BOOL WINAPI TrackedDestroyCursor(HCURSOR cursor) {
  // Icons and cursors share one handle type, and so one list.
  Icons.Remove(cursor);
  return RealDestroyCursor(cursor);
}

decltype(&::GetDC) RealGetDC = nullptr;
decltype(&::GetDCEx) RealGetDCEx = nullptr;
decltype(&::GetWindowDC) RealGetWindowDC = nullptr;
decltype(&::ReleaseDC) RealReleaseDC = nullptr;

HDC Took(HDC dc, HWND window, const TFrames& frames) {
  // A null context, from a call that failed, is not counted. When the list takes no more, the
  // program ends, as CountTakenDCs would be wrong from then on.
  if (dc && !TakenDCs.Add(dc, frames, window)) {
    EndWithFault("took more device contexts than can be followed, the last at" + Describe(frames));
  }
  return dc;
}

HDC WINAPI TrackedGetDC(HWND window) { return Took(RealGetDC(window), window, Caller()); }

HDC WINAPI TrackedGetDCEx(HWND window, HRGN clip, DWORD flags) {
  return Took(RealGetDCEx(window, clip, flags), window, Caller());
}

HDC WINAPI TrackedGetWindowDC(HWND window) {
  return Took(RealGetWindowDC(window), window, Caller());
}

int WINAPI TrackedReleaseDC(HWND window, HDC dc) {
  const int done = RealReleaseDC(window, dc);
  // A context whose release failed still counts as taken.
  if (done) TakenDCs.Remove(dc);
  return done;
}

std::string DescribeIcon(HICON icon) {
  ICONINFO info{};
  // The Real functions are called directly here, so the bitmaps made for the description are
  // neither recorded nor counted in ObjectsMade.
  if (!RealGetIconInfo(icon, &info)) return "?";
  BITMAP mask{};
  GetObjectW(info.hbmMask, sizeof mask, &mask);
  const bool colour = info.hbmColor != nullptr;
  if (info.hbmColor) RealDeleteObject(info.hbmColor);
  RealDeleteObject(info.hbmMask);
  // Without a colour bitmap, the mask holds two masks, one above the other, and is twice as high
  // as the icon: a mask of 32 x 64 gives "32x32".
  return std::to_string(mask.bmWidth) + "x" +
         std::to_string(colour ? mask.bmHeight : mask.bmHeight / 2) +
         (info.fIcon ? " icon" : " cursor");
}

}  // namespace

void TrackGdiOrigins() {
  // These pointers are filled before the first redirection, as a redirected call goes straight
  // through them.
  RealDeleteObject = Procedure<decltype(RealDeleteObject)>("gdi32.dll", "DeleteObject");
  RealDeleteDC = Procedure<decltype(RealDeleteDC)>("gdi32.dll", "DeleteDC");
  RealGetIconInfo = Procedure<decltype(RealGetIconInfo)>("user32.dll", "GetIconInfo");
  RealDestroyIcon = Procedure<decltype(RealDestroyIcon)>("user32.dll", "DestroyIcon");
  RealDestroyCursor = Procedure<decltype(RealDestroyCursor)>("user32.dll", "DestroyCursor");
  RealCreateWindowExW = Procedure<decltype(RealCreateWindowExW)>("user32.dll", "CreateWindowExW");
  RealGetDC = Procedure<decltype(RealGetDC)>("user32.dll", "GetDC");
  RealGetDCEx = Procedure<decltype(RealGetDCEx)>("user32.dll", "GetDCEx");
  RealGetWindowDC = Procedure<decltype(RealGetWindowDC)>("user32.dll", "GetWindowDC");
  RealReleaseDC = Procedure<decltype(RealReleaseDC)>("user32.dll", "ReleaseDC");
  // The hook sees the calling thread's windows only. A window destroyed on another thread keeps
  // its record, which IsTraced tells from a successor's by the full handle.
  SetWindowsHookExW(WH_CBT, ForgetDestroyedWindows, nullptr, GetCurrentThreadId());
  const char* const gdi = "gdi32.dll";
  RedirectImportsEverywhere(
      gdi, {
               THook<decltype(&::CreatePen), 1>::In(gdi, "CreatePen"),
               THook<decltype(&::CreatePenIndirect), 2>::In(gdi, "CreatePenIndirect"),
               THook<decltype(&::ExtCreatePen), 3>::In(gdi, "ExtCreatePen"),
               THook<decltype(&::CreateBitmap), 4>::In(gdi, "CreateBitmap"),
               THook<decltype(&::CreateBitmapIndirect), 5>::In(gdi, "CreateBitmapIndirect"),
               THook<decltype(&::CreateCompatibleBitmap), 6>::In(gdi, "CreateCompatibleBitmap"),
               THook<decltype(&::CreateDIBSection), 7>::In(gdi, "CreateDIBSection"),
               THook<decltype(&::CreateDIBitmap), 8>::In(gdi, "CreateDIBitmap"),
               THook<decltype(&::CreateSolidBrush), 9>::In(gdi, "CreateSolidBrush"),
               THook<decltype(&::CreatePatternBrush), 10>::In(gdi, "CreatePatternBrush"),
               THook<decltype(&::CreateFontIndirectW), 11>::In(gdi, "CreateFontIndirectW"),
               THook<decltype(&::CreateCompatibleDC), 12>::In(gdi, "CreateCompatibleDC"),
               THook<decltype(&::CreateRectRgn), 13>::In(gdi, "CreateRectRgn"),
               {"DeleteObject", reinterpret_cast<void*>(&TrackedDeleteObject)},
               {"DeleteDC", reinterpret_cast<void*>(&TrackedDeleteDC)},
           });
  const char* const user = "user32.dll";
  // The argument `true` marks functions whose result may be an icon; those results go to Icons
  // unless they prove to be GDI objects.
  RedirectImportsEverywhere(
      user, {
                THook<decltype(&::CopyImage), 20>::In(user, "CopyImage"),
                THook<decltype(&::LoadImageW), 21, true>::In(user, "LoadImageW"),
                THook<decltype(&::CreateIconIndirect), 22, true>::In(user, "CreateIconIndirect"),
                THook<decltype(&::CopyIcon), 23, true>::In(user, "CopyIcon"),
                THook<decltype(&::CreateIconFromResourceEx), 24, true>::In(
                    user, "CreateIconFromResourceEx"),
                {"GetIconInfo", reinterpret_cast<void*>(&TrackedGetIconInfo)},
                {"DestroyIcon", reinterpret_cast<void*>(&TrackedDestroyIcon)},
                {"DestroyCursor", reinterpret_cast<void*>(&TrackedDestroyCursor)},
                {"CreateWindowExW", reinterpret_cast<void*>(&TrackedCreateWindowExW)},
                {"GetDC", reinterpret_cast<void*>(&TrackedGetDC)},
                {"GetDCEx", reinterpret_cast<void*>(&TrackedGetDCEx)},
                {"GetWindowDC", reinterpret_cast<void*>(&TrackedGetWindowDC)},
                {"ReleaseDC", reinterpret_cast<void*>(&TrackedReleaseDC)},
            });
  TrackWindowsMadeBySystem();
  const char* const controls = "comctl32.dll";
  // Each call makes a new icon that the caller must destroy, so it is followed like the loaded
  // ones.
  RedirectImports(controls, {THook<decltype(&::ImageList_GetIcon), 30, true>::In(
                                controls, "ImageList_GetIcon")});
}

std::string DescribeOrigin(HGDIOBJ object) {
  const TFrames& frames = Origins[LOWORD(HandleToULong(object))].Frames;
  // A null first frame means no record: a stock object, say, or one made before the tracking
  // began. The text is then empty, so that it can be appended as it is.
  return frames[0] ? " made at" + Describe(frames) : "";
}

unsigned GdiObjectsMade() { return ObjectsMade; }

bool MadeSince(HGDIOBJ object, unsigned since) {
  // `since` is an earlier result of GdiObjectsMade. If that was 40, the next object gets 41 and
  // passes; an object without a record has 0 and does not.
  return Origins[LOWORD(HandleToULong(object))].Serial > since;
}

std::string DescribeWindowOrigin(HWND window) {
  if (IsCursorClipWindow(window)) return " made by the system to keep the cursor on a full screen";
  return IsTraced(window)
             ? " made at" + Describe(WindowOrigins[LOWORD(HandleToULong(window))].Frames)
             : " made where no call was traced";
}

namespace {

/// Whether `window` is of the class `name`, and no traced call made it.
bool IsUntracedOfClass(HWND window, std::wstring_view name) {
  // Room for more than the name, so that a longer one is not cut down to it.
  wchar_t found[16] = L"";
  GetClassNameW(window, found, 16);
  // The class alone would not do: a window of the same class that a traced call made is not taken
  // for the system's.
  return found == name && !IsTraced(window);
}

}  // namespace

bool IsCursorClipWindow(HWND window) { return IsUntracedOfClass(window, L"Message"); }

bool IsImeWindow(HWND window) { return IsUntracedOfClass(window, L"IME"); }

std::string DescribeLiveIcons(unsigned since) {
  std::string text;
  Icons.ForEachSince(since, [&](const auto& icon) {
    text +=
        (text.empty() ? "" : "; ") + DescribeIcon(icon.Value) + " made at" + Describe(icon.Frames);
  });
  return text;
}

// Taken at some moment, this is the `since` with which DescribeLiveIcons leaves out the icons
// recorded until then.
unsigned IconsMade() { return Icons.Serial(); }

int CountTakenDCs() { return TakenDCs.Count(); }

unsigned DCsTaken() { return TakenDCs.Serial(); }

std::string DescribeTakenDCs(unsigned since) {
  std::string text;
  TakenDCs.ForEachSince(since, [&](const auto& taken) {
    // The class comes from the record, as the window may be gone by now and could no longer be
    // asked. A null window stands for the screen, which is never reported as gone.
    text += "\n    a device context of " +
            (taken.Window ? "a window of class " + ToUtf8(taken.Class.data())
                          : std::string("the screen")) +
            (!taken.Window || IsWindow(taken.Window) ? "" : " that is gone") + ", taken at" +
            Describe(taken.Frames);
  });
  return text;
}

}  // namespace lumora::test
