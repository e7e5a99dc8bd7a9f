/*
 * Keeps the table of effects that animations refer to by name. RegisterProc makes the table on
 * first use and stores each effect under its kind's prefix and its own name, and GetProcs finds it
 * again by the whole or the bare name. BuildEffectList copies the names into a list of its own,
 * which does not follow later registrations until it is built again.
 */
#include "engine/lu_effect/registry.h"

#include <array>

#include "engine/package_module.h"
#include "engine/resource_strings.h"
#include "host/core/resources.h"
#include "host/core/text.h"

namespace lumora {
namespace {

// Indexed by TluProcKind in RegisterProc, so the order must match that enumeration.
constexpr std::array<std::wstring_view, 3> Prefixes = {SFade, SSlide, SManual};

std::wstring_view BareName(const TluProcItem& item) {
  const std::wstring_view name = item.GetName();
  for (const std::wstring_view prefix : Prefixes) {
    if (SameText(name.substr(0, prefix.size()), prefix)) return name.substr(prefix.size());
  }
  return name;
}

}  // namespace

std::unique_ptr<TluProcList> ProcList;
std::unique_ptr<TStringList> EffectList;

bool TluProcItem::HasProc() const {
  return std::visit([](auto proc) { return proc != nullptr; }, FProc);
}

TluProcList::~TluProcList() { TluProcList::Clear(); }

TluProcItem* TluProcList::GetProcs(std::wstring_view name) const {
  // Two passes, so that a full display name wins over an equal bare name, even if the item with
  // the bare name was registered earlier.
  for (TluProcItem* const item : *this) {
    if (SameText(item->GetName(), name)) return item;
  }
  for (TluProcItem* const item : *this) {
    if (SameText(BareName(*item), name)) return item;
  }
  return nullptr;
}

void TluProcList::Clear() {
  for (const TluProcItem* const item : *this) delete item;
  TList::Clear();
}

void RegisterProc(std::wstring_view name, TluProcKind kind, TluProc proc) {
  if (proc.index() != static_cast<std::size_t>(kind)) {
    throw EProcItemError(Format(L"Effect procedure %s is not of the kind given", name));
  }
  if (!ProcList) ProcList = std::make_unique<TluProcList>();
  for (const TluProcItem* const item : *ProcList) {
    if (SameText(BareName(*item), name) || item->GetProc() == proc) {
      throw EProcItemError(Format(LoadResString(PackageModule(), SProcListAlreadyExists), name));
    }
  }
  // The unique_ptr holds the item until Add has returned, so nothing leaks if Add throws.
  auto item = std::make_unique<TluProcItem>(std::wstring(Prefixes.at(kind)).append(name), proc);
  ProcList->Add(item.get());
  static_cast<void>(item.release());  // The list has it now.
}

void BuildEffectList() {
  if (!EffectList) EffectList = std::make_unique<TStringList>();
  EffectList->Clear();
  EffectList->Add(SRandomSelection);
  EffectList->Add(SBitmap);
  if (!ProcList) return;
  for (const TluProcItem* const item : *ProcList) EffectList->Add(item->GetName());
}

TStringList& GetEffectList() {
  if (!EffectList) BuildEffectList();
  return *EffectList;
}

std::wstring GetEffectListComma() { return GetEffectList().GetCommaText(); }

}  // namespace lumora
