#include "host/core/component.h"

#include <algorithm>

#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/core/filer.h"
#include "host/core/text.h"

namespace lumora::host {

const TClassInfo& TComponent::Class() {
  static const auto info = DescribeClass<TComponent, TPersistent>(
      L"TComponent", {
                         Property(L"Name", &TComponent::GetName, &TComponent::SetName).NotStored(),
                         Property(L"Tag", &TComponent::FTag).Default(0),
                     });
  return info;
}

// Only a constructor that raised leaves components behind for the destructor.
TComponent::~TComponent() { FreeComponents(); }

void TComponent::Adopt(TComponent& component, TComponent* owner) {
  Complete(component, [&] {
    if (owner) owner->InsertComponent(component);
  });
}

void TComponent::SetName(std::wstring_view name) {
  if (!name.empty() && !IsValidIdent(name)) {
    throw EComponentError(L"'" + std::wstring(name) + L"' is not a valid component name");
  }
  const TComponent* const namesake = FOwner ? FOwner->FindComponent(name) : nullptr;
  if (namesake && namesake != this) {
    throw EComponentError(L"A component named " + std::wstring(name) + L" already exists");
  }
  FName = name;
}

TComponent* TComponent::FindComponent(std::wstring_view name) const {
  if (name.empty()) return nullptr;
  const auto found = std::find_if(FComponents.begin(), FComponents.end(),
                                  [&](TComponent* owned) { return SameText(owned->FName, name); });
  return found == FComponents.end() ? nullptr : *found;
}

TComponent* TComponent::FindUnnamed(int place) const {
  const auto isOwn = [](const TComponent* owned) { return owned->FClassPlace >= 0; };
  TComponent* found = nullptr;
  if (std::ranges::any_of(FComponents, isOwn)) {
    const auto made = std::ranges::find(FComponents, place, &TComponent::FClassPlace);
    if (made != FComponents.end()) found = *made;
  } else if (place >= 0 && place < std::ssize(FComponents)) {
    found = FComponents[static_cast<std::size_t>(place)];
  }
  return found && found->FName.empty() ? found : nullptr;
}

void TComponent::MarkInherited() {
  FState.Include(csInherited);
  if (!FOwner || FClassPlace >= 0) return;
  const std::vector<TComponent*>& siblings = FOwner->FComponents;
  FClassPlace = static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

TComponentState TComponent::GetComponentState() const {
  return IsDestroying() ? FState + csDestroying : FState;
}

bool TComponent::IsDestroying() const { return IsFreeing() || (FOwner && FOwner->IsDestroying()); }

void TComponent::SetDesigning(bool designing) {
  FState.Set(csDesigning, designing);
  for (TComponent* const owned : FComponents) owned->SetDesigning(designing);
}

void TComponent::RemoveFrom(std::vector<TWeak<TComponent>>& components,
                            const TComponent& component) {
  std::erase_if(components, [&](const TComponent* known) { return !known || known == &component; });
}

void TComponent::FreeNotification(TComponent& listener) {
  // A common owner passes the news on anyway.
  if (FOwner && listener.FOwner == FOwner) return;
  RemoveFrom(FListeners, listener);
  FListeners.emplace_back(&listener);
  RemoveFrom(listener.FListenedTo, *this);
  listener.FListenedTo.emplace_back(this);
}

void TComponent::Notification(TComponent& component, TOperation operation) {
  for (TComponent* const owned : Snapshot(FComponents)) {
    if (!owned) continue;
    const TPin pin(*owned);
    owned->Notification(component, operation);
  }
}

void TComponent::SetParentComponent(TComponent* /*parent*/) {}

void TComponent::GetChildren(const TGetChildProc& proc, TComponent& root) {
  if (&root != this) return;
  for (TComponent* const owned : FComponents) {
    if (!owned->HasParent()) proc(*owned);
  }
}

void TComponent::Read(TReader& reader) {
  const TPin pin(*this);
  const TScopeGuard done([this] { FState.Exclude(csReading); });
  FState.Include(csReading);
  ReadState(reader);
}

void TComponent::ReadState(TReader& reader) { reader.ReadData(); }

void TComponent::EndLoading(bool succeeded) {
  const TWeak self(this);
  if (succeeded) Loaded();
  // Its OnCreate, say, may have freed it.
  if (!self) return;
  FState.Exclude(csLoading);
  LoadingEnded();
}

void TComponent::DefineProperties(TFiler& filer) {
  const auto define = [&](std::wstring_view name, int& field) {
    filer.DefineInteger(
        {name, field != 0, [&field](int value) { field = value; }, [&field] { return field; }});
  };
  define(L"Left", FDesignPosition.X);
  define(L"Top", FDesignPosition.Y);
}

void TComponent::Detach() noexcept {
  const auto tell = [this](TComponent* listener) {
    if (!listener) return;
    const TPin pin(*listener);
    ReportExceptions([&] { listener->Notification(*this, opRemove); });
  };
  // Neither side keeps a reference to a component that is gone.
  for (TComponent* const heard : std::exchange(FListenedTo, {})) {
    if (heard) RemoveFrom(heard->FListeners, *this);
  }
  for (TComponent* const listener : std::exchange(FListeners, {})) {
    if (listener) RemoveFrom(listener->FListenedTo, *this);
    tell(listener);
  }
  FreeComponents();
  tell(FOwner);
  if (FOwner) std::erase(FOwner->FComponents, this);
  FOwner = nullptr;
}

void TComponent::InsertComponent(TComponent& component) {
  if (GetLifetime().expired()) throw EInvalidOperation(L"The owner has been freed");
  FComponents.push_back(&component);
  component.FOwner = this;
  if (IsDesigning()) component.SetDesigning(true);
  const TPin pin(*this);
  Notification(component, opInsert);
}

void TComponent::FreeComponents() noexcept {
  while (!FComponents.empty()) {
    TComponent* const last = FComponents.back();
    if (last->IsFreeing()) {
      // Its Free is under way further up the stack, and will finish without an owner.
      last->FOwner = nullptr;
      FComponents.pop_back();
    } else {
      last->Free();
    }
  }
}

TComponent* CreateComponent(const TClassInfo& type, TComponent* owner) {
  if (!type.InheritsFrom(TComponent::Class())) {
    throw EInvalidCast(std::wstring(type.GetName()) + L" is not a component class");
  }
  const TWeak made(static_cast<TComponent*>(&type.Construct()));
  TComponent::Adopt(*made, owner);
  return made;
}

}  // namespace lumora::host
