#pragma once

#include "engine/api.h"
#include "host/core/strings.h"

namespace lumora {

class TluNoteBook;

/// A notebook's pages as a list of their captions, whose objects are the pages themselves.
/// After any edit at most one page is visible: the one at the notebook's PageIndex.
class LU_API TluPageAccess : public TStrings {
 public:
  explicit TluPageAccess(TluNoteBook& notebook) : FNotebook(notebook) {}

  int GetCount() const override;
  std::wstring Get(int index) const override;
  void Put(int index, std::wstring_view text) override;
  TObject* GetObject(int index) const override;

  /// Frees all pages, and leaves PageIndex as it is.
  void Clear() override;
  /// Frees a page and switches to the first.
  void Delete(int index) override;
  /// Makes a page and switches to it.
  void Insert(int index, std::wstring_view text) override;
  /// Exchanges two pages, and leaves PageIndex as it is.
  void Move(int curIndex, int newIndex) override;

 private:
  TluNoteBook& FNotebook;
};

}  // namespace lumora
