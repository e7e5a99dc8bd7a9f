#pragma once

#include <initializer_list>
#include <string_view>

#include "controls/lu_pngimagelist.h"
#include "host/core/resources.h"

namespace gallery {

/// Adds pictures that gallery.rc lists to a TluPngImageList or a TluPngImageStorage.
template <class List>
void AddArt(List& list, std::initializer_list<std::wstring_view> names) {
  for (const std::wstring_view name : names) {
    lumora::host::TResourceStream stream(nullptr, name);
    list.GetPngImages().Add()->GetPngImage().LoadFromStream(stream);
  }
}

}  // namespace gallery
