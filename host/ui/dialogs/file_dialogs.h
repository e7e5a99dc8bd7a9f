#pragma once

#include <string>

#include "host/ui/dialogs/common_dialog.h"

namespace lumora::host {

/// Asks for the name of a file that exists.
class LU_HOST_API TOpenDialog : public TCommonDialog {
  LU_CLASS
 public:
  /// Descriptions and their patterns, all separated by bars: "Bitmaps|*.bmp|All files|*.*".
  const std::wstring& GetFilter() const { return FFilter; }
  void SetFilter(std::wstring_view filter) { FFilter = filter; }
  /// Without the dot; it is added to a name that is typed without an extension.
  const std::wstring& GetDefaultExt() const { return FDefaultExt; }
  void SetDefaultExt(std::wstring_view extension) { FDefaultExt = extension; }
  /// The name that the dialog offers, and afterwards the full path that was chosen.
  const std::wstring& GetFileName() const { return FFileName; }
  void SetFileName(std::wstring_view name) { FFileName = name; }

 protected:
  virtual bool IsForSaving() const { return false; }
  bool Run(HWND owner) override;

 private:
  std::wstring FFilter;
  std::wstring FDefaultExt;
  std::wstring FFileName;
};

/// Asks for the name of a file to write, and for consent if it exists.
class LU_HOST_API TSaveDialog : public TOpenDialog {
  LU_CLASS
 protected:
  bool IsForSaving() const override { return true; }
};

}  // namespace lumora::host
