#pragma once

#include <functional>
#include <memory>

#include "host/graphics/canvas.h"
#include "host/ui/messages.h"
#include "host/ui/styles/style_services.h"

namespace lumora::host {

class TWinControl;

/// Draws, in a control's custom style, what the system would draw in its own.
///
/// A styled control has one between itself and the system's window procedure. The system still
/// does all the handling; the hook takes the painting messages, and draws over whatever the system
/// draws outside them. Any other hook on the control draws only when it is asked to.
class LU_HOST_API TStyleHook : TImmovable {
 public:
  explicit TStyleHook(TWinControl& control) : FControl(control) {}
  virtual ~TStyleHook() = default;

  /// The hook that suits the control's class.
  static std::unique_ptr<TStyleHook> For(TWinControl& control);

  /// Takes a message that is on its way to the system.
  virtual void WndProc(TMessage& message);

 protected:
  virtual const TCustomStyleServices& GetServices() const;
  virtual int GetPPI() const;

  /// Whether PaintFrame stands in for the system's border and scroll bars.
  virtual bool PaintsFrame() const { return false; }
  /// The origin of `dc` is the window's corner.
  virtual void PaintFrame(HDC /*dc*/) {}

  /// The window whose client area Paint covers: the control's, or a part of it.
  virtual HWND GetSurface() const { return GetHandle(); }
  /// Whether Paint stands in for the system's painting of the surface.
  virtual bool PaintsSurface() const { return false; }
  virtual void Paint(HDC /*dc*/) {}

  TWinControl& GetControl() const { return FControl; }
  /// The control's window, or null.
  HWND GetHandle() const;
  DWORD GetWindowStyle() const;
  TRect GetSurfaceRect() const;
  /// Whether the style paints that element, and the control does not insist on painting itself.
  bool Styles(TStyleElement element) const;
  /// Draws a line of text in the control's font, without a background; `flags` are DT_ flags.
  void DrawLine(TCanvas& canvas, std::wstring_view text, TRect rect, TColor color,
                UINT flags) const;

  /// Has `paint` cover `area` out of sight, and copies that into `dc`.
  static void PaintBuffered(HDC dc, const TRect& area, const std::function<void(HDC)>& paint);

 private:
  static LRESULT CALLBACK PartCallback(HWND window, UINT msg, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR data);

  void WatchPart();
  void PartProc(HWND part, TMessage& message);
  bool TakePainting(HWND window, TMessage& message);
  void PaintSurface(HDC dc);
  void FollowSystem(UINT message);
  void Repair();

  TWinControl& FControl;
  HWND FPart = nullptr;
  HWND FAwaitsRepair = nullptr;  // The window to which CM_STYLEREPAIR is on its way.
  bool FPainting = false;
};

}  // namespace lumora::host
