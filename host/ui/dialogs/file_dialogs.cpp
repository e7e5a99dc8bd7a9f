#include "host/ui/dialogs/file_dialogs.h"

#include <algorithm>

#include "host/core/class_info.h"
#include "host/ui/standard/common_controls.h"

namespace lumora::host {

const TClassInfo& TOpenDialog::Class() {
  using Self = TOpenDialog;
  static const auto info = DescribeClass<Self, TCommonDialog>(
      L"TOpenDialog", {
                          Property(L"DefaultExt", &Self::GetDefaultExt, &Self::SetDefaultExt),
                          Property(L"FileName", &Self::GetFileName, &Self::SetFileName),
                          Property(L"Filter", &Self::GetFilter, &Self::SetFilter),
                      });
  return info;
}

bool TOpenDialog::Run(HWND owner) {
  constexpr DWORD LongestPath = 32767;
  std::wstring path = FFileName;
  path.resize(LongestPath, L'\0');
  // The spare bars end the list even when its last description has no pattern.
  std::wstring filter = FFilter + L"||";
  std::ranges::replace(filter, L'|', L'\0');
  const std::wstring extension = FDefaultExt;

  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.lpstrFilter = FFilter.empty() ? nullptr : filter.c_str();
  request.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  request.lpstrFile = path.data();
  request.nMaxFile = LongestPath;
  request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                  (IsForSaving() ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  if (!(IsForSaving() ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request))) return false;
  FFileName = path.substr(0, path.find(L'\0'));
  return true;
}

const TClassInfo& TSaveDialog::Class() {
  static const auto info = DescribeClass<TSaveDialog, TOpenDialog>(L"TSaveDialog");
  return info;
}

}  // namespace lumora::host
