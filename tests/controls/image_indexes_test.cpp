/*
 * Checks that controls showing an image by index draw nothing, yet keep the index, when their
 * source has no image there. Each maker function adds one kind of control to a black form,
 * connects it to a source that holds a single red image, and returns it with a setter and a getter
 * for its index. One test then drives all of them through that common shape and counts the red
 * pixels of the control.
 */
#include <functional>

#include "controls/lu_controls.h"
#include "tests/engine/transition_fixture.h"
#include "tests/support/colors.h"

namespace lumora::test {
namespace {

/// A black form, and one red image of 32 x 32 in a PNG list, a PNG storage and an image list.
class ImageIndexes : public TTransitionFixture {
 protected:
  /// A control that shows the image at an index, and the index that it keeps.
  struct TSubject {
    TControl* Control;
    std::function<void(int)> SetIndex;
    std::function<int()> GetIndex;
  };

  ImageIndexes() {
    Form->SetColor(clBlack);
    TBitmap red(32, 32);
    Fill(red.GetCanvas(), {0, 0, 32, 32}, clRed);
    // The size has to be set before the image is added, since a change of the cell size empties a
    // PNG list.
    Pngs->SetPngWidth(32);
    Pngs->SetPngHeight(32);
    Pngs->GetPngImages().Add()->GetPngImage().Assign(red);
    Storage->GetPngImages().Add()->GetPngImage().Assign(red);
    Pictures->GetImages().Add()->GetPicture().Assign(red);
  }

  TSubject View() {
    auto* const view = Add<TluPngImageView>(Bounds(10, 10, 32, 32));
    view->SetPngImageList(Pngs.Get());
    // The lambdas hold the control's plain pointer, so they must not be called after it has been
    // freed.
    return {view, [=](int index) { view->SetImageIndex(index); },
            [=] { return view->GetImageIndex(); }};
  }
  TSubject PngButton() {
    auto* const button = Add<TluPngXButton>(Bounds(10, 10, 32, 32));
    button->SetPngImageStorage(Storage.Get());
    return {button, [=](int index) { button->SetImageNormalIndex(index); },
            [=] { return button->GetImageNormalIndex(); }};
  }
  TSubject PngPanel() {
    auto* const panel = Add<TluPngImagePanel>(Bounds(10, 10, 32, 32));
    panel->SetPngImageStorage(Storage.Get());
    return {panel, [=](int index) { panel->SetImageIndex(index); },
            [=] { return panel->GetImageIndex(); }};
  }
  TSubject Panel() {
    auto* const panel = Add<TluPanel>(Bounds(10, 10, 32, 32));
    // The panel paints a background of its own, so it is made black like the form and adds nothing
    // to the count.
    panel->SetColor(clBlack);
    panel->SetBGImageList(Pictures.Get());
    return {panel, [=](int index) { panel->SetBGImageIndex(index); },
            [=] { return panel->GetBGImageIndex(); }};
  }
  TSubject ButtonLabel() {
    auto* const label = Add<TluButtonLabel>(Bounds(10, 10, 40, 40));
    label->SetCaption(L"");
    label->SetImageList(Pngs.Get());
    return {label, [=](int index) { label->SetImageIndex(index); },
            [=] { return label->GetImageIndex(); }};
  }
  TSubject ToolBarItem() {
    auto* const bar = Add<TluToolBarEx>(Bounds(10, 10, 100, 60));
    bar->SetColor(clBlack);
    bar->SetImages(Pngs.Get());
    TluToolBarExItem& item = *bar->GetItems().Add();
    // Capturing the local reference binds to the item itself, not to the local name, so the
    // lambdas stay valid after this function returns, for as long as the bar keeps the item.
    return {bar, [&item](int index) { item.SetImageIndex(index); },
            [&item] { return item.GetImageIndex(); }};
  }

  // The sources are created before the constructor's body fills them, and are destroyed before the
  // base fixture's members.
  TOwned<TluPngImageList> Pngs = CreateOwned<TluPngImageList>();
  TOwned<TluPngImageStorage> Storage = CreateOwned<TluPngImageStorage>();
  TOwned<TluImageList> Pictures = CreateOwned<TluImageList>();
};

// A TluImage, in contrast, keeps its picture and forgets such an index (see its own tests).
TEST_F(ImageIndexes, AnIndexThatNoSourceServesShowsNoImageAndIsKept) {
  // Functions rather than finished controls, because the controls share the same place on the form
  // and must exist one at a time.
  const struct {
    const char* Name;
    std::function<TSubject()> Make;
  } cases[] = {
      {"TluPngImageView", [this] { return View(); }},
      {"TluPngXButton", [this] { return PngButton(); }},
      {"TluPngImagePanel", [this] { return PngPanel(); }},
      {"TluPanel", [this] { return Panel(); }},
      {"TluButtonLabel", [this] { return ButtonLabel(); }},
      {"TluToolBarEx", [this] { return ToolBarItem(); }},
  };
  ShowForm();
  for (const auto& one : cases) {
    SCOPED_TRACE(one.Name);
    const TSubject subject = one.Make();
    // An index may start a transition, so the count is taken once that has ended and pending
    // messages have been handled.
    const auto redShown = [&] {
      WaitForTransitions();
      Pump();
      return CaptureClient(*subject.Control).Count(Red);
    };
    subject.SetIndex(0);
    EXPECT_EQ(redShown(), 32 * 32);
    // Index 1 is one past the end of every source, each of which holds one image. The getter must
    // still return 1, not -1 or the last index that worked.
    subject.SetIndex(1);
    EXPECT_EQ(redShown(), 0);
    EXPECT_EQ(subject.GetIndex(), 1);
    // Makes room for the next control, which would otherwise lie on top of this one.
    subject.Control->Free();
  }
}

}  // namespace
}  // namespace lumora::test
