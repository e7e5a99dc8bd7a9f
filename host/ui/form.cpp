// A form's life: reading, showing, closing.

#include "host/ui/form.h"

#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/core/filer.h"
#include "host/core/form_reader.h"
#include "host/core/scope_guard.h"
#include "host/ui/application.h"
#include "host/ui/screen.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {
namespace {

/// Disables all of the thread's windows but one, until the scope is left.
class TOtherWindowsDisabled : TImmovable {
 public:
  explicit TOtherWindowsDisabled(HWND spared) {
    EnumThreadWindows(GetCurrentThreadId(), Collect, AsLParam(&FWindows));
    std::erase(FWindows, spared);
    for (const HWND window : FWindows) EnableWindow(window, FALSE);
  }
  ~TOtherWindowsDisabled() {
    for (const HWND window : FWindows) EnableWindow(window, TRUE);
  }

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
      GuardCallback([&] { reinterpret_cast<std::vector<HWND>*>(list)->push_back(window); });
    }
    return TRUE;
  }

  std::vector<HWND> FWindows;
};

}  // namespace

const TClassInfo& TCustomForm::Class() {
  using Self = TCustomForm;
  static const auto info = DescribeClass<Self, TScrollingWinControl>(
      L"TCustomForm",
      {
          Republish(L"Width").NotStored(),
          Republish(L"Height").NotStored(),
          Property(L"ActiveControl", &Self::GetActiveControl, &Self::SetActiveControl),
          Property(L"BorderStyle", &Self::GetBorderStyle, &Self::SetBorderStyle)
              .Default(bsSizeable),
          RepublishAll(L"AutoScroll, AutoSize, BiDiMode, Caption, ClientHeight, ClientWidth"),
          Republish(L"Color").Default(clBtnFace),
          RepublishAll(L"Constraints, Enabled, Font"),
          Property(L"FormStyle", &Self::GetFormStyle, &Self::SetFormStyle).Default(fsNormal),
          Property(L"OldCreateOrder", &Self::OldCreateOrder).Default(false),
          Republish(L"Padding"),
          Property(L"PixelsPerInch", &Self::GetCurrentPPI, &Self::AssumePPI),
          Property(L"Position", &Self::GetPosition, &Self::SetPosition).Default(poDesigned),
          Property(L"Scaled", &Self::GetScaled, &Self::SetScaled).Default(true),
          RepublishAll(L"StyleElements, StyleName"),
          Republish(L"Visible").Default(false),
          Property(L"WindowState", &Self::GetWindowState, &Self::SetWindowState).Default(wsNormal),
          Property(L"OnActivate", &Self::OnActivate),
          Property(L"OnAfterMonitorDpiChanged", &Self::OnAfterMonitorDpiChanged),
          Property(L"OnClose", &Self::OnClose),
          Property(L"OnCreate", &Self::OnCreate),
          Property(L"OnDestroy", &Self::OnDestroy),
          Property(L"OnHide", &Self::OnHide),
          Property(L"OnPaint", &Self::OnPaint),
          Property(L"OnShow", &Self::OnShow),
          RepublishAll(L"OnClick, OnDblClick, OnKeyDown, OnKeyPress, OnKeyUp, OnMouseDown, "
                       L"OnMouseEnter, OnMouseLeave, OnMouseMove, OnMouseUp, OnResize"),
          RepublishAll(
              L"Ctl3D, DragKind, DragMode, PopupMenu, ShowHint, Touch, OnCanResize, "
              L"OnContextPopup, OnDragDrop, OnDragOver, OnEndDock, OnGesture, OnStartDock"),
          UsualDockSiteProperties,
      });
  return info;
}

const TClassInfo& TForm::Class() {
  static const auto info = DescribeClass<TForm, TCustomForm>(L"TForm");
  return info;
}

TCustomForm::TCustomForm() {
  FControlStyle.Include(csAcceptsControls);
  SetVisible(false);
  InitColor(clBtnFace, false);
  SetParentFont(false);
  SetSize(320, 240);
}

void TCustomForm::AfterConstruction() {
  Screen().FForms.push_back(this);
  ReadResource();
}

void TCustomForm::ReadResource() { ReadClassResources(*this, TCustomForm::Class()); }

void TCustomForm::DefineProperties(TFiler& filer) {
  TScrollingWinControl::DefineProperties(filer);
  // Designers note the font's height in the file; PixelsPerInch is all that scaling needs.
  filer.DefineInteger({L"TextHeight", false, [](int) {}, [] { return 0; }});
}

void TCustomForm::Loaded() {
  const TWeak self(this);
  if (!IsDesigning()) OnCreate(this);
  if (self) TScrollingWinControl::Loaded();
}

std::function<void()> TCustomForm::KeepArrangement() {
  return [self = TWeak(this), order = TScrollingWinControl::KeepArrangement(),
          active = FActiveControl] {
    order();
    if (self && (!active || self->ContainsControl(active))) self->FActiveControl = active;
  };
}

// The control that has the focus may have left the form and come back, as a failed reading does.
void TCustomForm::LoadingEnded() {
  const TPin pin(*this);
  {
    // The text has said which control is active, if any, so showing the form now chooses none.
    const TScopedValue asRead(FActiveControlRead, true);
    TScrollingWinControl::LoadingEnded();
  }
  if (HandleAllocated() && GetActiveWindow() == PeekHandle()) FocusActiveControl();
}

void TCustomForm::BeforeDestruction() {
  if (!IsLoading()) OnDestroy(this);
}

void TCustomForm::Detach() noexcept {
  std::erase(Screen().FForms, this);
  TScrollingWinControl::Detach();
}

void TCustomForm::Show() {
  const TWeak self(this);
  SetVisible(true);
  if (self && HandleAllocated()) BringWindowToTop(PeekHandle());
}

TModalResult TCustomForm::ShowModal() {
  if (GetVisible() || FIsModal) throw EInvalidOperation(L"A visible form cannot be made modal");
  const TPin pin(*this);
  const TScopedValue modal(FIsModal, true);
  const TWeak owner(TScreen::GetActiveForm());
  FModalResult = mrNone;
  ReleaseCapture();
  {
    // The others are enabled again before this one hides, or none of them could be activated.
    const TOtherWindowsDisabled disabled(GetHandle());
    if (owner && owner != this) {
      SetWindowLongPtrW(GetHandle(), GWLP_HWNDPARENT, AsLParam(owner->PeekHandle()));
    }
    Show();
    Application().PumpWhile([this] { return FModalResult == mrNone && GetShowing(); });
  }
  Hide();
  if (HandleAllocated()) SetWindowLongPtrW(PeekHandle(), GWLP_HWNDPARENT, 0);
  if (owner && owner->GetShowing()) SetActiveWindow(owner->PeekHandle());
  return FModalResult == mrNone ? mrCancel : FModalResult;
}

void TCustomForm::SetModalResult(TModalResult result) {
  const TWeak self(this);
  TCloseAction action = caHide;
  if (FIsModal && result != mrNone) OnClose(this, action);
  if (!self || action == caNone) return;
  FModalResult = result;
  if (action == caFree) Release();
}

void TCustomForm::Close() {
  if (FIsModal) return SetModalResult(mrCancel);
  const TWeak self(this);
  TCloseAction action = FFormStyle == fsMDIChild ? caMinimize : caHide;
  OnClose(this, action);
  if (!self || action == caNone) return;
  if (action == caMinimize) return SetWindowState(wsMinimized);
  if (Application().GetMainForm() == this) Application().Terminate();
  if (action == caFree) Release();
  Hide();
}

void TCustomForm::Release() {
  if (const HWND window = GetHandle()) PostMessageW(window, CM_RELEASE, 0, 0);
}

void TCustomForm::Paint() { OnPaint(this); }

void MarkFormModified(const TControl& control) {
  const TCustomForm* const form = control.IsDesigning() ? GetParentForm(control) : nullptr;
  if (form && form->GetDesigner()) form->GetDesigner()->Modified();
}

TCustomForm* GetParentForm(const TControl& control) {
  // A form in a designer stands for a top-level one, whatever the designer shows it in.
  const auto isDesigned = [](const TControl* candidate) {
    const auto* const form = dynamic_cast<const TCustomForm*>(candidate);
    return form && form->GetDesigner();
  };
  const TControl* outermost = &control;
  while (outermost->GetParent() && !isDesigned(outermost)) outermost = outermost->GetParent();
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(outermost));  // NOLINT
}

}  // namespace lumora::host
