/*
 * Checks a component that turns its form into a layered window shaped by a PNG or by a picture
 * from a collection. The fixture routes the program's UpdateLayeredWindow pointer through a
 * recorder, which still calls the system but notes the strength of each accepted image. The tests
 * compare those strengths with the expected fades and count red pixels on the screen. The list is
 * shared by all tests, so the fixture empties it before and after each one.
 */
#include "controls/lu_controls/layered_splash_form.h"

#include <source_location>

#include "engine/lu_utils.h"
#include "engine/lu_winapi/system.h"
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/graphics/image_collection.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The strengths at which the system has accepted an image, and how often the window was visible.
std::vector<int> Alphas;
// Counts refused updates too, unlike the list above.
int VisibleUpdates = 0;

BOOL WINAPI RecordUpdate(HWND window, HDC screen, POINT* position, SIZE* size, HDC source,
                         POINT* origin, COLORREF key, BLENDFUNCTION* blend, DWORD flags) {
  const BOOL done =
      ::UpdateLayeredWindow(window, screen, position, size, source, origin, key, blend, flags);
  if (done) Alphas.push_back(blend->SourceConstantAlpha);
  if (IsWindowVisible(window)) ++VisibleUpdates;
  return done;
}

// Returns the strengths so far and leaves the list empty, so the next check sees just what came
// after this call.
std::vector<int> TakeAlphas() { return std::exchange(Alphas, {}); }

/// A splash whose PNG of 60 x 40 is red, and wholly transparent in its left third.
class LayeredSplashForm : public TFormFixture {
 protected:
  LayeredSplashForm() {
    Alphas.clear();
    FillRect(Picture.GetCanvas(), {0, 0, 60, 40}, clRed);
    TPngImage& png = Storage->GetPngImages().Add()->GetPngImage();
    png.Assign(Picture);
    png.CreateAlpha();
    // Alpha 0 in the first 20 of 60 columns leaves 40 * 40 red pixels to be seen.
    for (int y = 0; y < 40; ++y) std::ranges::fill(png.EditAlphaScanline(y).first(20), 0);
    Splash->SetPngImageStorage(Storage);
    Splash->SetPngImageIndex(0);
  }
  ~LayeredSplashForm() override {
    // Restored while the form and its components still exist, so whatever they do when destroyed
    // is not recorded.
    winapi::UpdateLayeredWindow = FUpdate;
    TakeAlphas();  // The list goes with the test.
  }

  /// Waits until the screen shows so many red pixels where the form is. On a busy machine the
  /// screen may show a layered window's image, or a new window's, a moment after the calls that
  /// set it have returned.
  void ExpectRed(int pixels, std::source_location caller = std::source_location::current()) {
    PumpUntil([&] { return CaptureScreen(Form->GetBoundsRect()).Count(clRed) == pixels; }, caller);
  }

  TBitmap Picture{60, 40};
  TluPngImageStorage* Storage = Create<TluPngImageStorage>(Form.Get());
  TluLayeredSplashForm* Splash = Create<TluLayeredSplashForm>(Form.Get());

 private:
  // Swapped in before the constructor's body runs, so the updates that the body may cause are
  // recorded and then cleared by the tests that need it.
  decltype(&RecordUpdate) FUpdate = std::exchange(winapi::UpdateLayeredWindow, &RecordUpdate);
};

TEST_F(LayeredSplashForm, ALoadedFormHasTheSizeAndShapeOfItsPngInEveryWindowItGets) {
  // The splash refers to the storage by name in the file, so the storage needs one.
  Storage->SetName(L"Storage");
  const auto file = WriteComponent(*Form);
  Form = CreateOwned<TForm>();
  const std::array types = {&TluPngImageStorage::Class(), &TluLayeredSplashForm::Class()};
  // The reader has to find both classes by name. A failed reading is only noted, so the classes
  // are unregistered in any case.
  for (const TClassInfo* const type : types) RegisterClass(*type);
  EXPECT_NO_THROW(ReadComponent(*Form, file));
  for (const TClassInfo* const type : types) UnregisterClass(*type);
  EXPECT_THAT(TakeAlphas(), ElementsAre(255));

  ShowForm();
  EXPECT_EQ(Form->GetBoundsRect(), Bounds(100, 100, 60, 40));
  EXPECT_EQ(Form->GetClientRect().Size(), (TSize{60, 40}));
  ExpectRed(40 * 40);

  // A change of border style gives the form a new window, which must get the layered style and the
  // image again.
  Form->SetBorderStyle(bsDialog);
  Form->SetBorderStyle(bsNone);
  EXPECT_NE(GetWindowLongW(Form->GetHandle(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  ExpectRed(40 * 40);
}

TEST_F(LayeredSplashForm, FadesInAndOutInFifteenStepsAndIsVisibleAgainAfterwards) {
  Splash->CreateLayeredSplash();
  Splash->SetOnShowAnimation(true);
  Splash->SetOnHideAnimation(true);
  TakeAlphas();
  Form->Show();
  // The fade has to run through in one go: the pump stops soon after it has begun, and all 16
  // strengths must be there by then. They go from 0 to 255 in 15 steps of 255 / 15 = 17.
  PumpUntil([] { return Alphas.size() > 1; });
  EXPECT_THAT(TakeAlphas(),
              ElementsAre(0, 17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204, 221, 238, 255));
  VisibleUpdates = 0;
  Form->Hide();
  // A further hide message for the hidden form must not start a second fade, which would lengthen
  // the list below.
  SendMessageW(Form->GetHandle(), WM_SHOWWINDOW, FALSE, 0);
  EXPECT_THAT(TakeAlphas(),
              ElementsAre(238, 221, 204, 187, 170, 153, 136, 119, 102, 85, 68, 51, 34, 17, 0));
  // The window must stay visible during all 15 updates, or nobody would see it fade.
  EXPECT_EQ(VisibleUpdates, 15);

  // The fade-out ended at strength 0, so showing the form without animation has to set it back to
  // 255.
  Splash->SetOnShowAnimation(false);
  ShowForm();
  EXPECT_THAT(TakeAlphas(), ElementsAre(255));
  ExpectRed(40 * 40);
}

TEST_F(LayeredSplashForm, DoesNothingWithoutAnImageOrOnceFreed) {
  // The storage holds one PNG, so index 1 has no image. After that the index is right but the
  // storage is gone.
  Splash->SetPngImageIndex(1);
  Splash->CreateLayeredSplash();
  Splash->SetPngImageIndex(0);
  Storage->Free();
  Splash->CreateLayeredSplash();
  Splash->UpdateLayeredSplash(100);
  Splash->SetOnShowAnimation(true);
  Form->Show();
  Splash->Free();
  // A timer message that arrives after the splash was freed must find nothing left to call.
  SendMessageW(Form->GetHandle(), WM_TIMER, 1, 0);
  EXPECT_THAT(Alphas, IsEmpty());
}

TEST_F(LayeredSplashForm, NeedsAFormAndOnlyTakesTheBorderOfADesignedOne) {
  EXPECT_THROW(Create<TluLayeredSplashForm>(Storage), EInvalidCast);
  // The refused component must not remain in the list of its would-be owner.
  EXPECT_THAT(Storage->GetComponents(), IsEmpty());
  CreateOwned<TluLayeredSplashForm>()->CreateLayeredSplash();

  Form = CreateOwned<TForm>();
  // Set before the splash is created, as its constructor already changes the border. The window
  // must not become layered while the form is being designed.
  Form->SetDesigning(true);
  Create<TluLayeredSplashForm>(Form.Get());
  EXPECT_EQ(Form->GetBorderStyle(), bsNone);
  EXPECT_EQ(GetWindowLongW(Form->GetHandle(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
}

#if LUMORA_EDITION_12
TEST_F(LayeredSplashForm, ACollectionGoesFirstAndTakesTheSizeOfTheForm) {
  auto* const collection = Create<TImageCollection>(Form.Get());
  collection->Add(L"Red", Picture);
  Form->SetBounds(100, 100, 120, 120);
  Splash->SetImageCollection(collection);
  // The collection's picture is used even at index -1, and instead of the PNG that the storage
  // still offers. It is opaque and fills the form's 120 x 120.
  Splash->SetImageCollectionIndex(-1);
  Splash->CreateLayeredSplash();
  ShowForm();
  ExpectRed(120 * 120);
  Splash->SetImageCollectionProportional(true);
  Splash->CreateLayeredSplash();
  // In proportion, 60 x 40 grows by 2, the most that the width of 120 allows, to 120 x 80.
  ExpectRed(120 * 80);
}
#endif

}  // namespace
}  // namespace lumora::test
