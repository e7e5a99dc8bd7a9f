#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/event.h"
#include "host/core/object.h"

namespace lumora::host {

/// A list of strings, wherever they are kept. An index outside it raises EListError.
class LU_HOST_API TStrings : public TPersistent {
  LU_CLASS
 public:
  virtual int GetCount() const = 0;
  virtual std::wstring Get(int index) const = 0;
  /// Replaces a string. Unless overridden it deletes and inserts, and keeps the object.
  virtual void Put(int index, std::wstring_view text);
  /// The object that goes with a string, which the list does not own. Null unless overridden.
  virtual TObject* GetObject(int index) const;
  /// Does nothing unless overridden.
  virtual void PutObject(int index, TObject* object);

  virtual void Clear() = 0;
  virtual void Delete(int index) = 0;
  virtual void Insert(int index, std::wstring_view text) = 0;
  /// Takes a string, with its object, to the place `newIndex`.
  virtual void Move(int curIndex, int newIndex);
  /// Appends a string and gives its index.
  virtual int Add(std::wstring_view text);
  int AddObject(std::wstring_view text, TObject* object);

  /// The index of the first string that is `text` in any case, or -1.
  int IndexOf(std::wstring_view text) const;
  /// The index of the first string that has `object`, or -1.
  int IndexOfObject(const TObject* object) const;

  /// All the strings at once.
  std::vector<std::wstring> GetStrings() const;
  void SetStrings(const std::vector<std::wstring>& strings);
  /// The strings as lines, each ended by CR LF. The setter also takes a lone CR or LF.
  virtual std::wstring GetText() const;
  virtual void SetText(std::wstring_view text);
  /// The strings between commas; one with a blank, a comma or a quote stands in double quotes.
  std::wstring GetCommaText() const;

  /// Copies the strings and objects of another TStrings.
  void Assign(const TPersistent& source) override;
  /// Stores the strings as "Strings".
  void DefineProperties(TFiler& filer) override;

  /// Brackets a run of changes. The brackets may nest.
  void BeginUpdate();
  void EndUpdate();

 protected:
  bool IsUpdating() const { return FUpdateCount > 0; }
  /// Hears of the outermost BeginUpdate and EndUpdate.
  virtual void SetUpdateState(bool updating);

 private:
  int FUpdateCount = 0;
};

/// Strings kept in memory.
class LU_HOST_API TStringList : public TStrings {
  LU_CLASS
 public:
  /// Fires after each change, or once at the end of a run of them.
  TNotifyEvent OnChange;

  int GetCount() const override { return static_cast<int>(FItems.size()); }
  std::wstring Get(int index) const override;
  void Put(int index, std::wstring_view text) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  void Clear() override;
  void Delete(int index) override;
  void Insert(int index, std::wstring_view text) override;

 protected:
  virtual void Changed();
  void SetUpdateState(bool updating) override;

 private:
  struct TItem {
    std::wstring Text;
    TWeak<TObject> Object = {};
  };

  std::vector<TItem> FItems;
};

}  // namespace lumora::host
