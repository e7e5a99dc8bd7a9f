#include "engine/lu_winapi/system.h"

#include "engine/lu_winapi.h"
#include "engine/lu_winapi/binding.h"

namespace lumora::winapi {

decltype(SetLayeredWindowAttributes) SetLayeredWindowAttributes;
decltype(UpdateLayeredWindow) UpdateLayeredWindow;
decltype(PrintWindow) PrintWindow;
decltype(TransparentBltFunc) TransparentBltFunc;
decltype(DwmIsCompositionEnabled) DwmIsCompositionEnabled;
decltype(DwmSetWindowAttribute) DwmSetWindowAttribute;

}  // namespace lumora::winapi

namespace lumora {
namespace {

using winapi::Bind;
using winapi::LoadSystemLibrary;

// The flags outlast the finalization.
bool RunOnWinNT;
bool RunOnWinNT4;
bool RunOnWin2K;
bool RunOnWinVista;
bool MsImg32Available;

TModuleHandle User32Lib;
TModuleHandle MsImg32Lib;
TModuleHandle hDWMDLL;
decltype(&GetScrollBarInfo) GetScrollBarInfoFunc;

void SetupWinNT() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  GetVersionExW(&version);
  RunOnWinNT = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
  RunOnWinNT4 = version.dwMajorVersion == 4;
}

void SetupWin2k() {
  User32Lib = LoadSystemLibrary(winapi::User32);
  Bind(winapi::SetLayeredWindowAttributes, User32Lib.Get(), "SetLayeredWindowAttributes");
  Bind(winapi::UpdateLayeredWindow, User32Lib.Get(), "UpdateLayeredWindow");
  Bind(winapi::PrintWindow, User32Lib.Get(), "PrintWindow");
  RunOnWin2K = winapi::SetLayeredWindowAttributes != nullptr;
}

void SetupMsImg() {
  // A start after a finalization must not keep what the last one found.
  MsImg32Available = false;
  winapi::TransparentBltFunc = nullptr;
  if (RunOnWinNT4 || !(RunOnWinNT || RunOnWin2K || IsWinXP())) return;
  MsImg32Lib = LoadSystemLibrary(winapi::MsImg32);
  Bind(winapi::TransparentBltFunc, MsImg32Lib.Get(), "TransparentBlt");
  MsImg32Available = static_cast<bool>(MsImg32Lib);
}

void SetupWinVista() {
  hDWMDLL = LoadSystemLibrary(L"dwmapi.dll");
  Bind(winapi::DwmIsCompositionEnabled, hDWMDLL.Get(), "DwmIsCompositionEnabled");
  Bind(winapi::DwmSetWindowAttribute, hDWMDLL.Get(), "DwmSetWindowAttribute");
  RunOnWinVista = static_cast<bool>(hDWMDLL);
}

void InitializeUnit() {
  SetupWinNT();
  SetupWin2k();
  winapi::InitThemeLibrary();
  const HMODULE user32 = GetModuleHandleW(winapi::User32);
  winapi::BindMonitors(user32);
  SetupMsImg();  // Asks whether the theme library was found.
  Bind(GetScrollBarInfoFunc, user32, "GetScrollBarInfo");
  SetupWinVista();
}

void FinalizeUnit() {
  winapi::BindMonitors(nullptr);
  MsImg32Lib.Reset();
  GetScrollBarInfoFunc = nullptr;
  hDWMDLL.Reset();
  User32Lib.Reset();
  winapi::FreeThemeLibrary();
}

}  // namespace

constinit TUnit units::lu_winapi(InitializeUnit, FinalizeUnit);

bool IsWinNT() { return RunOnWinNT; }
bool IsWinNT4() { return RunOnWinNT4; }
bool IsWin2k() { return RunOnWin2K; }
bool IsWinVista() { return RunOnWinVista; }
bool IsMsImg() { return MsImg32Available; }

bool IsWindowsAero() {
  BOOL enabled = FALSE;
  if (hDWMDLL && winapi::DwmIsCompositionEnabled) winapi::DwmIsCompositionEnabled(&enabled);
  return enabled != FALSE;
}

bool MyGetScrollBarInfo(HWND wnd, int idObject, TScrollBarInfo& psbi) {
  if (GetScrollBarInfoFunc) return GetScrollBarInfoFunc(wnd, idObject, &psbi) != FALSE;
  psbi.rgstate[0] = STATE_SYSTEM_INVISIBLE;
  return false;
}

}  // namespace lumora
