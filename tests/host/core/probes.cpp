#include "tests/host/core/probes.h"

#include "host/core/filer.h"

namespace lumora::host::probes {

TJournal* TJournal::Current = nullptr;

void TJournal::Note(const std::wstring& entry) {
  if (!Current) return;
  Current->FText += entry + L"; ";
  if (entry == Current->FAwaited && Current->FAction) std::exchange(Current->FAction, {})();
}

void TJournal::On(std::wstring entry, std::function<void()> action) {
  FAwaited = std::move(entry);
  FAction = std::move(action);
}

const TClassInfo& TProbeItem::Class() {
  static const auto info = DescribeClass<TProbeItem, TCollectionItem>(
      L"TProbeItem",
      {Property(L"Value", &TProbeItem::Value), Property(L"Link", &TProbeItem::Link)});
  return info;
}

void TProbeItem::Assign(const TPersistent& source) {
  Value = dynamic_cast<const TProbeItem&>(source).Value;
}

const TClassInfo& TProbe::Class() {
  static const auto info = DescribeClass<TProbe, TComponent>(
      L"TProbe", {
                     Property(L"Level", &TProbe::GetLevel, &TProbe::SetLevel).Default(0),
                     Property(L"Effect", &TProbe::Effect).StoredEvenIfEmpty(),
                     Property(L"Hint", &TProbe::Hint),
                     Property(L"Sides", &TProbe::Sides).Default(TSet<TSide>{}),
                     Property(L"Tint", &TProbe::Tint).Default(0),
                     Property(L"Peer", &TProbe::Peer),
                     SubObject(L"Lines", &TProbe::GetLines),
                     SubObject(L"Items", &TProbe::GetItems),
                     Property(L"OnPing", &TProbe::OnPing),
                     Property(L"Depth", &TProbe::GetLevel),
                     Property(L"Spare", &TProbe::FLevel).Unpublished(),
                     Method(L"Ping", &TProbe::Ping),
                     Method(L"Count", &TProbe::Count),
                     Field(L"First", &TProbe::First),
                 });
  return info;
}

void TProbe::SetLevel(int level) {
  Note(L"level");
  FLevel = level;
}

void TProbe::Notification(TComponent& component, TOperation operation) {
  if (operation == opRemove && &component != this) Note(L"lost " + component.GetName());
  TComponent::Notification(component, operation);
}

void TProbe::Loaded() {
  TComponent::Loaded();
  Note(L"loaded");
}

const TClassInfo& TGauge::Class() {
  static const auto info = DescribeClass<TGauge, TComponent>(
      L"TGauge", {Property(L"Ratio", &TGauge::Ratio), Property(L"Share", &TGauge::Share),
                  Property(L"Level", &TGauge::Level).Default(0)});
  return info;
}

void TGauge::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  filer.DefineIntegers({L"Marks", !Marks.empty(),
                        [this](const std::vector<int>& marks) { Marks = marks; },
                        [this] { return Marks; }});
}

}  // namespace lumora::host::probes
