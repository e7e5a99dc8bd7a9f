#include "host/ui/window_proc_hook.h"
#include "tests/host/ui/probes.h"

namespace lumora::test {
namespace {

using namespace host;
using testing::ElementsAre;

using Lifetime = TFormFixture;

const auto Raise = [](auto&&...) { throw Exception(L"raised"); };

/// Has `control` run `handler` from the event numbered `event`.
template <class Probe, class Handler>
void Attach(Probe& control, int event, Handler handler) {
  switch (event) {
    case 0: control.OnMouseEnter = handler; break;
    case 1: control.OnMouseMove = handler; break;
    case 2: control.OnMouseDown = handler; break;
    case 3: control.OnClick = handler; break;
    case 4: control.OnMouseUp = handler; break;
    case 5: control.OnMouseLeave = handler; break;
    case 6: control.OnPaint = handler; break;
    default: control.OnResize = handler; break;
  }
}

template <class Probe>
class FreeFromHandler : public TFormFixture {};
using TProbes = testing::Types<TGraphicProbe, TWindowProbe>;
TYPED_TEST_SUITE(FreeFromHandler, TProbes);

TYPED_TEST(FreeFromHandler, TheControlItsParentOrItsFormMayGo) {
  constexpr int Events = 8;
  for (int round = 0; round < 3 * Events; ++round) {
    SCOPED_TRACE(round);
    this->Form = CreateOwned<TForm>();
    this->Form->SetBounds(100, 100, 300, 200);
    TWinControl* const parent = this->template Add<TWindowProbe>({0, 0, 200, 100});
    const TWeak control(this->template Add<TypeParam>({10, 10, 60, 60}, parent));
    control->SetAlign(alLeft);
    this->template Add<TypeParam>({}, parent)->SetAlign(alClient);
    this->ShowForm();

    const std::vector<TControl*> victims = {control, parent, this->Form.Get()};
    TControl* const victim = victims.at(round / Events);
    Attach(*control, round % Events, [victim](auto&&...) { victim->Free(); });
    Click(CenterOf(*control));
    this->MoveMouseAway();
    if (control) parent->SetHeight(120);
    PumpUntil([&] { return !control; });
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

TEST_F(Lifetime, ExceptionsInHandlersGoToTheApplicationOrToWhoeverSentTheMessage) {
  TWinControl* const parent = Add<TWindowProbe>({0, 0, 200, 100});
  auto* const control = Add<TGraphicProbe>({10, 10, 60, 60}, parent);
  control->OnPaint = Raise;
  ShowForm();
  EXPECT_THAT(TakeReported(), testing::Contains("raised"));
  Pump();
  EXPECT_THAT(TakeReported(), ElementsAre()) << "The window was left invalid";

  const TMemoryDC dc(CreateCompatibleDC(nullptr));
  MoveWindowOrg(dc.Get(), -20, -20);
  EXPECT_THROW(Send(parent->GetHandle(), WM_PRINT, AsWParam(dc.Get()), PRF_CLIENT), Exception);
  EXPECT_THAT(TakeReported(), ElementsAre());

  control->OnPaint = nullptr;
  control->OnClick = Raise;
  Click(CenterOf(*control));
  EXPECT_THAT(TakeReported(), ElementsAre("raised"));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Lifetime, AFormIsWholeInOnDestroyAndGoesEvenIfThatRaises) {
  const TWeak child(Add<TWindowProbe>({0, 0, 20, 20}));
  const TOwned stranger = CreateOwned<TGraphicProbe>();
  stranger->SetParent(child);
  ShowForm();
  const HWND window = Form->GetHandle();
  Form->OnDestroy = [&](TObject*) {
    EXPECT_TRUE(child && child->GetShowing() && child->IsDestroying());
    Raise();
  };
  Form->Free();
  EXPECT_FALSE(Form || child || stranger || IsWindow(window));
  EXPECT_THAT(TakeReported(), ElementsAre("raised"));
}

TEST_F(Lifetime, WindowProcHooksEndInAnyOrder) {
  constexpr UINT Probe = WM_APP;
  const auto hook = [&](const std::string& name) {
    return std::make_unique<TWindowProcHook>(
        *Form, [this, name](TMessage& message, const TWndMethod& next) {
          if (message.Msg == Probe) Log.push_back(name);
          next(message);
        });
  };
  auto first = hook("first");
  auto second = hook("second");
  auto third = hook("third");
  first.reset();
  Send(Form->GetHandle(), Probe);
  third.reset();
  Send(Form->GetHandle(), Probe);
  EXPECT_THAT(TakeLog(), ElementsAre("third", "second", "second"));
  Send(Form->GetHandle(), CM_RELEASE);
  EXPECT_FALSE(Form) << "The form's own procedure was lost";
}

}  // namespace
}  // namespace lumora::test
