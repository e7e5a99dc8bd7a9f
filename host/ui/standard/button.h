#pragma once

#include "host/ui/standard/system_control.h"

namespace lumora::host {

/// The system's push button. An ampersand in its caption marks an accelerator.
class LU_HOST_API TButton : public TSystemControl {
  LU_CLASS
 public:
  TButton();

  /// Gives the form the ModalResult, if there is one, and then fires OnClick.
  void Click() override;

  /// Whether Enter clicks the button while no other button has the focus.
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool isDefault);
  /// Whether Escape clicks the button.
  bool GetCancel() const { return FCancel; }
  void SetCancel(bool isCancel) { FCancel = isCancel; }
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult result) { FModalResult = result; }

 protected:
  /// Whether Enter would click this button now.
  bool TakesEnter() const;
  /// Shows whether the button TakesEnter.
  virtual void UpdateDefaultLook();

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void Command(WORD code) override;
  void CMDialogChar(TMessage& message) override;

 private:
  void ClickByKey(TMessage& message, bool isOwnKey);

  TModalResult FModalResult = mrNone;
  bool FDefault = false;
  bool FCancel = false;
};

}  // namespace lumora::host
