/*
 * Lets the user edit a PNG through a modal dialog that works on a copy, so loading and clearing
 * leave the caller's image alone until OK. ExecutePngEditor creates the form, fills FPngImage,
 * shows the dialog and copies the result back. The handlers change FPngImage and then call
 * ShowImage to renew the preview and the size. luPNGEditorForm refers to the open dialog, so that
 * the unit can free it.
 */
#include "design/lu_PngImageEditor.h"

#include <string>

#include "host/core/class_info.h"
#include "host/core/scope_guard.h"
#include "host/graphics/canvas.h"
#include "host/ui/application.h"

namespace lumora {
namespace {

// May run while ExecutePngEditor is still inside ShowModal, which is why that function tests its
// form again afterwards.
void FreeOpenEditor() {
  if (luPNGEditorForm) luPNGEditorForm->Free();
}

}  // namespace

constinit TUnit units::lu_PngImageEditor(nullptr, FreeOpenEditor);

TWeak<TluPNGEditorForm> luPNGEditorForm;

const TClassInfo& TluPNGEditorForm::Class() {
  using Self = TluPNGEditorForm;
  // The form's events reach the private handlers by the names in this table; no code here calls
  // them directly. A renamed handler must keep its string in step with the form.
  static const auto info = DescribeClass<Self, TForm>(
      L"TluPNGEditorForm", {
                               Field(L"Button1", &Self::Button1),
                               Field(L"Button2", &Self::Button2),
                               Field(L"OD", &Self::OD),
                               Field(L"BitBtn1", &Self::BitBtn1),
                               Field(L"BitBtn2", &Self::BitBtn2),
                               Field(L"PaintBox1", &Self::PaintBox1),
                               Field(L"Label1", &Self::Label1),
                               Field(L"Button3", &Self::Button3),
                               Field(L"SD", &Self::SD),
                               Method(L"FormCreate", &Self::FormCreate),
                               Method(L"FormDestroy", &Self::FormDestroy),
                               Method(L"FormShow", &Self::FormShow),
                               Method(L"PaintBox1Paint", &Self::PaintBox1Paint),
                               Method(L"Button1Click", &Self::Button1Click),
                               Method(L"Button2Click", &Self::Button2Click),
                               Method(L"Button3Click", &Self::Button3Click),
                               Method(L"BitBtn1Click", &Self::BitBtn1Click),
                               Method(L"BitBtn2Click", &Self::BitBtn2Click),
                           });
  return info;
}

void TluPNGEditorForm::FormCreate(TObject* /*sender*/) {
  // Has to happen while the form is being created: ExecutePngEditor assigns to the working copy
  // right after Create.
  FPngImage = std::make_unique<TluPngImage>();
}

void TluPNGEditorForm::FormDestroy(TObject* /*sender*/) { FPngImage.reset(); }

void TluPNGEditorForm::FormShow(TObject* /*sender*/) { ShowImage(); }

// The white ground is painted first, because it shows through the transparent parts of the PNG and
// is all there is to see when the image is empty. The picture is stretched over the whole box,
// whatever its proportions.
void TluPNGEditorForm::PaintBox1Paint(TObject* /*sender*/) {
  TCanvas& canvas = PaintBox1->GetCanvas();
  const TRect area = PaintBox1->GetClientRect();
  canvas.GetBrush().SetStyle(bsSolid);
  canvas.GetBrush().SetColor(clWhite);
  canvas.FillRect(area);
  // A paint request may come when there is no working copy, before FormCreate or after
  // FormDestroy.
  if (FPngImage && !FPngImage->IsEmpty()) canvas.StretchDraw(area, *FPngImage);
}

void TluPNGEditorForm::Button1Click(TObject* /*sender*/) {
  // Cancelling the file dialog keeps the present working copy.
  if (!OD->Execute()) return;
  FPngImage->LoadFromFile(OD->GetFileName());
  ShowImage();
}

void TluPNGEditorForm::Button2Click(TObject* /*sender*/) {
  FPngImage->Clear();
  ShowImage();
}

void TluPNGEditorForm::Button3Click(TObject* /*sender*/) {
  // Emptiness is tested first, so the save dialog does not even open when there is nothing to
  // save.
  if (!FPngImage->IsEmpty() && SD->Execute()) FPngImage->SaveToFile(SD->GetFileName());
}

// Only ends ShowModal; the copying back is left to ExecutePngEditor, which looks for mrOk.
void TluPNGEditorForm::BitBtn1Click(TObject* /*sender*/) { SetModalResult(mrOk); }

void TluPNGEditorForm::BitBtn2Click(TObject* /*sender*/) { SetModalResult(mrCancel); }

void TluPNGEditorForm::ShowImage() {
  PaintBox1->Invalidate();
  // An image 32 wide and 16 high reads "32 x 16".
  Label1->SetCaption(std::to_wstring(FPngImage->GetWidth()) + L" x " +
                     std::to_wstring(FPngImage->GetHeight()));
}

void ExecutePngEditor(TluPngImage& editImage) {
  const TWeak target(&editImage);
  // A reference to the freed dialog would keep what tells that it is gone.
  const TScopeGuard forget([] { luPNGEditorForm = nullptr; });
  // Declared after the guard and so destroyed before it: the form goes first, then luPNGEditorForm
  // is reset.
  const TOwned form(Create<TluPNGEditorForm>(&Application()));
  luPNGEditorForm = form.Get();
  form->SetPosition(poScreenCenter);
  form->FPngImage->Assign(editImage);
  // The order matters: ShowModal has to return before form and target are tested, since either can
  // vanish while the dialog is open.
  if (form->ShowModal() == mrOk && form && target) target->Assign(*form->FPngImage);
}

}  // namespace lumora
