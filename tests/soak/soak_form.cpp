/*
 * Builds the forms that the random user plays with, and lists the classes it may make. Populate
 * creates the components through Make, which names them and places the controls, so a container
 * has to exist before what lies in it. Handlers are bound to Act by its published name, and Act
 * passes each call on to OnAct, which all the forms share. One table feeds both the random choice
 * of a class and the registration that reading a form back relies on.
 */
#include "tests/soak/soak_form.h"

#include "controls/lu_controls.h"
#include "controls/lu_image.h"
#include "controls/lu_imagelist.h"
#include "controls/lu_pngimagelist.h"
#include "engine/lu_ani.h"
#include "engine/lu_form.h"
#include "host/core/class_info.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/image_collection.h"
#include "host/graphics/image_list.h"
#include "host/graphics/virtual_image_list.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/group_box.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/panel.h"
#include "host/ui/standard/scroll_box.h"

namespace lumora::soak {
namespace {

using namespace host;

// A class added here can be picked by the user and is registered by TSoakClasses as well.
// TSoakForm is left out, so the user never makes a form as a component of another.
const TClassInfo* const Creatable[] = {
    &TluAnimationList::Class(),
    &TluAnimation::Class(),
    &TluAnimationForm::Class(),
    &TluLayeredSplashForm::Class(),
    &TluImageList::Class(),
    &TluPngImageList::Class(),
    &TluPngImageStorage::Class(),
    &TluImage::Class(),
    &TluPngImageView::Class(),
    &TluXButton::Class(),
    &TluPngXButton::Class(),
    &TluButtonLabel::Class(),
    &TluXLabel::Class(),
    &TluReflectLabel::Class(),
    &TluPanel::Class(),
    &TluPngImagePanel::Class(),
    &TluNoteBook::Class(),
    &TluPageViewer::Class(),
    &TluToolBarEx::Class(),
    &TImageList::Class(),
    &TImageCollection::Class(),
    &TVirtualImageList::Class(),
    &TPanel::Class(),
    &TGroupBox::Class(),
    &TScrollBox::Class(),
    &TEdit::Class(),
    &TButton::Class(),
    &TLabel::Class(),
};

/// A square of one colour, for the image lists.
std::unique_ptr<TBitmap> Square(int size, TColor color) {
  auto bitmap = std::make_unique<TBitmap>(size, size, pf32bit);
  bitmap->GetCanvas().GetBrush().SetColor(color);
  bitmap->GetCanvas().FillRect({0, 0, size, size});
  return bitmap;
}

// One for each round of the picture loop in Populate, which indexes this up to 3.
constexpr TColor Colors[] = {clRed, clLime, clBlue, clYellow};

/// A component of the form, and for a control also its place.
template <class T>
T* Make(TForm& form, const TRect& bounds = {}, TWinControl* parent = nullptr) {
  // The form is the owner even when another control becomes the parent, so FindComponent below
  // sees every name given so far.
  T* const component = Create<T>(&form);
  // Named as a designer names them, so that the reports say which one.
  std::wstring name(T::Class().GetName().substr(1));
  // Counts up until a name is free, and ends because the name then holds a digit. With
  // luAnimation1 taken, the second TluAnimation becomes luAnimation2. A class whose own name held
  // a digit would skip the loop and get no number.
  for (int number = 1; name.find_first_of(L"0123456789") == std::wstring::npos; ++number) {
    const std::wstring candidate = name + std::to_wstring(number);
    if (!form.FindComponent(candidate)) name = candidate;
  }
  component->SetName(name);
  // Dropped at compile time for a class that is no control, so bounds and parent are ignored
  // there.
  if constexpr (std::derived_from<T, TControl>) {
    component->SetBoundsRect(bounds);
    component->SetParent(parent ? parent : &form);
  }
  return component;
}

}  // namespace

const TClassInfo& TSoakForm::Class() {
  // The name given here must match the one that ActHandler looks up, since that dereferences the
  // result unchecked.
  static const auto info =
      DescribeClass<TSoakForm, TForm>(L"TSoakForm", {Method(L"Act", &TSoakForm::Act)});
  return info;
}

void TSoakForm::Act(TObject* sender) {
  // Calling an empty std::function would throw, so an event that fires while no user has set OnAct
  // does nothing.
  if (OnAct) OnAct(sender);
}

TEventBase TSoakForm::ActHandler() { return Class().FindMethod(L"Act")->Bind(*this); }

void TSoakForm::Populate() {
  SetBounds(40, 40, 0, 0);
  // The client area is set, not the outer size, because the places below are client coordinates:
  // they reach to 710 and 510, which leaves a margin of 10.
  SetClientWidth(720);
  SetClientHeight(520);
  auto* const list = Make<TluAnimationList>(*this);
  for (int index = 0; index < 3; ++index) {
    auto* const animation = Make<TluAnimation>(*this);
    animation->SetEffect(L"Fade");
    animation->SetTime(40);
    list->Insert(*animation);
  }
  Make<TluAnimationForm>(*this);
  Make<TluLayeredSplashForm>(*this);

  auto* const pictures = Make<TluImageList>(*this);
  auto* const pngs = Make<TluPngImageList>(*this);
  pngs->SetSize({24, 24});
  auto* const storage = Make<TluPngImageStorage>(*this);
  auto* const images = Make<TImageList>(*this);
  images->SetSize({16, 16});
  // The sizes differ on purpose between the lists: pictures run 40, 48, 56, 64 and the storage 20,
  // 32, 44, 56, while the two lists with a set size get squares of just that size. Each square is
  // a temporary that dies at the end of its statement.
  for (int index = 0; index < 4; ++index) {
    pictures->GetImages().Add()->GetPicture().Assign(*Square(40 + 8 * index, Colors[index]));
    pngs->GetPngImages().Add()->GetPngImage().Assign(*Square(24, Colors[index]));
    storage->GetPngImages().Add()->GetPngImage().Assign(*Square(20 + 12 * index, Colors[index]));
    images->Add(*Square(16, Colors[index]), nullptr);
  }
  Make<TImageCollection>(*this);
  Make<TVirtualImageList>(*this);

  // From here on, bounds count from the parent's client area, so the edit at 10, 10 lies inside
  // the panel and not at the corner of the form.
  auto* const box = Make<TPanel>(*this, TRect{480, 10, 710, 170});
  auto* const group = Make<TGroupBox>(*this, TRect{480, 180, 710, 340});
  auto* const scroll = Make<TScrollBox>(*this, TRect{480, 350, 710, 510});
  Make<TEdit>(*this, TRect{10, 10, 200, 32}, box);
  Make<TButton>(*this, TRect{10, 40, 120, 70}, box);
  Make<TLabel>(*this, TRect{10, 20, 100, 40}, group);

  Make<TluImage>(*this, TRect{10, 10, 90, 90});
  Make<TluPngImageView>(*this, TRect{100, 10, 160, 70});
  Make<TluXButton>(*this, TRect{170, 10, 250, 50});
  Make<TluPngXButton>(*this, TRect{260, 10, 360, 50});
  Make<TluButtonLabel>(*this, TRect{370, 10, 470, 40});
  Make<TluXLabel>(*this, TRect{10, 100, 150, 130});
  Make<TluReflectLabel>(*this, TRect{160, 100, 300, 150});
  auto* const panel = Make<TluPanel>(*this, TRect{10, 160, 230, 300});
  Make<TluButtonLabel>(*this, TRect{10, 10, 100, 40}, panel);
  Make<TluPngImagePanel>(*this, TRect{240, 160, 470, 300});
  auto* const book = Make<TluNoteBook>(*this, TRect{10, 310, 230, 440});
  book->GetPages().Add(L"Second");
  book->GetPages().Add(L"Third");
  // Needs the pages added above: with those two, index 1 exists.
  Make<TluXLabel>(*this, TRect{10, 10, 150, 40}, &book->GetPage(1));
  auto* const viewer = Make<TluPageViewer>(*this, TRect{240, 310, 470, 440});
  for (int index = 0; index < 3; ++index) viewer->GetPages().Add();
  Make<TluXButton>(*this, TRect{10, 10, 90, 50}, scroll);
  auto* const bar = Make<TluToolBarEx>(*this, TRect{10, 450, 470, 510});
  bar->SetImages(pngs);
  // Indexes 0 to 3 match the four pictures put into pngs above.
  for (int index = 0; index < 4; ++index) bar->GetItems().Add()->SetImageIndex(index);
}

std::span<const TClassInfo* const> CreatableClasses() { return Creatable; }

TSoakClasses::TSoakClasses() {
  FRegistered.assign(std::begin(Creatable), std::end(Creatable));
  FRegistered.push_back(&TSoakForm::Class());
  FRegistered.push_back(&TluPageViewerPage::Class());
  // Keeps just the classes that are not registered yet, so that the destructor takes back no
  // registration made elsewhere. A second instance made while a first one lives ends up with an
  // empty list and unregisters nothing.
  std::erase_if(FRegistered, [](const TClassInfo* type) { return FindClass(type->GetName()); });
  for (const TClassInfo* const type : FRegistered) RegisterClass(*type);
}

TSoakClasses::~TSoakClasses() {
  for (const TClassInfo* const type : FRegistered) UnregisterClass(*type);
}

}  // namespace lumora::soak
