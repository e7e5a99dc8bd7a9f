#pragma once

#include <string>
#include <string_view>

#include "host/core/component.h"
#include "host/graphics/color.h"
#include "host/graphics/font.h"
#include "host/ui/control_types.h"
#include "host/ui/measures.h"
#include "host/ui/messages.h"
#include "host/ui/stored_only.h"

namespace lumora::host {

class TWinControl;

/// A component that takes up a rectangle of a parent control, with or without a window of its own.
///
/// It declares all the common properties but publishes only Left, Top, Width, Height, Cursor and
/// Hint; each class re-publishes those that make sense for it.
class LU_HOST_API TControl : public TComponent, public TStoredOnlyProperties {
  LU_CLASS
 public:
  /// Gets every message for the control; it is WndProc until replaced (see TWindowProcHook).
  TWndMethod WindowProc;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  /// While a button is held on a control, no control is told of the mouse entering or leaving.
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;

  TControl();

  /// Hands a message to WindowProc, without the system, and gives its result.
  LRESULT Perform(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Place.

  TWinControl* GetParent() const { return FParent; }
  /// A parent frees its children with itself. Raises EInvalidOperation for a circle, also one
  /// through the control that keeps this one (GetKeeper).
  void SetParent(TWinControl* parent);
  /// The control that this one belongs inside besides its parent, which may show it there at any
  /// time: a viewer's page's viewer. None by default.
  virtual const TControl* GetKeeper() const { return nullptr; }
  /// Whether the control is `container`, or lies inside it through parents and keepers. It ends
  /// on a circle of them too.
  bool LiesInside(const TControl& container) const;
  void BringToFront();

  /// The outer rectangle, in the parent's client coordinates or else on the screen.
  TRect GetBoundsRect() const { return FBounds; }
  void SetBoundsRect(const TRect& bounds);
  /// Moves and sizes the control, within its Constraints.
  virtual void SetBounds(int left, int top, int width, int height);
  int GetLeft() const { return FBounds.Left; }
  void SetLeft(int left) { SetBounds(left, GetTop(), GetWidth(), GetHeight()); }
  int GetTop() const { return FBounds.Top; }
  void SetTop(int top) { SetBounds(GetLeft(), top, GetWidth(), GetHeight()); }
  int GetWidth() const { return FBounds.Width(); }
  void SetWidth(int width) { SetSize(width, GetHeight()); }
  int GetHeight() const { return FBounds.Height(); }
  void SetHeight(int height) { SetSize(GetWidth(), height); }
  void SetSize(int width, int height) { SetBounds(GetLeft(), GetTop(), width, height); }

  /// The area inside the border and scroll bars; its top-left corner is (0, 0).
  TRect GetClientRect() const;
  int GetClientWidth() const { return GetClientRect().Right; }
  void SetClientWidth(int width);
  int GetClientHeight() const { return GetClientRect().Bottom; }
  void SetClientHeight(int height);
  TPoint ClientToScreen(TPoint point) const { return point + GetScreenOrigin(); }
  TPoint ScreenToClient(TPoint point) const { return point - GetScreenOrigin(); }

  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign align);
  TAnchors GetAnchors() const { return FAnchors; }
  void SetAnchors(TAnchors anchors);
  TSizeConstraints& GetConstraints() { return FConstraints; }
  /// Whether the control takes the size of its contents, if its class has such a size.
  bool GetAutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool autoSize);

  /// The pixels per inch that the control's measures are meant for.
  int GetCurrentPPI() const { return FCurrentPPI; }
  /// Scales the control and its children from their present resolution to `ppi`.
  void ScaleForPPI(int ppi);

  // Look.

  bool GetVisible() const { return FVisible; }
  void SetVisible(bool visible);
  /// Makes the control visible, and asks its parents to bring it into view.
  virtual void Show();
  void Hide() { SetVisible(false); }
  /// Whether the control counts for painting and layout: it is Visible, or lies in a designer.
  bool IsDisplayed() const;
  /// Whether the control, and all that it lies in, is shown.
  bool IsOnScreen() const;
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool enabled);

  virtual std::wstring GetText() const { return FText; }
  virtual void SetText(std::wstring_view text);
  /// Caption is another name for Text.
  std::wstring GetCaption() const { return GetText(); }
  void SetCaption(std::wstring_view caption) { SetText(caption); }

  /// Setting the colour, the font or the reading order ends its following the parent's.
  TColor GetColor() const { return FColor; }
  void SetColor(TColor color);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool follow);
  TFont& GetFont() { return FFont; }
  const TFont& GetFont() const { return FFont; }
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool follow);
  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode mode);
  bool GetParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool follow);

  bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
  bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
  /// The DT_ `flags` with left and right exchanged and the reading order added, as BiDiMode asks.
  UINT DrawTextBiDiModeFlags(UINT flags) const;
  UINT DrawTextBiDiModeFlagsReadingOnly() const;

  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor cursor);
  TStyleElements GetStyleElements() const { return FStyleElements; }
  void SetStyleElements(TStyleElements elements);
  /// The custom style of this control and its children; empty for the parent's.
  const std::wstring& GetStyleName() const { return FStyleName; }
  void SetStyleName(std::wstring_view name);
  /// Whether the control's style is another than the system's.
  bool IsCustomStyleActive() const;
  /// Whether a custom style paints that element, which it never does in a designer.
  bool IsElementStyled(TStyleElement element) const;
  /// The style's version of `color` if it paints that element, else `color`.
  TColor GetShownColor(TColor color, TStyleElement element) const;

  TControlStyle GetControlStyle() const { return FControlStyle; }
  TControlState GetControlState() const { return FControlState; }
  void SetControlState(TControlState state) { FControlState = state; }

  /// Has the control painted when the application is next idle.
  virtual void Invalidate();
  /// Paints now what is waiting to be painted.
  virtual void Update();
  /// Paints the control now.
  virtual void Repaint();

  void SetName(std::wstring_view name) override;
  bool HasParent() const override { return FParent != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  /// Hands each message to its handler below, and the rest to DefaultHandler.
  virtual void WndProc(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  virtual void WMEraseBkgnd(TMessage& message);
  /// WParam may name the device context to paint into.
  virtual void WMPaint(TMessage& message);
  virtual void WMMove(TMessage& message);
  virtual void WMSize(TMessage& message);
  virtual void CMColorChanged(TMessage& message);
  virtual void CMDialogChar(TMessage& message);
  virtual void CMEnabledChanged(TMessage& message);
  virtual void CMFontChanged(TMessage& message);
  /// These two do nothing but fire their events.
  virtual void CMMouseEnter(TMessage& message);
  virtual void CMMouseLeave(TMessage& message);
  virtual void CMTextChanged(TMessage& message);
  virtual void CMVisibleChanged(TMessage& message);

  /// Each of these fires its event.
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Resize();

  /// Multiplies all measures in pixels by m / d.
  virtual void ChangeScale(int m, int d, bool isDpiChange);
  /// Takes the size of the contents if AutoSize is on. Runs when that is set, and after loading
  /// and scaling.
  virtual void AdjustSize() {}
  /// How far the client area lies inside each edge of the bounds.
  virtual TRect GetNonClientMargins() const { return {}; }
  /// The top-left corner of the client area on the screen.
  virtual TPoint GetScreenOrigin() const;

  /// For constructors: a colour of the class's own, which may still follow the parent's.
  void InitColor(TColor color, bool parentColor);
  /// Notes a text that the user has typed into the window.
  void StoreText(std::wstring_view text) { FText = text; }
  /// Notes the resolution that the present measures are meant for, without scaling them.
  void AssumePPI(int ppi);

  void LoadingEnded() override;
  void Detach() noexcept override;

  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks, csSetCaption};
  TControlState FControlState;
  bool FAutoSize = false;

 private:
  friend class TWinControl;
  friend class TMouseTracker;
  friend class TLayout;

  /// The bounds that the application last chose, and the parent's client size at that time.
  struct TAnchorBase {
    TRect Bounds;
    TSize ParentSize;
  };

  /// Stores the bounds and shows the change.
  virtual void ApplyBounds(const TRect& bounds);
  /// Tells the children that what they may inherit has changed.
  virtual void PassOnToChildren() {}
  /// The control has got another parent or another place among its siblings.
  virtual void Rearranged(bool newParent);
  virtual void ScaleChildren(int m, int d, bool isDpiChange);

  void RequestAlign();
  void RememberAnchors();
  void InvalidateBounds();
  void InheritFromParent();
  void FontChanged(TObject* sender);
  void ConstraintsChanged(TObject* sender);
  void HandleMouseButton(TMessage& message);
  void PressMouse(TMouseButton button, TShiftState shift, TPoint point);
  void ReleaseMouse(TMouseButton button, TShiftState shift, TPoint point);
  /// Left and Top as form files hold them: where they are while the parent is not scrolled.
  int GetDesignedLeft() const;
  void SetDesignedLeft(int left);
  int GetDesignedTop() const;
  void SetDesignedTop(int top);
  bool HasOwnColor() const { return !FParentColor; }
  bool HasOwnFont() const { return !FParentFont; }
  bool HasOwnBiDiMode() const { return !FParentBiDiMode; }

  TWinControl* FParent = nullptr;
  TRect FBounds;
  TAnchorBase FAnchorBase;
  TSizeConstraints FConstraints;
  TFont FFont;
  std::wstring FText;
  std::wstring FStyleName;
  TAnchors FAnchors{akLeft, akTop};
  TStyleElements FStyleElements{seFont, seClient, seBorder};
  TColor FColor = clWindow;
  int FCurrentPPI = DefaultPPI;
  TCursor FCursor = crDefault;
  TAlign FAlign = alNone;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FVisible = true;
  bool FEnabled = true;
  bool FParentColor = true;
  bool FParentFont = true;
  bool FParentBiDiMode = true;
  bool FKeepsParentFont = false;  // The font is being changed by the host, not the application.
  bool FPlacedByLayout = false;   // Likewise the bounds.
  bool FDetached = false;         // Freed; it takes no parent, child or window any more.
};

/// Puts a control into a state, such as csPaintCopy, until the scope is left.
class LU_HOST_API TScopedControlState : TImmovable {
 public:
  TScopedControlState(TControl& control, TControlStateItem state);
  ~TScopedControlState();

 private:
  TWeak<TControl> FControl;
  TControlStateItem FState;
  bool FWasSet;
};

}  // namespace lumora::host
