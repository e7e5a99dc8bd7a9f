#include "host/ui/standard/edit.h"

#include "host/core/class_info.h"
#include "host/ui/standard/common_controls.h"
#include "host/ui/standard/usual_properties.h"

namespace lumora::host {

const TClassInfo& TCustomEdit::Class() {
  using Self = TCustomEdit;
  static const auto info = DescribeClass<Self, TSystemControl>(
      L"TCustomEdit",
      {
          RepublishAll(L"BorderStyle, Color"),
          Usual3DProperties,
          Republish(L"ParentColor").Default(false),
          Property(L"ReadOnly", &Self::GetReadOnly, &Self::SetReadOnly).Default(false),
          Property(L"OnChange", &Self::OnChange),
          RepublishAll(L"OnClick, OnDblClick, OnKeyDown, OnKeyPress, OnKeyUp, OnMouseDown, "
                       L"OnMouseMove, OnMouseUp"),
      });
  return info;
}

TCustomEdit::TCustomEdit() : TSystemControl({121, 21}) {
  FControlStyle.Include(csClickEvents);
  InitField(bsSingle);
}

void TCustomEdit::SetReadOnly(bool readOnly) {
  FReadOnly = readOnly;
  Tell(EM_SETREADONLY, readOnly);
}

void TCustomEdit::CreateParams(TCreateParams& params) {
  TSystemControl::CreateParams(params);
  params.SystemClass = WC_EDITW;
  params.Style |= ES_AUTOHSCROLL | (FReadOnly ? ES_READONLY : 0);
}

void TCustomEdit::CreateWnd() {
  TSystemControl::CreateWnd();
  Tell(EM_SETLIMITTEXT, 0);  // Lifts the limit of 30,000 characters.
}

void TCustomEdit::Command(WORD code) {
  if (code != EN_CHANGE) return;
  const std::wstring text = ReadWindowText();
  if (text == GetText()) return;
  StoreText(text);
  Report(TUserAction::Change);
  TextStored();
}

void TCustomEdit::CMTextChanged(TMessage& /*message*/) {
  const TWeak self(this);
  Tell(WM_SETTEXT, 0, AsLParam(GetText().c_str()));
  TextStored();
  if (self && !IsLoading()) Change();
}

const TClassInfo& TEdit::Class() {
  static const auto info = DescribeClass<TEdit, TCustomEdit>(L"TEdit", {Republish(L"Text")});
  return info;
}

}  // namespace lumora::host
