#include "engine/lu_anidesignerform/designer_form.h"

#include "engine/lu_utils/rects.h"
#include "host/core/class_info.h"
#include "host/core/text.h"

namespace lumora {
namespace {

void Select(TComboBox& combo, std::wstring_view item) {
  combo.SetItemIndex(combo.GetItems().IndexOf(item));
}

int SelectedNumber(const TComboBox& combo, int otherwise) {
  return TryStrToInt(combo.GetText()).value_or(otherwise);
}

/// A preview picture: one large letter in a frame.
std::unique_ptr<TluBitmap> LetterPicture(const TRect& bounds, std::wstring_view letter, TColor ink,
                                         TColor paper) {
  TBitmap bitmap(bounds.Width(), bounds.Height());
  TCanvas& canvas = bitmap.GetCanvas();
  canvas.GetBrush().SetColor(paper);
  canvas.Rectangle(bounds);
  TFont& font = canvas.GetFont();
  font.SetName(L"Arial");
  font.SetStyle({fsBold});
  font.SetHeight(Scaled(100, bounds.Width(), 165));
  font.SetColor(ink);
  TRect text{0, 0, canvas.TextWidth(letter), canvas.TextHeight(letter)};
  RectCenter(text, {10, 10, bounds.Right - 10, bounds.Bottom - 10});
  canvas.TextOut(text.Left, text.Top, letter);

  auto picture = std::make_unique<TluBitmap>();
  picture->SetSize(bounds.Width(), bounds.Height());
  picture->DrawGraphic(bitmap, bounds);
  picture->SetAlpha(255);
  return picture;
}

}  // namespace

const TClassInfo& TluAnimationDesignerForm::Class() {
  static const auto info =
      DescribeClass<TluAnimationDesignerForm, TForm>(L"TluAnimationDesignerForm");
  return info;
}

void TluAnimationDesignerForm::BuildAniList() {
  TStrings& items = FAniCombo->GetItems();
  items.Clear();
  items.Add(SRandomSelection);
  items.Add(SBitmap);
  if (!ProcList) return;
  for (const TluProcItem* const effect : *ProcList) items.Add(effect->GetName());
}

void TluAnimationDesignerForm::UpdateControls() {
  if (!FAnimationItem) return;
  const TluAnimation& animation = *FAnimationItem;
  const TScopedValue updating(FUpdating, true);
  Select(*FAniCombo, animation.GetEffect());
  Select(*FTimeEdit, std::to_wstring(animation.GetTime()));
  FDirectionCombo->SetItemIndex(animation.GetRotation());
  Select(*FResEdit, std::to_wstring(animation.GetResolution()));
  Select(*FTileEdit, std::to_wstring(animation.GetTileCount()));
  FBitmap->GetPicture().Assign(animation.GetBitmap());
}

void TluAnimationDesignerForm::UpdateAnimation() {
  if (FUpdating || !FAnimationItem) return;
  TluAnimation& animation = *FAnimationItem;
  DoAniComboChange(this);
  animation.SetTime(SelectedNumber(*FTimeEdit, animation.GetTime()));
  if (const int rotation = FDirectionCombo->GetItemIndex(); rotation >= 0) {
    animation.SetRotation(static_cast<TluRotation>(rotation));
  }
  animation.SetResolution(SelectedNumber(*FResEdit, animation.GetResolution()));
  animation.SetTileCount(SelectedNumber(*FTileEdit, animation.GetTileCount()));
  animation.GetBitmap().Assign(FBitmap->GetPicture());
}

void TluAnimationDesignerForm::DoFormShow(TObject* /*sender*/) {
  const TRect bounds = FPreviewPaint->GetClientRect();
  FSourceImage = LetterPicture(bounds, L"A", clBlue, clWhite);
  FDestImage = LetterPicture(bounds, L"B", clYellow, clBlue);
}

void TluAnimationDesignerForm::DoFormClose(TObject* /*sender*/, TCloseAction& /*action*/) {
  // A preview ends with its pictures; otherwise the dialog would stay until it had played out.
  FSourceImage.reset();
  FDestImage.reset();
}

void TluAnimationDesignerForm::DoAniComboChange(TObject* /*sender*/) {
  if (FAnimationItem && FAniCombo->GetItemIndex() >= 0) {
    FAnimationItem->SetEffect(FAniCombo->GetText());
  }
}

void TluAnimationDesignerForm::DoBitmapButtonClick(TObject* /*sender*/) {
  const TWeak self(this);
  if (FBitmapDialog->Execute() && self) {
    FBitmap->GetPicture().LoadFromFile(FBitmapDialog->GetFileName());
  }
}

void TluAnimationDesignerForm::DoPreviewPaint(TObject* /*sender*/) {
  if (FSourceImage) FSourceImage->Draw(FPreviewPaint->GetCanvas(), 0, 0);
}

void TluAnimationDesignerForm::DoExecute(TObject* /*sender*/) {
  if (!FAnimationItem || !FSourceImage || !FDestImage) return;
  FPreviewButton->SetEnabled(false);
  const TScopeGuard enable([button = FPreviewButton] {
    if (button) button->SetEnabled(true);
  });
  FAnimationItem->PlayImages(FPreviewPaint->GetCanvas(), *FSourceImage, *FDestImage);
}

}  // namespace lumora
