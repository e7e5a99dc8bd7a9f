#pragma once

// A component and a collection that tell a test of all that happens to them.

#include <functional>
#include <string>
#include <vector>

#include "host/core/class_info.h"
#include "host/core/collection.h"
#include "host/core/component.h"
#include "host/core/exceptions.h"
#include "host/core/strings.h"
#include "host/core/text.h"

namespace lumora::host::probes {

/// Notes what the probes do while it exists, and lets a test step in at any point.
class TJournal : TImmovable {
 public:
  TJournal() { Current = this; }
  ~TJournal() { Current = nullptr; }

  static void Note(const std::wstring& entry);
  /// The entries since the last call, each followed by "; ".
  std::wstring Take() { return std::exchange(FText, {}); }
  /// Runs `action` when `entry` is next noted.
  void On(std::wstring entry, std::function<void()> action);

 private:
  static TJournal* Current;
  std::wstring FText;
  std::wstring FAwaited;
  std::function<void()> FAction;
};

LU_ENUM(TSide, sdLeft, sdTop, sdRight);

enum class TTint : std::int32_t {};
inline TOrdinalType OrdinalType(TTint) {
  return {L"TTint", {{L"tiRed", 0xFF}}, INT32_MIN, INT32_MAX, true};
}

class TProbeItem : public TCollectionItem {
  LU_CLASS
 public:
  void Assign(const TPersistent& source) override;

  int Value = 0;
  TWeak<TComponent> Link;

 protected:
  void AfterConstruction() override { TJournal::Note(Format(L"made %d", GetIndex())); }
  void BeforeDestruction() override { TJournal::Note(Format(L"ending %d", GetIndex())); }
};

class TProbeItems : public TCollectionOf<TProbeItem> {
 public:
  using TCollectionOf::TCollectionOf;

 protected:
  void Update(TCollectionItem* /*item*/) override {
    TJournal::Note(Format(L"update %d", GetCount()));
  }
};

/// Owns the children that are read inside it.
class TProbe : public TComponent {
  LU_CLASS
 public:
  explicit TProbe(std::wstring_view name = {}) { TComponent::SetName(name); }

  TProbeItems& GetItems() { return FItems; }
  TStrings& GetLines() { return FLines; }
  int GetLevel() const { return FLevel; }
  void SetLevel(int level);

  void Notification(TComponent& component, TOperation operation) override;
  TComponent* GetChildOwner() override { return this; }
  void GetChildren(const TGetChildProc& proc, TComponent& /*root*/) override {
    TComponent::GetChildren(proc, *this);
  }
  void Loaded() override;
  void Ping(TObject* /*sender*/) { Note(L"ping"); }
  void Count(int /*count*/) { Note(L"count"); }

  std::wstring Effect = L"Fade";
  std::wstring Hint;
  TSet<TSide> Sides;
  TTint Tint{};
  TWeak<TProbe> Peer;
  TWeak<TProbe> First;
  TNotifyEvent OnPing;

 protected:
  ~TProbe() override { Note(L"deleted"); }
  void AfterConstruction() override { Note(L"made"); }
  void BeforeDestruction() override { Note(L"ending"); }

 private:
  void Note(const std::wstring& what) const { TJournal::Note(GetName() + L' ' + what); }

  TProbeItems FItems{this};
  TStringList FLines;
  int FLevel = 0;
};

/// Has a floating-point property and a list of numbers among its data.
class TGauge : public TComponent {
  LU_CLASS
 public:
  void DefineProperties(TFiler& filer) override;

  double Ratio = 0.5;
  float Share = 0;
  std::vector<int> Marks;
  int Level = 0;
};

}  // namespace lumora::host::probes
