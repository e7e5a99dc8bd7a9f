#pragma once

#include <vector>

#include "host/design/designer.h"
#include "host/ui/scrolling_win_control.h"

namespace lumora::host {

/// An fsMDIChild form lies inside the application's main form, which must be an fsMDIForm.
LU_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop);
/// Where a form appears when it is first shown: where it was designed; where and as large as the
/// system places a new window (poDefault), or only where or only as large; in the middle of the
/// work area, of the whole desktop, of the application's main form or of the form that owns it.
LU_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
        poDesktopCenter, poMainFormCenter, poOwnerFormCenter);
LU_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized);

/// What Close does: nothing, or hide, free or minimise the form (an MDI child's first choice).
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<TObject*, TCloseAction&>;
/// Gets the old and the new pixels per inch.
using TMonitorDpiChangedEvent = TEvent<TObject*, int, int>;

/// A top-level window.
///
/// A form reads itself from the RCDATA resource that has its class's name, when the module of the
/// class has one; a form class that derives from another reads the resources of its ancestors
/// first, and its own into what they have made (see ReadClassResources). The class's table names
/// the fields and handlers that the resource may use.
class LU_HOST_API TCustomForm : public TScrollingWinControl {
  LU_CLASS
 public:
  /// Fired when the form has been read from a form file.
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  /// Fired just before the window appears.
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  /// The handler chooses what Close does.
  TCloseEvent OnClose;
  TNotifyEvent OnPaint;
  TMonitorDpiChangedEvent OnAfterMonitorDpiChanged;
  /// Stored only: OnCreate always comes when the form has been read.
  bool OldCreateOrder = false;

  TCustomForm();

  /// Shows the form in front of the others.
  void Show() override;
  /// Shows the form, with all other windows disabled, until it gets a ModalResult. Gives mrCancel
  /// when the form is closed, hidden or freed, or the application ends.
  TModalResult ShowModal();
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult result);
  /// Does what the close box does. Closing the main form ends the application.
  void Close();
  /// Frees the form when the current message has been handled.
  void Release();

  /// The control that has the focus whenever the form is active.
  TWinControl* GetActiveControl() const { return FActiveControl; }
  /// Raises EInvalidOperation for a control that lies on another form or cannot be focused.
  void SetActiveControl(TWinControl* control);

  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style);
  TFormStyle GetFormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle style);
  /// The MDI client window of an fsMDIForm; null for any other form.
  HWND GetClientHandle() const { return HandleAllocated() ? FClientHandle : nullptr; }
  /// Where the form appears when it is first shown.
  TPosition GetPosition() const { return FPosition; }
  void SetPosition(TPosition position) { FPosition = position; }
  TWindowState GetWindowState() const { return FWindowState; }
  void SetWindowState(TWindowState state);

  /// Whether the form scales itself to its monitor, when first shown and when that changes.
  bool GetScaled() const { return FScaled; }
  void SetScaled(bool scaled) { FScaled = scaled; }

  /// The designer that the form lies in, or null.
  IDesigner* GetDesigner() const { return FDesigner; }
  void SetDesigner(IDesigner* designer) { FDesigner = designer; }

  void DefineProperties(TFiler& filer) override;
  void Loaded() override;
  std::function<void()> KeepArrangement() override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Detach() noexcept override;

  void CreateParams(TCreateParams& params) override;
  /// An fsMDIForm's also makes the MDI client, and remakes in it the windows of the children that
  /// the last one held.
  void CreateWnd() override;
  void DestroyWnd() override;
  void ShowingChanged(bool showing) override;
  bool IsTopLevel() const override { return true; }
  void WndProc(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void Paint() override;

  void AlignControls() override;
  void AdjustSize() override;
  void LoadingEnded() override;

 private:
  friend class TWinControl;

  void ReadResource();
  HWND MainMDIClient() const;
  /// The forms whose windows lie in the MDI client, the foremost first.
  std::vector<TWeak<TCustomForm>> MDIChildren() const;
  /// Makes again, in the new MDI client, the windows of those that had them in the last one.
  void RemakeMDIChildren(const std::vector<TWeak<TCustomForm>>& children);
  void PrepareFirstShow();
  TRect FirstShownBounds() const;
  void Activated();
  void FocusActiveControl();
  void FocusArrived(TWinControl& control);
  void DialogKey(TMessage& message);
  void DpiChanged(const TMessage& message);
  void LimitTrackSize(MINMAXINFO& limits);

  TWeak<IDesigner> FDesigner;
  TWeak<TWinControl> FActiveControl;
  TWeak<TWinControl> FEnteredControl;  // The innermost control that has been told OnEnter.
  HWND FClientHandle = nullptr;
  /// The MDI children whose windows went with the last window, the foremost first.
  std::vector<TWeak<TCustomForm>> FFormerMDIChildren;
  TModalResult FModalResult = mrNone;
  TBorderStyle FBorderStyle = bsSizeable;
  TFormStyle FFormStyle = fsNormal;
  TPosition FPosition = poDesigned;
  TWindowState FWindowState = wsNormal;
  bool FScaled = true;
  bool FIsModal = false;
  bool FWasShown = false;
  bool FShowAnnounced = false;  // OnShow came last, not OnHide; a new window repeats neither.
  /// A reading ends, whose text has said which control is active.
  bool FActiveControlRead = false;
};

/// The form class that applications derive from.
class LU_HOST_API TForm : public TCustomForm {
  LU_CLASS
};

/// The outermost form that `control` is or lies on, or null; a form in a designer counts as that.
LU_HOST_API TCustomForm* GetParentForm(const TControl& control);
/// Tells the designer of the control's form, if it is being designed, that the form has changed.
LU_HOST_API void MarkFormModified(const TControl& control);

}  // namespace lumora::host
