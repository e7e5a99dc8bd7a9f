/*
 * Wraps the system's push button and decides which keys click it. BN_CLICKED, dialog keys and the
 * accelerator all end in Click, which hands the form its modal result before the base class runs.
 * Which button takes Enter is worked out from the present focus and not stored, so a button that
 * gains or loses the focus broadcasts this over its form, and the buttons refresh their look.
 */
#include "host/ui/standard/button.h"

#include "host/core/class_info.h"
#include "host/ui/form.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::host {

const TClassInfo& TButton::Class() {
  static const auto info = DescribeClass<TButton, TSystemControl>(
      L"TButton",
      {
          Property(L"Cancel", &TButton::GetCancel, &TButton::SetCancel).Default(false),
          Republish(L"Caption"),
          Property(L"Default", &TButton::GetDefault, &TButton::SetDefault).Default(false),
          Property(L"ModalResult", &TButton::GetModalResult, &TButton::SetModalResult)
              .Default(mrNone),
          RepublishAll(
              L"OnClick, OnKeyDown, OnKeyPress, OnKeyUp, OnMouseDown, OnMouseMove, OnMouseUp"),
      });
  return info;
}

TButton::TButton() : TSystemControl({75, 25}) { FControlStyle = {csSetCaption}; }

void TButton::Click() {
  const TWeak self(this);
  TCustomForm* const form = GetParentForm(*this);
  if (form && FModalResult != mrNone) form->SetModalResult(FModalResult);
  // The button may be gone once the form has its result, so the weak reference is tested first.
  if (self) TSystemControl::Click();
}

void TButton::SetDefault(bool isDefault) {
  FDefault = isDefault;
  UpdateDefaultLook();
}

bool TButton::TakesEnter() const {
  const TWinControl* const focused = FindControl(GetFocus());
  const bool buttonFocused =
      Is<TButton>(focused) && GetParentForm(*focused) == GetParentForm(*this);
  // A focused button on the same form takes Enter away from the Default one; with the focus
  // anywhere else, FDefault decides.
  return buttonFocused ? focused == this : FDefault;
}

void TButton::UpdateDefaultLook() {
  Tell(BM_SETSTYLE, TakesEnter() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::CreateParams(TCreateParams& params) {
  TSystemControl::CreateParams(params);
  params.SystemClass = WC_BUTTONW;
}

void TButton::CreateWnd() {
  TSystemControl::CreateWnd();
  UpdateDefaultLook();
}

void TButton::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGKEY:
      return ClickByKey(message, message.WParam == VK_RETURN
                                     ? TakesEnter()
                                     : message.WParam == VK_ESCAPE && FCancel);
    case CM_BUTTONFOCUSCHANGED: return UpdateDefaultLook();
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TSystemControl::WndProc(message);
      if (TCustomForm* const form = GetParentForm(*this))
        form->Broadcast(CM_BUTTONFOCUSCHANGED, 0, 0);
      return;
    default: return TSystemControl::WndProc(message);
  }
}

// Reporting the click is the last thing the system's button does, so it needs no putting off.
void TButton::Command(WORD code) {
  if (code == BN_CLICKED) Click();
}

void TButton::CMDialogChar(TMessage& message) {
  ClickByKey(message, IsAccel(static_cast<wchar_t>(message.WParam), GetCaption()));
}

void TButton::ClickByKey(TMessage& message, bool isOwnKey) {
  // A button that cannot take the focus leaves Result untouched, as if the key were not its own.
  if (!isOwnKey || !CanFocus()) return;
  // Marked as answered before Click runs any handlers.
  message.Result = TRUE;
  Click();
}

}  // namespace lumora::host
