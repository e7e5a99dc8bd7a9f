/*
 * Drives two forms as a random user would, from one seeded generator: Open builds and shows them,
 * each Step runs a weighted random action, and Close takes them down. Perform picks the action;
 * Guarded runs it and judges what it raises. Events of the forms come back through
 * TSoakForm::OnAct into Act, which runs further actions inside the handler, up to a fixed depth.
 * Properties are set through SetRandom, which picks a value by the property's kind and enters
 * parts through ChangePart. A draw added or moved changes what a seed does from there on.
 */
#include "tests/soak/random_user.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "controls/lu_controls.h"
#include "engine/lu_ani.h"
#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/scope_guard.h"
#include "host/core/text.h"
#include "host/ui/application.h"
#include "tests/soak/journal.h"
#include "tests/soak/raised.h"
#include "tests/support/input.h"
#include "tests/support/pump.h"

namespace lumora::soak {

using namespace host;

namespace {

/// How deep actions may run inside the handlers of other actions.
constexpr int MaxDepth = 3;

std::string NameOf(const TObject* object) {
  if (!object) return "nil";
  std::string text = ToUtf8(object->ClassType().GetName());
  if (const auto* const component = dynamic_cast<const TComponent*>(object)) {
    text += " '" + ToUtf8(component->GetName()) + "'";
  }
  return text;
}

// Lists each component before those it owns, at every depth, and leaves out the owner itself:
// callers that want it put it in first.
void Collect(TComponent& owner, std::vector<TComponent*>& components) {
  for (TComponent* const component : owner.GetComponents()) {
    components.push_back(component);
    Collect(*component, components);
  }
}

}  // namespace

// Starts with the component itself and goes up its owners, so a form gives itself; null, or a
// component outside any soak form, gives null.
TSoakForm* FormOf(TComponent* component) {
  while (component && !Is<TSoakForm>(component)) component = component->GetOwner();
  return dynamic_cast<TSoakForm*>(component);
}

namespace {

template <class Class>
bool IsA(const std::exception& exception) {
  return dynamic_cast<const Class*>(&exception) != nullptr;
}

// With this, an exception gets past Guarded only if an inner action has marked it with PassOn.
bool RaisesNothing(const std::exception&) { return false; }

/// What setting a property, making, moving, showing or freeing a component, or showing a page,
/// raises for a value or a state that does not fit.
bool RaisesForBadInput(const std::exception& exception) {
  return IsA<EComponentError>(exception) || IsA<EConvertError>(exception) ||
         IsA<EInvalidCast>(exception) || IsA<EInvalidGraphic>(exception) ||
         IsA<EInvalidOperation>(exception) || IsA<EListError>(exception);
}

/// Reading a form file back raises what its properties raise, and what a stream raises.
bool RaisesForBadInputOrStream(const std::exception& exception) {
  return RaisesForBadInput(exception) || IsA<EStreamError>(exception);
}

}  // namespace

// The mouse documents nothing: what it makes happen runs in handlers, which must take their own.
const std::vector<TRandomUser::TAction> TRandomUser::Actions = {
    {30, &TRandomUser::SetProperty, RaisesForBadInput},
    {12, &TRandomUser::MoveMouse, RaisesNothing},
    {10, &TRandomUser::ClickMouse, RaisesNothing},
    {3, &TRandomUser::DragMouse, RaisesNothing},
    {8, &TRandomUser::SwitchPage, RaisesForBadInput},
    {6, &TRandomUser::Resize, RaisesForBadInput},
    {2, &TRandomUser::Rescale, RaisesForBadInput},
    {5, &TRandomUser::HideOrShow, RaisesForBadInput},
    {4, &TRandomUser::Reparent, RaisesForBadInput},
    {4, &TRandomUser::FreeAndRecreate, RaisesForBadInput},
    {1, &TRandomUser::SaveAndReload, RaisesForBadInputOrStream},
    {6, &TRandomUser::Animate, RaisesForBadInput},
    {5, &TRandomUser::ActLater, RaisesNothing},
    {1, &TRandomUser::PlayLong, RaisesForBadInput},
};

void ReportToApplication(const std::exception_ptr& raised) {
  try {
    // Rethrowing raises the same object again, and its address is what IsPassedOn looks for. Only
    // exceptions that Guarded has judged and marked may arrive here.
    std::rethrow_exception(raised);
  } catch (const std::exception& exception) {
    if (!IsPassedOn(exception)) {
      Fail("an exception reached the application: " + DescribeRaised(exception));
    }
    Note(0, std::string("the application was told: ") + exception.what());
  } catch (...) {
    Fail("an exception of an unknown type reached the application");
  }
}

TRandomUser::TRandomUser(std::uint64_t seed) : FRandom(seed) {}

TRandomUser::~TRandomUser() { Close(); }

int TRandomUser::Below(int count) {
  // Gives 0 to count - 1, and 0 without a draw when count is not positive; that 0 is still no
  // index into an empty list.
  return count <= 0 ? 0 : static_cast<int>(FRandom() % static_cast<std::uint64_t>(count));
}

bool TRandomUser::Chance(int percent) { return Below(100) < percent; }

TSoakForm* TRandomUser::AnyForm() {
  // A form may be freed while the list holds it, which leaves an empty entry. Those go before the
  // draw, so that the pick is a live form.
  std::erase_if(FForms, [](const TOwned<TSoakForm>& form) { return !form.Get(); });
  return FForms.empty() ? nullptr : FForms[Below(static_cast<int>(FForms.size()))].Get();
}

TComponent* TRandomUser::AnyComponent() { return Any<TComponent>(); }

std::vector<TComponent*> TRandomUser::AllComponents() const {
  std::vector<TComponent*> components;
  for (const TOwned<TSoakForm>& form : FForms) {
    // Skips the empty entries that AnyForm would erase, as this const method cannot change the
    // list.
    if (!form.Get()) continue;
    components.push_back(form.Get());
    Collect(*form, components);
  }
  return components;
}

TWinControl* TRandomUser::AnyContainerOf(TSoakForm& form) {
  std::vector<TComponent*> components{&form};
  Collect(form, components);
  std::vector<TWinControl*> containers;
  for (TComponent* const component : components) {
    if (auto* const container = dynamic_cast<TWinControl*>(component)) {
      containers.push_back(container);
    }
  }
  return containers[Below(static_cast<int>(containers.size()))];
}

void TRandomUser::Open() {
  // The lambda holds `this` and serves all soak forms, so it must be gone before this user is:
  // Close clears it, and the destructor calls Close. About three events in ten lead to an action.
  TSoakForm::OnAct = [this](TObject* sender) {
    if (!Chance(30)) return;
    Note(FDepth, "from an event of " + NameOf(sender));
    Act();
  };
  for (int index = 0; index < 2; ++index) {
    // The form joins FForms only once it is shown, so actions set off by dressing or showing it
    // cannot draw it through AnyForm.
    TOwned<TSoakForm> form(Create<TSoakForm>(nullptr));
    form->Populate();
    form->SetLeft(40 + 760 * index);
    std::vector<TComponent*> components{form.Get()};
    Collect(*form, components);
    for (TComponent* const component : components) Dress(*component);
    form->Show();
    FForms.push_back(std::move(form));
  }
  test::Pump();
}

void TRandomUser::Step() {
  Perform();
  // The user comes back to the forms after a while.
  if (Chance(5)) {
    // One form is drawn, not searched for: if that one is visible nothing happens, even when the
    // other is hidden.
    if (TSoakForm* const form = AnyForm(); form && !form->GetVisible()) {
      Note(FDepth, "show the form again");
      Guarded([form] { form->Show(); }, RaisesForBadInput);
    }
  }
}

void TRandomUser::Close() {
  // Cleared first, so that events raised while the timers and forms go start no new actions.
  TSoakForm::OnAct = nullptr;
  // The references are weak because a timer may have been freed before now; the test skips those.
  for (const TWeak<TTimer>& timer : FLater) {
    if (timer) timer->Free();
  }
  FLater.clear();
  // Both lists are empty from here on, so the second Close, from the destructor, frees nothing and
  // only pumps.
  FForms.clear();
  test::PumpUntil([] { return !TimerEnabled(); });
  test::Pump();
}

void TRandomUser::Act() {
  // An action at depth 0 may set off one at 1, that one another at 2, and that a last one at 3,
  // where further events do nothing. The guard below takes the depth back also when Perform lets
  // an exception through.
  if (FDepth >= MaxDepth) return;
  ++FDepth;
  const TScopeGuard back([this] { --FDepth; });
  Perform();
}

void TRandomUser::Perform() {
  int total = 0;
  for (const TAction& action : Actions) total += action.Weight;
  int pick = Below(total);
  // Walks the table until the pick falls inside a weight. The weights add up to 97: a pick of 45
  // loses 30, then 12, and the 3 left is below 10, so ClickMouse runs. The pick is below the
  // total, so the walk ends within the table.
  const TAction* chosen = Actions.data();
  while (pick >= chosen->Weight) pick -= chosen++->Weight;
  Guarded([this, chosen] { (this->*chosen->Run)(); }, chosen->Raises);
}

void TRandomUser::Guarded(const std::function<void()>& action, TDocumented raises) {
  try {
    action();
  } catch (const std::exception& exception) {
    // Two kinds are accepted: one that an inner Guarded has judged already, and one that the
    // action's own call raised and documents. An exception from a handler that the system called
    // inside the action fails even if its class is documented.
    const bool taken = IsPassedOn(exception) || (RaisedByTheCall(exception) && raises(exception));
    if (!taken) {
      Fail("an exception that the call did not raise itself, or does not document: " +
           DescribeRaised(exception));
    }
    Note(FDepth, "raised " + DescribeClass(exception));
    // Some go on through the handler that ran the action, as an application's would.
    if (FDepth > 0 && Chance(20)) {
      // The mark must be set before the rethrow, because the outer Guarded or ReportToApplication
      // looks for it. At depth 0 no handler surrounds the action, so nothing is let out there.
      PassOn(exception);
      throw;
    }
  } catch (...) {
    Fail("an exception of an unknown type");
  }
}

// Setting properties.

void TRandomUser::SetProperty() {
  TComponent* const component = AnyComponent();
  if (!component) return;
  const auto properties = component->ClassType().GetProperties();
  if (properties.empty()) return;
  SetRandom(*component, properties[Below(static_cast<int>(properties.size()))], 0);
}

// Gives about three in five of the settable references and events a random value, and leaves
// properties of other kinds as they are.
void TRandomUser::Dress(TComponent& component) {
  const TWeak<TComponent> alive(&component);
  for (const TProperty& property : component.ClassType().GetProperties()) {
    if (!alive) return;  // A handler that the last one ran has freed it.
    const bool dressed =
        property.Kind == TPropertyKind::Reference || property.Kind == TPropertyKind::Event;
    if (dressed && property.Set && Chance(60)) {
      // Each property is guarded by itself, so that one refused value does not keep the rest from
      // being set.
      Guarded([&] { SetRandom(component, property, 0); }, RaisesForBadInput);
    }
  }
}

void TRandomUser::SetRandom(TPersistent& object, const TProperty& property, int depth) {
  if (property.Kind == TPropertyKind::SubObject) {
    // Depth counts the parts entered. From a component at 0, its part is changed at 1 and a part
    // of that at 2; a part deeper still is left alone, which ends the recursion.
    if (depth < 2) ChangePart(*std::get<TPersistent*>(property.Get(object)), depth + 1);
    return;
  }
  // A property without a setter is skipped only here, after the sub-objects, because those are
  // changed in place and need none.
  if (!property.Set) return;
  TPropertyValue value;
  std::string shown;
  switch (property.Kind) {
    case TPropertyKind::Ordinal: value = PickOrdinal(object, property); break;
    case TPropertyKind::Set: {
      const auto elements = static_cast<unsigned>(property.Ordinal.Idents.size());
      // Each element is one bit. Three elements give the mask 7, so any combination from 0 to 7
      // may come out.
      value = static_cast<std::int64_t>(FRandom() & ((std::uint64_t{1} << elements) - 1));
      break;
    }
    case TPropertyKind::String: value = PickString(property); break;
    case TPropertyKind::Reference: value = PickReference(object, property); break;
    default: {
      // ActHandler is given only to events of type TNotifyEvent or with no recorded signature. The
      // others, and about three in ten of these, get an empty event.
      const bool bindable = !property.Signature || *property.Signature == typeid(TNotifyEvent);
      TSoakForm* const form = FormOf(dynamic_cast<TComponent*>(&object));
      value = bindable && form && Chance(70) ? form->ActHandler() : TEventBase{};
    }
  }
  if (const auto* const number = std::get_if<std::int64_t>(&value)) {
    shown = std::to_string(*number);
  } else if (const auto* const text = std::get_if<std::wstring>(&value)) {
    shown = "'" + ToUtf8(text->substr(0, 30)) + (text->size() > 30 ? "...'" : "'");
  } else if (auto* const* const target = std::get_if<TPersistent*>(&value)) {
    shown = NameOf(*target);
  } else {
    shown = std::get<TEventBase>(value) ? "Act" : "nil";
  }
  // Noted before the setter runs, since that may raise, or run handlers that note actions of their
  // own.
  Note(FDepth, "set " + NameOf(&object) + "." + ToUtf8(property.Name) + " = " + shown);
  property.Set(object, value);
}

// A part that holds contents has those changed; any other has one of its own properties set. The
// depth is handed on so that SetRandom can stop.
void TRandomUser::ChangePart(TPersistent& part, int depth) {
  Note(FDepth, "change the part " + NameOf(&part));
  if (auto* const picture = dynamic_cast<TPicture*>(&part)) {
    if (Chance(30)) return picture->Clear();
    const int size = 1 + Below(80);
    return picture->Assign(TBitmap(size, 1 + Below(80), pf32bit));
  }
  if (auto* const graphic = dynamic_cast<TGraphic*>(&part)) {
    return graphic->Assign(TBitmap(1 + Below(60), 1 + Below(60), pf32bit));
  }
  if (auto* const strings = dynamic_cast<TStrings*>(&part)) {
    const int count = strings->GetCount();
    if (Chance(40)) return static_cast<void>(strings->Add(L"Page"));
    if (Chance(10)) return strings->Clear();
    // With three strings this draws from -1 to 3, so the indexes just outside either end are tried
    // too. In all, 40 in 100 calls add, 6 clear and 54 delete.
    return strings->Delete(Below(count + 2) - 1);
  }
  if (auto* const collection = dynamic_cast<TCollection*>(&part)) {
    const int count = collection->GetCount();
    auto* const pages = dynamic_cast<TluPageViewerItems*>(collection);
    // The chances apply one after the other: in all, 25 in 100 calls add, 15 delete, 3 clear, and
    // the other 57 go on to an item if there is one.
    if (Chance(25)) return static_cast<void>(pages ? pages->Add() : collection->Add());
    if (Chance(20)) {
      const int index = Below(count + 2) - 1;
      return pages ? pages->Delete(index) : collection->Delete(index);
    }
    if (Chance(5)) return collection->Clear();
    if (count == 0) return;
    // An item counts as being at the same level as its collection, so the depth is passed on
    // unchanged.
    TCollectionItem& item = collection->GetItem(Below(count));
    const auto properties = item.ClassType().GetProperties();
    if (!properties.empty())
      SetRandom(item, properties[Below(static_cast<int>(properties.size()))], depth);
    return;
  }
  const auto properties = part.ClassType().GetProperties();
  if (!properties.empty())
    SetRandom(part, properties[Below(static_cast<int>(properties.size()))], depth);
}

TPropertyValue TRandomUser::PickOrdinal(const TPersistent& object, const TProperty& property) {
  // The first rule that matches the name decides, and only properties that none of them takes
  // reach the general choice at the end. A setter may still refuse the value, which
  // RaisesForBadInput allows for.
  const TOrdinalType& type = property.Ordinal;
  // A transition takes as long as its Time says: the run would only wait.
  if (property.Name == L"Time") {
    constexpr std::int64_t Times[] = {0, 1, -20, 20, 40, 60, 120};
    return Times[Below(std::size(Times))];
  }
  // The resolution that a form was made at is the one a form file gives it as it is read. Another,
  // said at run time, would have each rescale grow its controls by that much again: glyphs that
  // take gigabytes, soon.
  if (property.Name == L"PixelsPerInch") {
    if (const auto* const form = dynamic_cast<const TControl*>(&object))
      return std::int64_t{form->GetCurrentPPI()};
  }
  // A font as large as a form is extreme enough: the system's glyphs of one 30,000 pixels high
  // take a gigabyte, which says nothing about the package.
  if (Is<TFont>(&object) && (property.Name == L"Size" || property.Name == L"Height")) {
    constexpr std::int64_t Sizes[] = {0, 1, -1, 8, -13, 72, -200, 1000, -1000};
    return Sizes[Below(std::size(Sizes))];
  }
  // So is a control or a picture larger than the desktop: its buffers are as large as it is, and a
  // form file holds a picture's every pixel. A control far out of its parent, or with margins as
  // wide, makes a parent that sizes itself to its controls as large; constraints make it so too.
  constexpr std::wstring_view Extents[] = {
      L"Left",        L"Top",          L"Right",    L"Bottom",    L"Width",    L"Height",
      L"ClientWidth", L"ClientHeight", L"MinWidth", L"MinHeight", L"MaxWidth", L"MaxHeight"};
  if (std::ranges::find(Extents, property.Name) != std::end(Extents)) {
    constexpr std::int64_t Sizes[] = {0, 1, -1, 2, 3, 10, 100, 3000, -3000};
    // Half the picks are from the list, the others from -50 to 600.
    return Chance(50) ? Sizes[Below(std::size(Sizes))] : std::int64_t{-50} + Below(651);
  }
  std::vector<std::int64_t> candidates;
  for (const TIdent& ident : type.Idents) candidates.push_back(ident.Value);
  // A type whose Min is above its Max has no numbers to try, which leaves just its named values.
  if (type.Min <= type.Max) {
    for (const std::int64_t number :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{2}, std::int64_t{3},
          std::int64_t{10}, std::int64_t{100}, std::int64_t{30000}, std::int64_t{1} << 20, type.Min,
          type.Max, type.Min + 1, type.Max - 1}) {
      if (type.AcceptsNumber(number)) candidates.push_back(number);
    }
    // Six random numbers come from the part of the range between -50 and 600. A range of 0 to 255
    // is used whole, by Below(256); one that begins at 1000 has low above high and adds none.
    const std::int64_t low = std::max<std::int64_t>(type.Min, -50);
    const std::int64_t high = std::min<std::int64_t>(type.Max, 600);
    if (low <= high) {
      for (int index = 0; index < 6; ++index) candidates.push_back(low + Below(high - low + 1));
    }
  }
  if (candidates.empty()) return std::int64_t{0};
  return candidates[Below(static_cast<int>(candidates.size()))];
}

TPropertyValue TRandomUser::PickString(const TProperty& property) {
  // Four in five effect names come from the package's list. The rest take any of the texts below,
  // as other string properties do.
  if (property.Name == L"Effect" && Chance(80)) {
    const TStringList& effects = GetEffectList();
    return effects.Get(Below(effects.GetCount()));
  }
  static const std::wstring Texts[] = {
      L"",
      L"A",
      L"&Soak",
      L"Fade",
      L"NoSuchEffect",
      L"Two\r\nlines",
      L"\u00DCn\u00EFc\u00F8de",
      std::wstring(300, L'W'),
  };
  return Texts[Below(std::size(Texts))];
}

TPropertyValue TRandomUser::PickReference(TPersistent& object, const TProperty& property) {
  // The cast makes the value hold a null TPersistent*, the alternative that SetRandom looks for
  // when it notes a reference.
  if (Chance(25)) return static_cast<TPersistent*>(nullptr);
  // An object that is no component, or is on no soak form, has nothing to search and gets nil.
  TSoakForm* const form = FormOf(dynamic_cast<TComponent*>(&object));
  if (!form) return static_cast<TPersistent*>(nullptr);
  std::vector<TComponent*> components{form};
  Collect(*form, components);
  std::vector<TPersistent*> matching;
  for (TComponent* const component : components) {
    // Only components of the object's own form are candidates, the form included, and only those
    // of the class that the property takes. The object may be given a reference to itself.
    if (component->ClassType().InheritsFrom(property.ValueClass())) matching.push_back(component);
  }
  if (matching.empty()) return static_cast<TPersistent*>(nullptr);
  return matching[Below(static_cast<int>(matching.size()))];
}

}  // namespace lumora::soak
