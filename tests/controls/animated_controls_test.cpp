// What holds for every control that animates its own look.

#include <algorithm>
#include <optional>

#include "controls/lu_controls.h"
#include "controls/lu_image.h"
#include "controls/lu_imagelist.h"
#include "controls/lu_pngimagelist.h"
#include "engine/lu_utils.h"
#include "host/ui/standard/image.h"
#include "host/ui/standard/panel.h"
#include "tests/engine/transition_fixture.h"

namespace lumora::test {
namespace {

/// What the controls take their looks from.
struct TSources {
  TluAnimation* Animation;
  TluImageList* Pictures;
  TluPngImageList* Pngs;
};

/// A control, and what sets its transition off.
struct TSubject {
  TControl* Control;
  std::function<void()> Trigger;
};

template <class T>
T* Make(TComponent& owner, const TSources& sources) {
  T* const control = Create<T>(&owner);
  control->SetAnimation(sources.Animation);
  return control;
}

TSubject Hovered(TControl* control) {
  return {control, [control] { control->Perform(CM_MOUSEENTER); }};
}

template <class Label>
TSubject MakeLabel(TComponent& owner, const TSources& sources) {
  auto* const label = Make<Label>(owner, sources);
  label->SetCaption(L"Before");
  return {label, [label] { label->ChangeText(L"After"); }};
}

const struct TKind {
  const char* Name;
  TSubject (*Make)(TComponent& owner, const TSources& sources);
} Kinds[] = {
    {"XLabel", MakeLabel<TluXLabel>},
    {"ReflectLabel", MakeLabel<TluReflectLabel>},
    {"XButton",
     [](TComponent& owner, const TSources& sources) {
       auto* const button = Make<TluXButton>(owner, sources);
       button->SetImageNormal(*sources.Pictures->FindPicture(0));
       button->SetImageHot(*sources.Pictures->FindPicture(1));
       return Hovered(button);
     }},
    {"ButtonLabel",
     [](TComponent& owner, const TSources& sources) {
       auto* const label = Make<TluButtonLabel>(owner, sources);
       label->SetCaption(L"Link");
       label->SetImageList(sources.Pngs);
       label->SetImageIndex(0);
       label->SetGlowEffect(true);
       return Hovered(label);
     }},
    {"PngXButton",
     [](TComponent& owner, const TSources& sources) {
       auto* const button = Make<TluPngXButton>(owner, sources);
       button->SetPngImageList(sources.Pngs);
       button->SetImageNormalIndex(0);
       button->SetImageHotIndex(1);
       button->SetCaption(L"Go");
       return Hovered(button);
     }},
    {"PngImageView",
     [](TComponent& owner, const TSources& sources) {
       auto* const view = Make<TluPngImageView>(owner, sources);
       view->SetPngImageList(sources.Pngs);
       view->SetReflectionEffect(true);
       view->SetImageIndex(0);
       return TSubject{view, [view] { view->SetImageIndex(1); }};
     }},
    {"Image",
     [](TComponent& owner, const TSources& sources) {
       auto* const image = Make<TluImage>(owner, sources);
       image->SetImages(sources.Pictures);
       image->SetImageIndex(0);
       return TSubject{image, [image] { image->SetImageIndex(1); }};
     }},
};

class AnimatedControl : public TTransitionFixture, public testing::WithParamInterface<TKind> {
 protected:
  AnimatedControl() {
    TBitmap& backdrop = Add<TImage>({0, 0, 400, 300})->GetPicture().GetBitmap();
    backdrop.SetSize(400, 300);
    FillGradientRect(backdrop.GetCanvas(), {0, 0, 400, 300}, clAqua, clYellow, false);
    for (const TColor color : {clRed, clBlue}) {
      TluPngImage& png = FPngs->GetPngImages().Add()->GetPngImage();
      TBitmap square(16, 16);
      FillRect(square.GetCanvas(), {0, 0, 16, 16}, color);
      png.Assign(square);
      png.CreateAlpha();
      for (int y = 0; y < 16; ++y) std::ranges::fill(png.EditAlphaScanline(y), y * 17);
      FPictures->GetImages().Add()->GetPicture().Assign(png);
    }
    ShowForm();
  }

  TSubject Place() {
    TSubject subject = GetParam().Make(*Form, {Animation, FPictures, FPngs});
    subject.Control->SetLeft(30);
    subject.Control->SetTop(40);
    subject.Control->SetParent(Form.Get());
    Pump();
    return subject;
  }

  TScreenshot FreshRepaint() {
    RedrawWindow(Form->GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return CaptureClient(*Form);
  }

 private:
  TluImageList* FPictures = Create<TluImageList>(Form.Get());
  TluPngImageList* FPngs = Create<TluPngImageList>(Form.Get());
};

TEST_P(AnimatedControl, TheLastFrameOfEachKindOfEffectIsWhatARepaintShows) {
  for (const std::wstring_view effect :
       {{L"SmoothRectIn"}, {L"Corner"}, {L"Push"}, {L"Blur"}, SBitmap}) {
    SCOPED_TRACE(std::wstring(effect));
    Animation->SetEffect(effect);
    const TSubject subject = Place();
    const TScreenshot before = CaptureClient(*Form);
    std::optional<TScreenshot> lastFrame;
    Midway([&] {
      while (TimerEnabled()) MultiObject->DoMultiTimer(nullptr);
      ValidateRect(Form->GetHandle(), nullptr);
      lastFrame = CaptureClient(*Form);
    });
    subject.Trigger();
    PumpUntil([&] { return lastFrame.has_value(); });
    EXPECT_NE(*lastFrame, before);
    EXPECT_TRUE(SameImage(*lastFrame, FreshRepaint()));
    subject.Control->Free();
  }
}

TEST_P(AnimatedControl, NothingStaleIsLeftWhateverHappensMidway) {
  TWinControl* const elsewhere = Add<TPanel>({200, 100, 390, 290});
  const std::function<void(TControl&)> upsets[] = {
      [](TControl& control) { control.Hide(); },
      [](TControl& control) { control.SetLeft(90); },
      [](TControl& control) { control.SetSize(9, 140); },
      [](TControl& control) { control.SetEnabled(false); },
      [&](TControl& control) { control.SetParent(elsewhere); },
      [&](TControl&) {
        Add<TluXLabel>({25, 35, 60, 60})->SetCaption(L"Above");
      },
      [](TControl& control) { control.Free(); },
      [&](TControl&) { Animation->Free(); },
  };
  for (int index = 0; const auto& upset : upsets) {
    SCOPED_TRACE(index++);
    const TSubject subject = Place();
    const TWeak control(subject.Control);
    bool upsetDone = false;
    Midway([&] {
      upset(*control);
      Form->Update();
      upsetDone = true;
    });
    subject.Trigger();
    PumpUntil([&] { return upsetDone && !TimerEnabled(); });
    const TScreenshot left = CaptureClient(*Form);
    EXPECT_TRUE(SameImage(left, FreshRepaint()));
    if (control) control->Free();
  }
}

TEST_P(AnimatedControl, WorksWithABorrowedSlotAndWithNone) {
  std::vector<int> taken;
  const auto takeAll = [&] {
    while (FindIndex() != -1) taken.push_back(ReserveIndex());
  };
  const TScopeGuard giveBack([&] { std::ranges::for_each(taken, ReleaseReserved); });
  takeAll();
  const TSubject starved = Place();
  const TScreenshot before = CaptureClient(*Form);
  starved.Trigger();
  EXPECT_FALSE(TimerEnabled());
  EXPECT_NE(CaptureClient(*Form), before);

  const TSubject borrower = Place();
  ReleaseReserved(taken.back());
  const TWeak control(borrower.Control);
  Midway([&] { control->Free(); });
  borrower.Trigger();
  PumpUntil([&] { return !control && !TimerEnabled(); });
}

INSTANTIATE_TEST_SUITE_P(, AnimatedControl, testing::ValuesIn(Kinds),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace lumora::test
