// The form-file format of every component: names, order, defaults, and the way there and back.

#include <map>

#include "controls/lu_controls.h"
#include "controls/lu_image.h"
#include "controls/lu_imagelist.h"
#include "controls/lu_pngimagelist.h"
#include "engine/lu_ani.h"
#include "engine/lu_form.h"
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/text.h"
#include "host/graphics/image_collection.h"
#include "host/ui/standard/edit.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

// One row of the table below. The expected properties of Class are those of Base followed by
// Names, in that order.
struct TFormat {
  // A function and not a reference, so that the class description is built when a test asks for it
  // and not while the table is being initialised.
  const TClassInfo& (*Class)();
  /// The class whose properties come first.
  const TClassInfo& (*Base)();
  /// The others, in stored order. Only lumora12 has those marked with a star.
  std::string Names;
};

// The shared pieces are joined with plain text, so the spaces at their ends separate names. They
// must stand before the strings that use them, because globals of one file are initialised in
// order.
const std::string Drag = " DragCursor DragKind DragMode ";
const std::string Style = " StyleElements *StyleName ";
// Has no space at its end, so it closes a list; a name added after it would need its own space.
const std::string Pointer =
    " OnClick OnContextPopup OnDblClick OnDragDrop OnDragOver OnEndDock OnEndDrag OnMouseDown "
    "OnMouseMove OnMouseUp OnStartDock OnStartDrag OnMouseEnter OnMouseLeave";
const std::string Label = " Caption Align Anchors BiDiMode Constraints" + Drag +
                          "Enabled Font ParentBiDiMode ParentShowHint PopupMenu ShowHint" + Style +
                          "Visible" + Pointer;
// The names are compared letter by letter with those the classes publish, so a spelling can change
// here only together with the class.
const std::string Collection =
    " *BGImageCollecitonProportional *BGImageCollecitonWidth *BGImageCollecitonHeight "
    "*BGImageCollectionTransparent ";
// Ends the lists of two panel classes, which put their own names before it.
const std::string Panel =
    " Color Align Anchors BiDiMode Caption Constraints Ctl3D DockSite" + Drag +
    "Enabled Font ParentBiDiMode ParentColor ParentCtl3D ParentFont ParentShowHint PopupMenu "
    "ShowHint" +
    Style +
    "TabOrder TabStop Visible OnClick OnContextPopup OnDblClick OnDragDrop OnDockDrop OnDockOver "
    "OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnGetSiteInfo OnMouseDown OnMouseMove OnMouseUp "
    "OnStartDock OnStartDrag OnUnDock OnMouseEnter OnMouseLeave";

// A row lists just what its class adds to Base: the tool bar's starts after the properties of
// TluPanel, the image's after those of TImage. The table is written by hand, so a class without a
// row isn't tested.
const TFormat Formats[] = {
    {TluAnimationList::Class, TComponent::Class, ""},
    {TluAnimation::Class, TComponent::Class,
     "Bitmap Effect Enabled Resolution Rotation TileCount Time OnStart OnFinish"},
    {TluAnimationForm::Class, TComponent::Class,
     "ShowAnimationExecOnce HideAnimationExecOnce Mask MaskColor MaskMode ShowAnimation "
     "HideAnimation"},
    {TluImageList::Class, TComponent::Class, "Images"},
    {TluPngImageList::Class, TComponent::Class, "PngImages PngWidth PngHeight"},
    {TluPngImageStorage::Class, TComponent::Class, "PngImages"},
    {TluImage::Class, TImage::Class,
     "Animation ImageIndex Images *ImageCollection *ImageCollecitonWidth *ImageCollecitonHeight"},
    {TluXButton::Class, TControl::Class,
     "Anchors DoubleBuffered AutoSize ImageNormal ImageHot ImagePressed Animation Transparent" +
         Style + "OnClick OnMouseEnter OnMouseLeave"},
    {TluXLabel::Class, TControl::Class,
     "VistaGlowEffect AutoSize Layout Alignment FocusControl ShowAccelChar WordWrap "
     "DoubleBuffered BlurSize BlurOffset BlurColor Animation" +
         Label},
    {TluReflectLabel::Class, TControl::Class,
     "ReflectionOffset ReflectionColor AutoSize Layout Alignment FocusControl ShowAccelChar "
     "DoubleBuffered Animation" +
         Label},
    {TluButtonLabel::Class, TControl::Class,
     "CheckedMode Checked Animation GlowColor GlowEffect GlowSize DoubleBuffered ImageList "
     "ImageIndex ActiveImageIndex ActiveFontColor WebStyle Margin Spacing Layout "
     "ShowCaptionUnderLine Font Align Anchors AutoSize BiDiMode Caption Constraints" +
         Drag + "Enabled ParentBiDiMode ParentColor ParentFont ParentShowHint PopupMenu ShowHint" +
         Style +
         "Visible OnClick OnDblClick OnDragDrop OnDragOver OnEndDock OnEndDrag OnMouseDown "
         "OnMouseMove OnMouseUp OnStartDock OnStartDrag OnCheckChanged OnMouseEnter OnMouseLeave"},
    {TluPngImageView::Class, TControl::Class,
     "*VirtualImageList AutoSize Animation DoubleBuffered ReflectionEffect PngImageList "
     "PngImageStorage ImageIndex Align Anchors Center Constraints" +
         Drag + "Enabled PopupMenu ShowHint" + Style + "Visible" + Pointer},
    {TluPngXButton::Class, TControl::Class,
     "*ImageCollection *VirtualImageList Margin Spacing Layout GlyphList GlyphIndex "
     "ImageNormalIndex ImageHotIndex ImageDonwIndex Animation PngImageList PngImageStorage "
     "ActiveFontColor DownFontColor Font Align Caption Anchors Constraints" +
         Drag + "Enabled PopupMenu ShowHint" + Style + "Visible" + Pointer},
    {TluNoteBook::Class, TControl::Class,
     "*BGImageCollection Animation ForceControlUpdate BGImageList ActivePage Align Color Ctl3D "
     "DragCursor DragMode Font Enabled PageIndex Pages ParentColor ParentCtl3D ParentFont "
     "ParentShowHint PopupMenu ShowHint TabOrder TabStop Visible" +
         Style +
         "OnClick OnDblClick OnDragDrop OnDragOver OnEndDrag OnEnter OnExit OnMouseDown "
         "OnMouseMove OnMouseUp OnPageChanged OnStartDrag"},
    {TluPanel::Class, TControl::Class,
     "*BGImageCollection" + Collection +
         "FormDrag Animation BGChangeAnimation BGDrawType BGImageList BGImageIndex "
         "OnPrepareAnimation" +
         Panel},
    {TluPngImagePanel::Class, TControl::Class,
     "AutoSize Animation *ImageCollection *ImageCollectionProportional *VirtualImageList "
     "ChangeImageAnimation PngImageList PngImageStorage ImageIndex OnPrepareAnimation" +
         Panel},
    {TluLayeredSplashForm::Class, TComponent::Class,
     "OnShowAnimation OnHideAnimation PngImageStorage PngImageIndex *ImageCollection "
     "*ImageCollecitonIndex *ImageCollectionProportional"},
    {TluToolBarEx::Class, TluPanel::Class,
     "ArrowImages *VirtualImages *ArrowVirtualImages HintFont HintColor ShowItemHints "
     "ItemAnimation ShowReflecton ScrollArrowColor ScrollArrowActiveColor ShowGlow "
     "HoldSelectedItem ItemIndex AutoSize ShowHandPointCursor ItemSpacing Images Items "
     "OnMouseEnterItem OnMouseLeaveItem OnChange"},
    {TluPageViewer::Class, TControl::Class,
     "*BGImageCollection Align Font Color Animation PageIndex Pages ActivePage BGImages "
     "ForceControlUpdate OnChangePage Ctl3D DragCursor DragMode Enabled ParentColor ParentCtl3D "
     "ParentFont ParentShowHint PopupMenu ShowHint" +
         Style +
         "TabOrder TabStop Visible OnClick OnDblClick OnDragDrop OnDragOver OnEndDrag OnEnter "
         "OnExit OnMouseDown OnMouseMove OnMouseUp OnStartDrag OnResize OnKeyDown OnKeyPress "
         "OnKeyUp"},
    {TluPageViewerPage::Class, TControl::Class,
     Collection + "Color BGImageIndex BGDrawType Align Anchors BiDiMode Constraints DockSite" +
         Drag +
         "Enabled Font Padding Touch ParentBiDiMode ParentFont ParentShowHint PopupMenu ShowHint "
         "TabOrder TabStop Visible" +
         Style +
         "OnAlignInsertBefore OnAlignPosition OnGesture OnMouseEnter OnMouseLeave OnClick "
         "OnCanResize OnContextPopup OnDblClick OnDragDrop OnDockDrop OnDockOver OnDragOver "
         "OnEndDock OnEndDrag OnEnter OnExit OnResize OnGetSiteInfo OnMouseDown OnMouseMove "
         "OnMouseUp OnStartDock "
         "OnStartDrag OnUnDock"},
};

// Gives events something to point to. A form file holds an event as the name of a method, so the
// form that is read needs a class that knows this name too.
class THandlerForm : public TForm {
  LU_CLASS
 public:
  // Does nothing, as only its name is compared. Its single parameter fits TNotifyEvent, which
  // decides which events Change can set.
  void Handler(TObject* /*sender*/) {}
};

const TClassInfo& THandlerForm::Class() {
  // Built at the first call and kept, so that the address of the description can serve as the
  // identity of the class.
  static const auto info = DescribeClass<THandlerForm, TForm>(
      L"THandlerForm", {Method(L"Handler", &THandlerForm::Handler)});
  return info;
}

TComponent& AddComponent(TForm& form, const TClassInfo& type, std::wstring_view name) {
  // The form owns the component, so the returned reference is good as long as the form lives.
  TComponent& component = *CreateComponent(type, &form);
  component.SetName(name);
  // Gives a control its parent, and lets the component be written as part of the form.
  component.SetParentComponent(&form);
  return component;
}

/// Something for a reference of that class to point to.
TComponent* AddTarget(TForm& form, const TClassInfo& wanted) {
  // The property may ask for a general class, so a concrete one that fits is created in its place:
  // a TEdit, for example, where any TWinControl will do.
  const TClassInfo* type = &wanted;
  if (type == &TCustomImageList::Class()) type = &TImageList::Class();
  if (type == &TCustomImageCollection::Class()) type = &TImageCollection::Class();
  if (type == &TWinControl::Class() || type == &TComponent::Class()) type = &TEdit::Class();
  // The name is fixed, which works because a form gets at most one target: ChangePart leaves
  // references out.
  return &AddComponent(form, *type, L"Target");
}

// Declared ahead because Change and ChangePart call each other: a sub-object is changed through
// its properties, which may be sub-objects again.
void Change(TPersistent& object, const TProperty& property, THandlerForm& form);

void ChangePart(TPersistent& part, THandlerForm& form) {
  // Gives an image the width 3, which is the value that Collect notes for it.
  if (Is<TPicture>(&part) || Is<TGraphic>(&part)) return part.Assign(TBitmap(3, 2));
  if (auto* const collection = dynamic_cast<TCollection*>(&part)) {
    // A collection is changed by adding an item, and the item is then changed in the same way, so
    // nested values are tested as well.
    return ChangePart(*collection->Add(), form);
  }
  for (const TProperty& property : part.ClassType().GetProperties()) {
    if (property.Kind != TPropertyKind::Reference) Change(part, property, form);
  }
}

/// Gives a property another value.
void Change(TPersistent& object, const TProperty& property, THandlerForm& form) {
  const TPropertyValue value = property.Get(object);
  // Comes before the test for a setter, because a sub-object is changed in place and doesn't need
  // one.
  if (property.Kind == TPropertyKind::SubObject)
    return ChangePart(*std::get<TPersistent*>(value), form);
  // A property that can't be set keeps its value, and the comparison then runs on an unchanged
  // component.
  if (!property.Set) return;
  switch (property.Kind) {
    case TPropertyKind::Ordinal: {
      // Takes the next value if the type accepts it as a number or has a name for it, and
      // otherwise starts again at 0. False (0) becomes True (1); for True, 2 has no name, so it
      // becomes 0.
      const std::int64_t next = std::get<std::int64_t>(value) + 1;
      const bool exists = property.Ordinal.AcceptsNumber(next) || property.Ordinal.NameOf(next);
      return property.Set(object, exists ? next : 0);
    }
    // Flips the lowest bit, which puts the first member in or takes it out: 0 becomes 1, and 3
    // becomes 2.
    case TPropertyKind::Set: return property.Set(object, std::get<std::int64_t>(value) ^ 1);
    case TPropertyKind::String: return property.Set(object, std::wstring(L"Changed"));
    case TPropertyKind::Reference:
      return property.Set(object, AddTarget(form, property.ValueClass()));
    default:
      // Handler takes a sender and nothing else, so an event with another signature, such as a
      // mouse event with coordinates, stays as it is.
      if (property.Signature && *property.Signature != typeid(TNotifyEvent)) return;
      // Bound to the form that is going to be written, where the method can be found by name.
      return property.Set(object, THandlerForm::Class().FindMethod(L"Handler")->Bind(form));
  }
}

using TValues = std::map<std::wstring, std::wstring>;

/// Every published value, whether a form file would hold it or not.
void Collect(TPersistent& object, const std::wstring& path, TValues& values) {
  // An image is noted by its width alone, so a change of its pixels at the same width would not be
  // seen.
  if (const auto* const picture = dynamic_cast<TPicture*>(&object)) {
    values[path] = std::to_wstring(picture->GetWidth());
  } else if (const auto* const graphic = dynamic_cast<TGraphic*>(&object)) {
    values[path] = std::to_wstring(graphic->GetWidth());
  } else if (const auto* const collection = dynamic_cast<TCollection*>(&object)) {
    for (int i = 0; i < collection->GetCount(); ++i) {
      // Items are told apart by position: the first item of Pages has the path .Pages[0], and its
      // property Page is .Pages[0].Page.
      Collect(collection->GetItem(i), path + Format(L"[%d]", i), values);
    }
  }
  // Runs for the kinds above too, so a picture or a collection also gives its own published
  // properties.
  for (const TProperty& property : object.ClassType().GetProperties()) {
    // The component itself has an empty path, so its names begin with a dot, as in .Left. ValuesOf
    // looks them up in this form.
    const std::wstring name = path + L"." + std::wstring(property.Name);
    const TPropertyValue value = property.Get(object);
    if (const auto* const number = std::get_if<std::int64_t>(&value)) {
      values[name] = std::to_wstring(*number);
    } else if (const auto* const text = std::get_if<std::wstring>(&value)) {
      values[name] = *text;
    } else if (const auto* const event = std::get_if<TEventBase>(&value)) {
      // Compared by name, because the handlers of the two forms are bound to different objects.
      values[name] = event->GetHandlerName();
    } else if (property.Kind == TPropertyKind::SubObject) {
      Collect(*std::get<TPersistent*>(value), name, values);
    } else if (const auto* const target =
                   dynamic_cast<TComponent*>(std::get<TPersistent*>(value))) {
      // A reference is noted by the name of its target, as the copy points to a component of its
      // own form. An empty one leaves no entry.
      values[name] = target->GetName();
    }
  }
}

TValues ValuesOf(TComponent& component) {
  TValues values;
  Collect(component, {}, values);
  // Such a control takes its size anew when it is loaded.
  if (values[L".AutoSize"] == L"1" || Is<TluPngXButton>(&component)) {
    // The three entries are taken out on both sides of the comparison, while Top is still
    // compared. The text 1 stands for True, since Booleans are noted as numbers.
    for (const wchar_t* const name : {L".Left", L".Width", L".Height"}) values.erase(name);
  }
  return values;
}

class PublishedProperties : public TFormFixture, public testing::WithParamInterface<TFormat> {
 protected:
  // The reader finds classes by name, so those of the whole table are registered for each test, as
  // one component may need another.
  PublishedProperties() {
    for (const TFormat& format : Formats) {
      // Must be asked before the class is registered; the destructor then removes just the classes
      // that were new.
      if (!FindClass(format.Class().GetName())) FRegistered.push_back(&format.Class());
      RegisterClass(format.Class());
    }
  }
  ~PublishedProperties() override {
    for (const TClassInfo* const type : FRegistered) UnregisterClass(*type);
  }

  /// Changes one property, or none, and reads the component back from a form file.
  static void ExpectToSurvive(const TProperty* changed) {
    // Fresh forms for each call keep one change from affecting the next. Both are THandlerForm, so
    // that the name of the handler can be resolved when the copy is read.
    const TOwned form = CreateOwned<THandlerForm>();
    TComponent& component = AddComponent(*form, GetParam().Class(), L"Subject");
    if (changed) Change(component, *changed, *form);
    const TOwned copy = CreateOwned<THandlerForm>();
    ReadComponent(*copy, WriteComponent(*form));
    // Asks for the present name and not for Subject, because the changed property may be the name
    // itself.
    TValues read = ValuesOf(*copy->FindComponent(component.GetName()));
    for (const auto& [name, value] : ValuesOf(component)) {
      // A value that was lost in the file isn't in the map, and the lookup then gives an empty
      // text, which differs from whatever was written unless that was empty too.
      EXPECT_EQ(read[name], value)
          << name << " after a change of " << (changed ? ToUtf8(changed->Name) : "nothing");
    }
  }

 private:
  std::vector<const TClassInfo*> FRegistered;
};

TEST_P(PublishedProperties, HaveTheirStoredNamesAndSurviveAFormFile) {
  // The views collected below point into this string, so it must live until the comparison is
  // done.
  const std::wstring listed = FromUtf8(GetParam().Names);
  std::vector<std::wstring_view> expected;
  for (const std::wstring_view name : SplitNames(listed)) {
    // In edition 12, *StyleName is expected as StyleName; in others the name is left out
    // altogether.
    const bool onlyIn12 = name.starts_with(L'*');
    if (LUMORA_EDITION_12 || !onlyIn12) expected.push_back(name.substr(onlyIn12 ? 1 : 0));
  }
  const std::span<const TProperty> properties = GetParam().Class().GetProperties();
  std::vector<std::wstring_view> actual;
  // Skips as many properties as Base has, which relies on a class listing the inherited ones
  // first.
  for (const TProperty& own : properties.subspan(GetParam().Base().GetProperties().size())) {
    actual.push_back(own.Name);
  }
  // Compares the order as well as the names, so a property moved within its class fails here.
  EXPECT_EQ(actual, expected);

  // First with nothing changed, to see that the defaults themselves come back.
  ExpectToSurvive(nullptr);
  // Goes through the inherited properties too, one change at a time, so that a failure names its
  // cause.
  for (const TProperty& property : properties) ExpectToSurvive(&property);
}

// The class name becomes the name of the test. Test names must differ, so a class can have one row
// only.
INSTANTIATE_TEST_SUITE_P(, PublishedProperties, testing::ValuesIn(Formats),
                         [](const auto& test) { return ToUtf8(test.param.Class().GetName()); });

}  // namespace
}  // namespace lumora::test
