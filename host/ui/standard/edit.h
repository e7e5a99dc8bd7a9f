#pragma once

#include "host/ui/standard/system_control.h"

namespace lumora::host {

/// The system's edit control.
class LU_HOST_API TCustomEdit : public TSystemControl {
  LU_CLASS
 public:
  /// Fires when the user or the program has changed the text, but not while a form file is read.
  TNotifyEvent OnChange;

  TCustomEdit();

  using TSystemControl::GetBorderStyle;
  using TSystemControl::SetBorderStyle;
  /// Whether only the program can change the text.
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool readOnly);

 protected:
  /// Runs as soon as the text is another one, whoever changed it.
  virtual void TextStored() {}

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Command(WORD code) override;
  void Change() override { OnChange(this); }
  void CMTextChanged(TMessage& message) override;

 private:
  bool FReadOnly = false;
};

/// One line of text that the user can change.
class LU_HOST_API TEdit : public TCustomEdit {
  LU_CLASS
};

}  // namespace lumora::host
