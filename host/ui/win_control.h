#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "host/graphics/brush.h"
#include "host/ui/control.h"

namespace lumora::host {

class TStyleHook;

/// What a windowed control asks of the system for its window.
struct TCreateParams {
  /// A window class of the system's, such as WC_EDITW; null for a window that the host paints.
  const wchar_t* SystemClass = nullptr;
  /// The CS_ styles of a window that the host paints.
  UINT WindowClassStyle = 0;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  /// The parent of a child window, or the owner of a pop-up.
  HWND WndParent = nullptr;
};

/// A control with a window, which can hold other controls and take the keyboard focus.
///
/// The window is made when it is first needed. Windows that the host paints are always painted
/// through a buffer, so nothing flickers.
class LU_HOST_API TWinControl : public TControl {
  LU_CLASS
 public:
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

  TWinControl();

  // The window.

  /// The window, made if need be. Raises EInvalidOperation for a child without a parent; null
  /// only when the control has been freed.
  HWND GetHandle();
  /// The window if there is one, else null.
  HWND PeekHandle() const { return FHandle; }
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded() { GetHandle(); }
  /// Whether the window and all its parents are shown.
  bool GetShowing() const { return FHandle && IsWindowVisible(FHandle); }
  /// The brush of the control's Color in its style, which erases its background.
  const TBrush& GetBrush();

  // The children.

  /// From the back to the front; those without a window come first.
  const std::vector<TControl*>& GetControls() const { return FControls; }
  /// Whether `control` is this one or lies inside it at any depth.
  bool ContainsControl(const TControl* control) const;
  /// The foremost visible and enabled child without a window at a client point, or null.
  TControl* GraphicControlAt(TPoint point) const;
  /// Asks the control and its parents to bring `child` into view.
  virtual void ShowControl(TControl& child);
  /// Hands a message to all controls inside this one, until one answers other than 0.
  LRESULT Broadcast(UINT message, WPARAM wParam, LPARAM lParam);

  TPadding& GetPadding() { return FPadding; }
  /// Lays the children out by their Align and Anchors.
  void Realign();
  /// Puts off Realign until the matching EnableAlign.
  void DisableAlign() { ++FAlignLocks; }
  void EnableAlign();

  // The keyboard.

  /// Whether the control lies on a form, and it and its parents are visible and enabled.
  bool CanFocus() const;
  bool Focused() const;
  /// Makes the control its form's ActiveControl, and focuses it if the form is shown.
  void SetFocus();
  /// Makes the first tab stop inside this control the form's ActiveControl.
  void SelectFirst();
  /// The tab stop inside this control after or before `current`, wrapping round; null for none.
  TWinControl* FindNextControl(const TWinControl* current, bool forward) const;
  /// The control's place among its siblings for the Tab key; -1 without a parent.
  int GetTabOrder() const;
  void SetTabOrder(int order);
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool tabStop) { FTabStop = tabStop; }

  // Painting.

  /// Paints the control's own client area, without background and children, into `dc`.
  virtual void PaintWindow(HDC dc);
  /// Paints the whole control, with border and children, into `dc` at (x, y).
  void PaintTo(HDC dc, int x, int y);
  void Invalidate() override;
  void Update() override;
  void Repaint() override;

  void GetChildren(const TGetChildProc& proc, TComponent& root) override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;
  std::function<void()> KeepArrangement() override;

 protected:
  ~TWinControl() override;

  /// Describes the window. It is also asked for the border's size while there is no window, so it
  /// must do nothing else.
  virtual void CreateParams(TCreateParams& params);
  /// Makes the window. An override then gives it the control's state.
  virtual void CreateWnd();
  /// Destroys the window. An override first saves the state that lives in it.
  virtual void DestroyWnd();
  /// Replaces the window, if there is one, after a change of what CreateParams says.
  void RecreateWnd();
  /// Destroys the window, if there is one, and first those of the children, which live on.
  void DestroyHandle();
  /// Makes the window and shows it, or hides it, as the control and its parent now want.
  void UpdateShowing();
  /// Shows or hides the window.
  virtual void ShowingChanged(bool showing);
  /// Whether the control appears by itself, without a parent, when it is Visible.
  virtual bool IsTopLevel() const { return false; }

  /// The part of the client area that the aligned children share.
  virtual TRect GetAlignArea();
  /// Lays the children out; Realign calls it.
  virtual void AlignControls();
  /// Moves all children, as scrolling does.
  void MoveChildren(TPoint by);

  /// Tells the form that the focus is now in this control.
  void FocusReceived();
  /// Paints what lies outside the client area into `dc`, whose origin is the window's corner.
  virtual void PrintNonClient(HDC dc);

  void WndProc(TMessage& message) override;
  /// Passes the message to the window procedure of the system, by way of the style hook.
  void DefaultHandler(TMessage& message) override;
  virtual void WMMouseActivate(TMessage& message);
  virtual void WMNCHitTest(TMessage& message);
  virtual void WMNCPaint(TMessage& message);
  virtual void WMTimer(TMessage& message);
  void WMEraseBkgnd(TMessage& message) override;
  void WMPaint(TMessage& message) override;
  void WMSize(TMessage& message) override;
  void CMEnabledChanged(TMessage& message) override;
  void CMFontChanged(TMessage& message) override;
  void CMTextChanged(TMessage& message) override;
  void CMVisibleChanged(TMessage& message) override;

  void ChangeScale(int m, int d, bool isDpiChange) override;
  TRect GetNonClientMargins() const override;
  TPoint GetScreenOrigin() const override;
  void LoadingEnded() override;
  void Detach() noexcept override;

 private:
  friend class TControl;
  friend class TStyleHook;

  static LRESULT CALLBACK WindowCallback(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  void ApplyBounds(const TRect& bounds) override;
  void PassOnToChildren() override;
  void Rearranged(bool newParent) override;
  void ScaleChildren(int m, int d, bool isDpiChange) override;

  void InsertControl(TControl& child);
  void RemoveControl(TControl& child);
  /// Puts a child in front of its siblings of its kind: windows lie in front of the controls
  /// without one.
  void PlaceInFront(TControl& child);
  /// Orders the children that are in both lists as the lists have them.
  /// The windowed controls inside this one, however deep, that have no window.
  std::vector<TWeak<TWinControl>> Windowless() const;
  void PutInOrder(const std::vector<TWeak<TControl>>& controls,
                  const std::vector<TWeak<TWinControl>>& tabList);
  void PaddingChanged(TObject* sender);
  void CollectTabOrder(std::vector<TWinControl*>& controls) const;
  void GiveUpFocus();
  void HandleKey(TMessage& message);

  void ForgetHandle() noexcept;
  void UpdateZOrder();
  void FollowWindow();
  void CallSystem(TMessage& message);
  /// Destroys the window with its descendants, except those in whose messages the system's code
  /// is still running: each of those leaves its control and goes when its last message returns.
  static void ReleaseWindow(HWND window);
  void Reflect(TMessage& message, HWND child);
  void ProvideColors(TMessage& message);

  void Restyle();
  void PaintBuffered();
  void PaintClient(HDC dc);
  void PaintGraphicControls(HDC dc, const TControl* first);
  void Print(HDC dc, LPARAM flags);

  HWND FHandle = nullptr;
  WNDPROC FSystemProc = nullptr;
  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;
  TPadding FPadding;
  TBrush FBrush;
  std::unique_ptr<TStyleHook> FStyleHook;  // From the first message under a custom style on.
  int FAlignLocks = 0;
  /// What the form file says; put in force by the parent's Loaded, which then gives each child its
  /// place.
  int FStoredTabOrder = INT_MAX;
  bool FTabStop = false;
  bool FIsSystemControl = false;
  bool FWindowShown = false;
};

/// The control whose window this is, or null.
LU_HOST_API TWinControl* FindControl(HWND window);
/// The control whose window this is or lies in, or null.
LU_HOST_API TWinControl* FindEnclosingControl(HWND window);

}  // namespace lumora::host
