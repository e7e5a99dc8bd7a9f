// The editor's controls, which are made in code: the dialog has no form file.

#include "engine/lu_anidesignerform/designer_form.h"
#include "host/graphics/graphic_formats.h"
#include "host/ui/standard/label.h"

namespace lumora {
namespace {

using Self = TluAnimationDesignerForm;

/// Makes a control on `parent` that the form owns. It comes last in the parent's tab order.
template <class T>
T* Add(TWinControl& parent, TPoint position, TSize size, std::wstring_view caption = {}) {
  // The form is the owner even of a control inside a group box, so the controls live as long as
  // the form, while the parent decides where they show. The parent must already stand on the form
  // when this runs.
  T* const control = Create<T>(GetParentForm(parent));
  control->SetParent(&parent);
  control->SetBounds(position.X, position.Y, size.Width, size.Height);
  if (!caption.empty()) control->SetCaption(caption);
  return control;
}

TComboBox* AddCombo(TWinControl& parent, TPoint position, TSize size, TNotifyEvent onChange) {
  auto* const combo = Add<TComboBox>(parent, position, size);
  combo->SetStyle(csDropDownList);
  combo->OnChange = std::move(onChange);
  return combo;
}

// `last` is included, and index i holds first + i * step. The time list runs from 150 to 5000 in
// steps of 50, which makes 98 entries, and its index 10 selects 650.
void ListNumbers(TComboBox& combo, int first, int last, int step, int selectedIndex) {
  for (int number = first; number <= last; number += step) {
    combo.GetItems().Add(std::to_wstring(number));
  }
  combo.SetItemIndex(selectedIndex);
}

}  // namespace

void TluAnimationDesignerForm::AfterConstruction() {
  TForm::AfterConstruction();
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetSize(400, 360);
  OnShow = {this, &Self::DoFormShow};
  OnClose = {this, &Self::DoFormClose};
#if LUMORA_EDITION_12
  OnAfterMonitorDpiChanged = {this, &Self::DoDPIChange};
#endif

  Add<TLabel>(*this, {8, 8}, {49, 13}, L"Animation:");
  FAniCombo = AddCombo(*this, {8, 26}, {375, 21}, {this, &Self::DoAniComboChange});
  FAniCombo->SetDropDownCount(14);
  FAniCombo->SetItemHeight(13);
  // CreateBitmapControls places its controls in FSettingBox, so it must run after
  // CreateSettingBox. The Close button is made last, which puts it at the end of the form's tab
  // order.
  CreatePreviewBox();
  CreateSettingBox();
  CreateBitmapControls();
  Add<TButton>(*this, {159, 290}, {75, 25}, L"Close")->SetModalResult(mrOk);
}

void TluAnimationDesignerForm::CreatePreviewBox() {
  FPreviewBox = Add<TGroupBox>(*this, {8, 58}, {181, 225}, L"Preview:");
  FPreviewPaint = Add<TPaintBox>(*FPreviewBox, {8, 18}, {165, 145});
  FPreviewPaint->OnPaint = {this, &Self::DoPreviewPaint};
  FPreviewButton = Add<TButton>(*FPreviewBox, {53, 180}, {75, 25}, L"Execute");
  FPreviewButton->OnClick = {this, &Self::DoExecute};
}

void TluAnimationDesignerForm::CreateSettingBox() {
  FSettingBox = Add<TGroupBox>(*this, {194, 58}, {189, 225}, L"Settings:");
  TGroupBox& box = *FSettingBox;
  Add<TLabel>(box, {10, 62}, {45, 13}, L"Rotation:");
  Add<TLabel>(box, {10, 106}, {53, 13}, L"Resolution:");
  Add<TLabel>(box, {10, 18}, {48, 13}, L"Time (ms):");
  Add<TLabel>(box, {106, 106}, {51, 13}, L"Tile Count:");
  Add<TLabel>(box, {10, 152}, {48, 13}, L"Bitmap :");

  FDirectionCombo = AddCombo(box, {10, 78}, {169, 21}, {this, &Self::DoDirectionChange});
  for (const wchar_t* const name : {L"Default", L"Rotate 90", L"Rotate 180", L"Rotate 270"}) {
    FDirectionCombo->GetItems().Add(name);
  }
  FTimeEdit = AddCombo(box, {10, 34}, {169, 22}, {this, &Self::DoTimeChange});
  ListNumbers(*FTimeEdit, 150, 5000, 50, 10);
  // The resolution and tile lists share the time handler. It ignores its sender and calls
  // UpdateAnimation, which writes out the controls together, so nothing depends on which list has
  // changed.
  FResEdit = AddCombo(box, {10, 122}, {83, 22}, {this, &Self::DoTimeChange});
  ListNumbers(*FResEdit, 1, 20, 1, 0);
  FTileEdit = AddCombo(box, {106, 122}, {73, 22}, {this, &Self::DoTimeChange});
  ListNumbers(*FTileEdit, 1, 20, 1, 0);
}

void TluAnimationDesignerForm::CreateBitmapControls() {
  auto* const load = Add<TButton>(*FSettingBox, {10, 174}, {60, 22}, L"Load...");
  load->OnClick = {this, &Self::DoBitmapButtonClick};

  FBitmap = Add<TImage>(*FSettingBox, {76, 152}, {103, 62});
  FBitmap->SetStretch(true);
  // The picture's OnChange may already hold a handler that the image control needs. The capture
  // copies it before the assignment replaces it, and the new handler calls it first, so the image
  // is up to date before the setting goes into the animation. Plain replacement would cut that
  // handler off.
  TNotifyEvent& onChange = FBitmap->GetPicture().OnChange;
  onChange = [this, updateImage = onChange](TObject* sender) {
    updateImage(sender);
    DoBitmapChange(sender);
  };

  FBitmapDialog = Create<TOpenDialog>(this);
  FBitmapDialog->SetFilter(L"*.bmp|*.bmp");
  FBitmapDialog->SetDefaultExt(GraphicExtension(TGraphic::Class()));
}

}  // namespace lumora
