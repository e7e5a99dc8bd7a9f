#include "design/lu_reg.h"

#include "controls/lu_controls.h"
#include "controls/lu_image.h"
#include "controls/lu_imagelist.h"
#include "controls/lu_pngimagelist.h"
#include "design/lu_anilistdesigner.h"
#include "engine/lu_ani.h"
#include "engine/lu_form.h"
#include "engine/package_module.h"
#include "host/design/design_registry.h"

using namespace lumora;

void Register() {
  RegisterComponents(L"Lumora", {
                                    &TluAnimationList::Class(),
                                    &TluAnimationForm::Class(),
                                    &TluLayeredSplashForm::Class(),
                                    &TluImageList::Class(),
                                    &TluImage::Class(),
                                    &TluXButton::Class(),
                                    &TluButtonLabel::Class(),
                                    &TluXLabel::Class(),
                                    &TluReflectLabel::Class(),
                                    &TluPngImageList::Class(),
                                    &TluPngXButton::Class(),
                                    &TluPngImageStorage::Class(),
                                    &TluPngImageView::Class(),
                                    &TluPanel::Class(),
                                    &TluNoteBook::Class(),
                                    &TluToolBarEx::Class(),
                                    &TluPngImagePanel::Class(),
                                    &TluPageViewer::Class(),
                                });
  RegisterClass(TluPageViewerPage::Class());
  RegisterNoIcon(TluAnimation::Class());

  RegisterComponentEditor(TluPageViewer::Class(), EditorOf<TluPageViewerEditor>);
  RegisterComponentEditor(TluPageViewerPage::Class(), EditorOf<TluPageViewerEditor>);
  RegisterComponentEditor(TluAnimationList::Class(), EditorOf<TluAnimationListEditor>);

  RegisterPropertyEditor(TluAnimation::Class(), L"Effect", EditorOf<TluAnimationPropertyEditor>);
  RewritePublishedProperty(TluPngImageItem::Class(), L"PngImage");
  RewritePublishedProperty(TluPngStorageImageItem::Class(), L"PngImage");
  RegisterPropertyEditor(TluNoteBook::Class(), L"Pages", EditorOf<TluSetPagesProperty>);
  RegisterPropertyEditor(TluPageViewer::Class(), L"ActivePage",
                         EditorOf<TluPageViewerActivePageProperty>);
}

namespace lumora {

void RewritePublishedProperty(const TClassInfo& componentClass, std::wstring_view propertyName) {
  if (componentClass.FindProperty(propertyName)) {
    RegisterPropertyEditor(componentClass, propertyName, EditorOf<TluPNGPropertyEditor>);
  }
}

constinit TUnit units::lu_reg(nullptr, [] { UnregisterModule(PackageModule()); });

}  // namespace lumora
