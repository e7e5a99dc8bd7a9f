#include "host/ui/standard/list_control.h"

#include <algorithm>
#include <utility>

#include "host/core/batch_update.h"
#include "host/core/class_info.h"

namespace lumora::host {

/// Strings that repeat each change in the control's window.
class TCustomListControl::TItems : public TStringList {
 public:
  explicit TItems(TCustomListControl& control) : FControl(control) {}

  void Insert(int index, std::wstring_view text) override {
    Edit([&] {
      TStringList::Insert(index, text);
      FControl.InsertRow(index, Get(index));
      if (index <= FControl.FItemIndex) ++FControl.FItemIndex;
    });
  }

  void Put(int index, std::wstring_view text) override {
    Edit([&] {
      TStringList::Put(index, text);
      FControl.Tell(FControl.FMessages.Delete, index);
      FControl.InsertRow(index, Get(index));
      if (index == FControl.FItemIndex) FControl.SelectionChanged();
    });
  }

  void Delete(int index) override {
    Edit([&] {
      TStringList::Delete(index);
      FControl.Tell(FControl.FMessages.Delete, index);
      if (index == FControl.FItemIndex) FControl.Select(-1);
      if (index < FControl.FItemIndex) --FControl.FItemIndex;
    });
  }

  void Clear() override {
    Edit([&] {
      TStringList::Clear();
      FControl.Tell(FControl.FMessages.Clear);
      FControl.Select(-1);
    });
  }

 protected:
  void Changed() override {
    if (!IsUpdating()) FControl.ShowSelection();
  }

 private:
  template <class Change>
  void Edit(const Change& change) {
    const TPin pin(FControl);
    BatchUpdate(*this, change);
  }

  TCustomListControl& FControl;
};

const TClassInfo& TCustomListControl::Class() {
  using Self = TCustomListControl;
  static const auto info = DescribeClass<Self, TSystemControl>(
      L"TCustomListControl",
      {
          Republish(L"Color"),
          Republish(L"ParentColor").Default(false),
          Property(L"ItemHeight", &Self::GetItemHeight, &Self::SetItemHeight).Default(13),
          SubObject(L"Items", &Self::GetItems),
          Property(L"ItemIndex", &Self::GetItemIndex, &Self::SetItemIndex).Default(-1),
          Republish(L"OnClick"),
      });
  return info;
}

TCustomListControl::TCustomListControl(TSize size, const TRowMessages& messages)
    : TSystemControl(size), FMessages(messages), FItems(std::make_unique<TItems>(*this)) {}

void TCustomListControl::SetItemIndex(int index) {
  if (IsLoading()) FStoredItemIndex = index;
  Select(index);
  ShowSelection();
}

void TCustomListControl::SetItemHeight(int height) {
  constexpr int SystemLimit = 255;
  FItemHeight = std::clamp(height, 1, SystemLimit);
  ShowItemHeight();
}

void TCustomListControl::LoadingEnded() {
  const TPin pin(*this);
  if (const int stored = std::exchange(FStoredItemIndex, -1); stored >= 0) SetItemIndex(stored);
  TSystemControl::LoadingEnded();
}

void TCustomListControl::Select(int index) {
  if (index < 0 || index >= FItems->GetCount()) index = -1;
  if (std::exchange(FItemIndex, index) != index) SelectionChanged();
}

void TCustomListControl::InsertRow(int index, const std::wstring& text) {
  Tell(FMessages.Insert, index, AsLParam(text.c_str()));
}

// Only when it differs: selecting scrolls the row into view.
void TCustomListControl::ShowSelection() {
  if (Tell(FMessages.GetSelection) != FItemIndex) Tell(FMessages.SetSelection, FItemIndex);
}

void TCustomListControl::FollowSelection() {
  if (HandleAllocated()) Select(static_cast<int>(Tell(FMessages.GetSelection)));
}

void TCustomListControl::CreateWnd() {
  TSystemControl::CreateWnd();
  for (int i = 0; i < FItems->GetCount(); ++i) InsertRow(i, FItems->Get(i));
  ShowItemHeight();
  ShowSelection();
}

void TCustomListControl::ChangeScale(int m, int d, bool isDpiChange) {
  TSystemControl::ChangeScale(m, d, isDpiChange);
  SetItemHeight(Scaled(FItemHeight, m, d));
}

}  // namespace lumora::host
