#include "host/core/reading_record.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "host/core/batch_update.h"
#include "host/core/callback_boundary.h"
#include "host/core/class_info.h"
#include "host/core/form_values.h"
#include "host/core/object_data.h"

namespace lumora::host {

/// What an object holds as the reading first finds it: the values of the properties that its form
/// file would hold, the states of its parts, the items of its collections and its data.
class TKeptState {
 public:
  explicit TKeptState(TPersistent& object);

  /// Says whether a collection gets its items back.
  using TIsReplaced = std::function<bool(const TCollection&)>;

  /// Gives it back to the object, or to a new one of its class, where it differs, and in the order
  /// of a form file, as the reading would: a value may depend on one before it, as a list's index
  /// on its items, and data on the values, as an image list's images on its size.
  void GiveTo(TPersistent& object, const TIsReplaced& isReplaced) const noexcept;

 private:
  struct TKeptValue {
    const TProperty* Property;
    TPropertyValue Value;
    /// What a reference points to, which may go meanwhile.
    TWeak<TObject> Target;
  };
  struct TKeptPart {
    const TProperty* Property;
    std::unique_ptr<TKeptState> State;
  };
  struct TKeptItems {
    const TProperty* Property;
    std::vector<TKeptState> Items;
  };

  static bool IsStoredIn(const TProperty& property, TPersistent& object);
  static void GiveBack(TPersistent& object, const TKeptValue& kept, const TIsReplaced& isReplaced);
  static void GiveBack(TPersistent& object, const TKeptPart& kept, const TIsReplaced& isReplaced);
  static void GiveBack(TPersistent& object, const TKeptItems& kept, const TIsReplaced& isReplaced);
  void GiveBackData(TPersistent& object) const;

  std::vector<std::variant<TKeptValue, TKeptPart, TKeptItems>> FProperties;
  std::vector<TDatum> FData;
};

TKeptState::TKeptState(TPersistent& object) : FData(DataOf(object)) {
  for (const TProperty& property : object.ClassType().GetProperties()) {
    if (!IsStoredIn(property, object)) continue;
    if (property.Kind != TPropertyKind::SubObject) {
      const TPropertyValue value = property.Get(object);
      const auto* const target = std::get_if<TPersistent*>(&value);
      FProperties.emplace_back(TKeptValue{&property, value, target ? *target : nullptr});
    } else if (TPersistent* const part = std::get<TPersistent*>(property.Get(object))) {
      if (auto* const collection = dynamic_cast<TCollection*>(part)) {
        std::vector<TKeptState> items;
        for (int i = 0; i < collection->GetCount(); ++i) items.emplace_back(collection->GetItem(i));
        FProperties.emplace_back(TKeptItems{&property, std::move(items)});
      } else {
        FProperties.emplace_back(TKeptPart{&property, std::make_unique<TKeptState>(*part)});
      }
    }
  }
}

// One whose form file would leave it out follows another, as a colour follows ParentColor.
bool TKeptState::IsStoredIn(const TProperty& property, TPersistent& object) {
  const bool settable = property.Set || property.Kind == TPropertyKind::SubObject;
  return settable && (!property.IsStored || property.IsStored(object));
}

void TKeptState::GiveTo(TPersistent& object, const TIsReplaced& isReplaced) const noexcept {
  for (const auto& property : FProperties) {
    std::visit(
        [&](const auto& kept) { ReportExceptions([&] { GiveBack(object, kept, isReplaced); }); },
        property);
  }
  ReportExceptions([&] { GiveBackData(object); });
}

void TKeptState::GiveBack(TPersistent& object, const TKeptValue& kept,
                          const TIsReplaced& /*isReplaced*/) {
  const TProperty& property = *kept.Property;
  const auto* const target = std::get_if<TPersistent*>(&kept.Value);
  if (target && *target && !kept.Target) return;
  if (property.Get(object) != kept.Value) property.Set(object, kept.Value);
}

void TKeptState::GiveBack(TPersistent& object, const TKeptPart& kept,
                          const TIsReplaced& isReplaced) {
  if (TPersistent* const part = std::get<TPersistent*>(kept.Property->Get(object))) {
    kept.State->GiveTo(*part, isReplaced);
  }
}

void TKeptState::GiveBack(TPersistent& object, const TKeptItems& kept,
                          const TIsReplaced& isReplaced) {
  auto* const collection =
      dynamic_cast<TCollection*>(std::get<TPersistent*>(kept.Property->Get(object)));
  if (!collection || !isReplaced(*collection)) return;
  const TWeak alive(collection);
  BatchUpdate(*collection, [&] {
    collection->Clear();
    // The items are new, and so are the collections that they hold.
    for (const TKeptState& item : kept.Items) {
      TCollectionItem* const added = alive ? collection->Add() : nullptr;
      if (added) item.GiveTo(*added, [](const TCollection&) { return true; });
    }
  });
}

void TKeptState::GiveBackData(TPersistent& object) const {
  const std::vector<TDatum> now = DataOf(object);
  for (const TDatum& former : FData) {
    const auto datum = std::ranges::find(now, former.Name, &TDatum::Name);
    if (datum != now.end() && Printed(datum->Value) != Printed(former.Value)) {
      ReadDatum(object, former.Name, former.Value);
    }
  }
}

struct TReadingRecord::TFormer {
  TWeak<TComponent> Component;
  /// Where it lay, if it lay inside another one.
  TWeak<TComponent> Parent;
  bool HadParent = false;
  TKeptState State;

  /// Whether the reading has given it another parent.
  bool HasMoved() const {
    return Component && Component->GetParentComponent() != Parent && (Parent || !HadParent);
  }
};

TReadingRecord::TReadingRecord(TComponent& root) : FRoot(root), FRootName(root.GetName()) {
  NoteFormer(root);
}

TReadingRecord::~TReadingRecord() = default;

void TReadingRecord::NoteMade(TManaged& object) { FMade.emplace_back(&object); }

void TReadingRecord::NoteFormer(TComponent& component) {
  const auto noted = [&](const TFormer& former) { return former.Component == &component; };
  if (std::ranges::any_of(FFormers, noted)) return;
  TComponent* const parent = component.GetParentComponent();
  FFormers.push_back({&component, parent, parent != nullptr, TKeptState(component)});
  if (parent) KeepArrangementOf(*parent);
  KeepArrangementOf(component);
}

void TReadingRecord::NoteReplaced(const TCollection& collection) {
  FReplaced.emplace_back(&collection);
}

void TReadingRecord::KeepArrangementOf(TComponent& container) {
  const auto noted = [&](const auto& arrangement) { return arrangement.first == &container; };
  if (std::ranges::any_of(FArrangements, noted)) return;
  FArrangements.emplace_back(&container, container.KeepArrangement());
}

// The steps are in this order for the reasons that each gives.
void TReadingRecord::GiveBack() noexcept {
  const std::vector<const TFormer*> moved = Moved();
  LeaveNewParents(moved);
  FreeWhatWasMade();
  GiveBackStates();
  ReturnToFormerParents(moved);
  GiveBackArrangements();
  ReportExceptions([this] { FRoot.SetName(FRootName); });
}

std::vector<const TReadingRecord::TFormer*> TReadingRecord::Moved() const {
  std::vector<const TFormer*> moved;
  for (const TFormer& former : FFormers) {
    if (former.HasMoved()) moved.push_back(&former);
  }
  return moved;
}

// A control goes with its parent, so those that were there before leave the new ones first. All
// leave before any goes back: however the reading has nested them, none then lies inside one that
// it is to hold.
void TReadingRecord::LeaveNewParents(const std::vector<const TFormer*>& moved) noexcept {
  for (const TFormer* const former : moved) {
    if (former->Component) {
      ReportExceptions([&] { former->Component->SetParentComponent(nullptr); });
    }
  }
}

// The last made first, as a component may hold or refer to one made before it.
void TReadingRecord::FreeWhatWasMade() noexcept {
  for (auto made = FMade.rbegin(); made != FMade.rend(); ++made) {
    if (*made) (*made)->Free();
  }
}

// Now that nothing that the reading made refers to them.
void TReadingRecord::GiveBackStates() noexcept {
  const auto isReplaced = [this](const TCollection& collection) { return IsReplaced(collection); };
  for (const TFormer& former : FFormers) {
    if (former.Component) former.State.GiveTo(*former.Component, isReplaced);
  }
}

void TReadingRecord::ReturnToFormerParents(const std::vector<const TFormer*>& moved) noexcept {
  for (const TFormer* const former : moved) {
    if (!former->Component || (former->HadParent && !former->Parent)) continue;
    ReportExceptions([&] { former->Component->SetParentComponent(former->Parent); });
  }
}

// Once all are back inside their former parents, which can then order them.
void TReadingRecord::GiveBackArrangements() noexcept {
  for (const auto& [container, putBack] : FArrangements) {
    if (putBack) ReportExceptions(putBack);
  }
}

bool TReadingRecord::IsReplaced(const TCollection& collection) const {
  return std::ranges::find(FReplaced, &collection, &TWeak<const TCollection>::Get) !=
         FReplaced.end();
}

}  // namespace lumora::host
