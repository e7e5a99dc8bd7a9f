// What the random user does, besides setting properties.

#include <algorithm>

#include "controls/lu_controls.h"
#include "engine/lu_ani.h"
#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/scope_guard.h"
#include "host/core/text.h"
#include "host/ui/application.h"
#include "tests/soak/journal.h"
#include "tests/soak/random_user.h"
#include "tests/support/input.h"
#include "tests/support/pump.h"

namespace lumora::soak {

using namespace host;

namespace {

std::string Describe(const TComponent* component) {
  if (!component) return "nil";
  return ToUtf8(component->ClassType().GetName()) + " '" + ToUtf8(component->GetName()) + "'";
}

/// Whether a press there goes to the client area of a window of ours. One on a frame, a caption or
/// a window menu would start the system's loop for moving, sizing or the menu, which waits for a
/// user who knows how to end it.
bool InClientArea(TPoint point) {
  const HWND window = WindowFromPoint(ToSystem(point));
  if (!window || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return false;
  const auto position = static_cast<LPARAM>(MAKELONG(point.X, point.Y));
  return SendMessageW(window, WM_NCHITTEST, 0, position) == HTCLIENT;
}

/// Puts the mouse on the point, and says whether a press there now lands where it was meant to.
/// Moving it runs the handlers of what was queued, and those may move it on, or change the window
/// under it: a press on a frame or a caption would start the system's loop for moving or sizing,
/// and the release that ends that loop could then be taken by a pump further in.
bool PointAt(TPoint point) {
  test::MoveMouse(point);
  POINT cursor{};
  GetCursorPos(&cursor);
  return cursor.x == point.X && cursor.y == point.Y && InClientArea(point);
}

std::string Describe(TPoint point) {
  return "(" + std::to_string(point.X) + ", " + std::to_string(point.Y) + ")";
}

}  // namespace

// The mouse.

void TRandomUser::MoveMouse() {
  TControl* const control = Any<TControl>();
  if (!control || !control->IsOnScreen()) return;
  const TPoint point = control->ClientToScreen(
      {Below(control->GetClientWidth() + 1), Below(control->GetClientHeight() + 1)});
  Note(FDepth, "move the mouse over " + Describe(control) + " to " + Describe(point));
  test::MoveMouse(point);
}

void TRandomUser::ClickMouse() {
  TControl* const control = Any<TControl>();
  if (!control || !control->IsOnScreen()) return;
  const TPoint point = control->ClientToScreen(
      {Below(control->GetClientWidth() + 1), Below(control->GetClientHeight() + 1)});
  const bool right = Chance(20);
  const auto button = right ? test::TInputButton::Right : test::TInputButton::Left;
  const bool twice = Chance(15);
  if (!InClientArea(point)) return;
  Note(FDepth, std::string(twice ? "double-click " : "click ") + (right ? "right on " : "") +
                   Describe(control) + " at " + Describe(point));
  if (!PointAt(point)) return Note(FDepth, "the point has moved away: no press");
  if (twice) return test::DoubleClick(point, button);
  test::Click(point, button);
}

void TRandomUser::DragMouse() {
  TControl* const control = Any<TControl>();
  if (!control || !control->IsOnScreen()) return;
  const TPoint from = control->ClientToScreen(
      {Below(control->GetClientWidth() + 1), Below(control->GetClientHeight() + 1)});
  const TPoint to = from + TPoint{Below(200) - 100, Below(200) - 100};
  if (!InClientArea(from)) return;
  Note(FDepth, "drag on " + Describe(control) + " from " + Describe(from) + " to " + Describe(to));
  if (!PointAt(from)) return Note(FDepth, "the point has moved away: no press");
  test::Drag(from, to);
  if (Chance(30)) test::TurnWheel(Below(5) - 2);
}

// Pages, bounds and looks.

void TRandomUser::SwitchPage() {
  const int index = Below(6) - 2;
  if (Chance(40)) {
    if (TluNoteBook* const book = Any<TluNoteBook>()) {
      Note(FDepth, "show page " + std::to_string(index) + " of " + Describe(book));
      return book->SetPageIndex(index);
    }
  }
  if (Chance(60)) {
    if (TluPageViewer* const viewer = Any<TluPageViewer>()) {
      Note(FDepth, "show page " + std::to_string(index) + " of " + Describe(viewer));
      return viewer->SetPageIndex(index);
    }
  }
  if (TluToolBarEx* const bar = Any<TluToolBarEx>()) {
    Note(FDepth, "select item " + std::to_string(index) + " of " + Describe(bar));
    bar->SetItemIndex(index);
  }
}

void TRandomUser::Resize() {
  TControl* const control = Any<TControl>();
  if (!control) return;
  TRect bounds{Below(400), Below(300), 0, 0};
  bounds.Right = bounds.Left + Below(300);
  bounds.Bottom = bounds.Top + Below(200);
  if (Chance(10)) bounds = {-Below(50), -Below(50), -Below(50), Below(3000)};
  if (Is<TForm>(control)) bounds = {control->GetLeft(), control->GetTop(), 0, 0};
  if (Is<TForm>(control)) bounds.Right = bounds.Left + 200 + Below(700);
  if (Is<TForm>(control)) bounds.Bottom = bounds.Top + 150 + Below(500);
  Note(FDepth, "resize " + Describe(control) + " to " + Describe(bounds.TopLeft()) + " - " +
                   Describe({bounds.Right, bounds.Bottom}));
  control->SetBoundsRect(bounds);
}

void TRandomUser::Rescale() {
  constexpr int Resolutions[] = {72, 96, 120, 144, 192};
  TSoakForm* const form = AnyForm();
  if (!form) return;
  const int ppi = Resolutions[Below(std::size(Resolutions))];
  Note(FDepth, "scale " + Describe(form) + " to " + std::to_string(ppi) + " ppi");
  form->ScaleForPPI(ppi);
}

void TRandomUser::HideOrShow() {
  TControl* const control = Any<TControl>();
  if (!control) return;
  const bool visible = !control->GetVisible();
  Note(FDepth, std::string(visible ? "show " : "hide ") + Describe(control));
  control->SetVisible(visible);
}

// Where the components are.

void TRandomUser::Reparent() {
  TControl* const control = Any<TControl>();
  if (!control || Is<TForm>(control)) return;
  TSoakForm* const form = AnyForm();
  if (!form) return;
  TWinControl* const parent = Chance(5) ? nullptr : AnyContainerOf(*form);
  Note(FDepth, "move " + Describe(control) + " into " + Describe(parent));
  // As an application would, this scales what it moves to a form of another resolution. A control
  // that kept its size, and so its font, would grow each time it came back and its form was scaled
  // up, until one glyph took gigabytes.
  const TWeak<TControl> moved(control);
  const TWeak<TWinControl> target(parent);
  if (parent) control->ScaleForPPI(parent->GetCurrentPPI());
  if (moved && target.Get() == parent) moved->SetParent(parent);
}

void TRandomUser::FreeAndRecreate() {
  if (TComponent* const component = AnyComponent(); component && Chance(70)) {
    if (!Is<TForm>(component) || Chance(10)) {
      Note(FDepth, "free " + Describe(component));
      component->Free();
    }
  }
  TSoakForm* const form = AnyForm();
  if (!form) {
    Note(FDepth, "make a new form");
    TOwned<TSoakForm> fresh(Create<TSoakForm>(nullptr));
    fresh->Populate();
    FForms.push_back(std::move(fresh));
    FForms.back()->Show();
    return;
  }
  const auto classes = CreatableClasses();
  const TClassInfo& type = *classes[Below(static_cast<int>(classes.size()))];
  Note(FDepth, "make a " + ToUtf8(type.GetName()) + " on " + Describe(form));
  // Making a component runs handlers, and one may free the form and what it owns.
  const TWeak<TSoakForm> owner(form);
  const TWeak<TComponent> made(CreateComponent(type, form));
  if (!made) return;
  made->SetName(L"Made" + std::to_wstring(++FNames));
  if (auto* const control = dynamic_cast<TControl*>(made.Get())) {
    control->SetBounds(Below(400), Below(400), 20 + Below(200), 20 + Below(150));
    if (!made || !owner) return;
    control->SetParent(AnyContainerOf(*owner));
  }
  if (!made) return;
  TComponent& component = *made;
  if (auto* const animation = dynamic_cast<TluAnimation*>(&component)) {
    animation->SetTime(40);
    if (TluAnimationList* const list = Any<TluAnimationList>();
        list && FormOf(list) == owner.Get()) {
      list->Insert(*animation);
    }
  }
  // The list's handlers may have freed it.
  if (made) Dress(component);
}

void TRandomUser::SaveAndReload() {
  TSoakForm* const form = AnyForm();
  if (!form) return;
  Note(FDepth, "save " + Describe(form) + " and read it back");
  const std::string text = WriteComponent(*form);
  TOwned<TSoakForm> copy(Create<TSoakForm>(nullptr));
  const TWeak<TSoakForm> saved(form);
  ReadComponent(*copy, text);
  if (!saved) return;  // A handler of the copy has freed the form meanwhile.
  const bool shown = form->GetVisible();
  const TWeak<TSoakForm> read(copy.Get());
  const auto slot = std::ranges::find_if(FForms, [form](auto& held) { return held.Get() == form; });
  if (slot == FForms.end()) return;
  *slot = std::move(copy);  // Frees the form that was saved.
  if (shown && read) read->Show();
}

// Transitions.

void TRandomUser::Animate() {
  TControl* const control = Any<TControl>();
  if (!control) return;
  TluAnimation* const animation = Chance(90) ? Any<TluAnimation>() : nullptr;
  Note(FDepth, "animate a change of " + Describe(control) + " through " + Describe(animation));
  const TWeak<TControl> alive(control);
  AnimateChange(*control, animation, [this, alive] {
    if (!alive) return;
    if (Chance(50)) return Act();
    const auto properties = alive->ClassType().GetProperties();
    if (!properties.empty()) {
      SetRandom(*alive, properties[Below(static_cast<int>(properties.size()))], 0);
    }
  });
}

void TRandomUser::ActLater() {
  auto* const timer = Create<TTimer>(&Application());
  timer->SetInterval(1 + Below(60));
  Note(FDepth, "act in " + std::to_string(timer->GetInterval()) + " ms");
  FLater.emplace_back(timer);
  const int depth = FDepth;
  timer->OnTimer = [this, timer, depth](TObject*) {
    timer->Free();
    std::erase_if(FLater, [](const TWeak<TTimer>& later) { return !later; });
    const TScopeGuard back([this, outer = std::exchange(FDepth, depth)] { FDepth = outer; });
    Note(FDepth, "from a timer tick");
    Act();
  };
}

void TRandomUser::PlayLong() {
  TluAnimation* const animation = Any<TluAnimation>();
  if (!animation) return;
  const TWeak<TluAnimation> alive(animation);
  const int time = animation->GetTime();
  animation->SetTime(300 + Below(900));
  Note(FDepth,
       "make " + Describe(animation) + " long: " + std::to_string(animation->GetTime()) + " ms");
  if (Chance(70)) ActLater();
  Chance(50) ? SwitchPage() : Animate();
  if (alive) alive->SetTime(time);
}

}  // namespace lumora::soak
