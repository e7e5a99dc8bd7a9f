#include "host/core/strings.h"

#include <algorithm>

#include "host/core/batch_update.h"
#include "host/core/class_info.h"
#include "host/core/exceptions.h"
#include "host/core/filer.h"
#include "host/core/text.h"

namespace lumora::host {
namespace {

std::wstring QuotedIfNeeded(const std::wstring& text) {
  const auto special = [](wchar_t c) { return c <= L' ' || c == L',' || c == L'"'; };
  if (std::ranges::none_of(text, special)) return text;
  std::wstring quoted = L"\"";
  for (const wchar_t c : text) quoted.append(c == L'"' ? 2 : 1, c);
  return quoted + L'"';
}

}  // namespace

const TClassInfo& TStrings::Class() {
  static const auto info = DescribeClass<TStrings, TPersistent>(L"TStrings");
  return info;
}

void TStrings::Put(int index, std::wstring_view text) {
  const TWeak object(GetObject(index));
  BatchUpdate(*this, [&] {
    Delete(index);
    Insert(index, text);
    PutObject(index, object);
  });
}

TObject* TStrings::GetObject(int /*index*/) const { return nullptr; }

void TStrings::PutObject(int /*index*/, TObject* /*object*/) {}

void TStrings::Move(int curIndex, int newIndex) {
  CheckedIndex(newIndex, GetCount());
  const std::wstring text = Get(curIndex);
  if (curIndex == newIndex) return;
  const TWeak object(GetObject(curIndex));
  BatchUpdate(*this, [&] {
    Delete(curIndex);
    Insert(newIndex, text);
    PutObject(newIndex, object);
  });
}

int TStrings::Add(std::wstring_view text) {
  const int index = GetCount();
  Insert(index, text);
  return index;
}

int TStrings::AddObject(std::wstring_view text, TObject* object) {
  const TWeak self(this);
  int index = -1;
  BatchUpdate(*this, [&] {
    index = Add(text);
    if (self) PutObject(index, object);
  });
  return index;
}

int TStrings::IndexOf(std::wstring_view text) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (SameText(Get(i), text)) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetObject(i) == object) return i;
  }
  return -1;
}

std::vector<std::wstring> TStrings::GetStrings() const {
  std::vector<std::wstring> strings(GetCount());
  for (int i = 0; i < std::ssize(strings); ++i) strings[i] = Get(i);
  return strings;
}

void TStrings::SetStrings(const std::vector<std::wstring>& strings) {
  const TWeak self(this);
  BatchUpdate(*this, [&] {
    Clear();
    for (const std::wstring& text : strings) {
      if (self) Add(text);
    }
  });
}

std::wstring TStrings::GetText() const {
  std::wstring text;
  for (const std::wstring& line : GetStrings()) text += line + L"\r\n";
  return text;
}

void TStrings::SetText(std::wstring_view text) {
  std::vector<std::wstring> lines;
  while (!text.empty()) {
    text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of(L"\r\n"))).size());
    if (text.starts_with(L'\r')) text.remove_prefix(1);
    if (text.starts_with(L'\n')) text.remove_prefix(1);
  }
  SetStrings(lines);
}

std::wstring TStrings::GetCommaText() const {
  const std::vector<std::wstring> strings = GetStrings();
  // Unquoted, a single empty string could not be told from no string at all.
  if (strings.size() == 1 && strings.front().empty()) return L"\"\"";
  std::wstring text;
  for (const std::wstring& entry : strings) text += QuotedIfNeeded(entry) + L',';
  if (!text.empty()) text.pop_back();
  return text;
}

void TStrings::Assign(const TPersistent& source) {
  const auto* const other = dynamic_cast<const TStrings*>(&source);
  if (!other) return TPersistent::Assign(source);
  if (other == this) return;
  const TWeak self(this);
  BatchUpdate(*this, [&] {
    Clear();
    for (int i = 0; self && i < other->GetCount(); ++i) {
      AddObject(other->Get(i), other->GetObject(i));
    }
  });
}

void TStrings::DefineProperties(TFiler& filer) {
  filer.DefineStrings({L"Strings", GetCount() > 0,
                       [this](const std::vector<std::wstring>& strings) { SetStrings(strings); },
                       [this] { return GetStrings(); }});
}

void TStrings::BeginUpdate() {
  if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool /*updating*/) {}

const TClassInfo& TStringList::Class() {
  static const auto info = DescribeClass<TStringList, TStrings>(L"TStringList");
  return info;
}

std::wstring TStringList::Get(int index) const {
  return FItems[CheckedIndex(index, FItems.size())].Text;
}

void TStringList::Put(int index, std::wstring_view text) {
  FItems[CheckedIndex(index, FItems.size())].Text = text;
  Changed();
}

TObject* TStringList::GetObject(int index) const {
  return FItems[CheckedIndex(index, FItems.size())].Object;
}

void TStringList::PutObject(int index, TObject* object) {
  FItems[CheckedIndex(index, FItems.size())].Object = object;
  Changed();
}

void TStringList::Clear() {
  if (FItems.empty()) return;
  FItems.clear();
  Changed();
}

void TStringList::Delete(int index) {
  CheckedIndex(index, FItems.size());
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TStringList::Insert(int index, std::wstring_view text) {
  CheckedIndex(index, FItems.size() + 1);
  FItems.insert(FItems.begin() + index, {std::wstring(text)});
  Changed();
}

void TStringList::Changed() {
  if (!IsUpdating()) OnChange(this);
}

void TStringList::SetUpdateState(bool updating) {
  if (!updating) Changed();
}

}  // namespace lumora::host
