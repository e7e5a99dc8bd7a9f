/*
 * Gives the gallery's pages their common base: the properties a form may set, the look of a plain
 * white panel, and the loading of form data and pictures from resources.
 */
#include "examples/gallery/page.h"

#include "host/core/class_info.h"
#include "host/core/form_reader.h"
#include "host/core/resources.h"

namespace gallery {

const TClassInfo& TPage::Class() {
  static const auto info = DescribeClass<TPage, TPanel>(
      L"TPage", {Property(L"Title", &TPage::Title), Property(L"Summary", &TPage::Summary),
                 Property(L"Icon", &TPage::Icon)});
  return info;
}

TPage::TPage() {
  // Otherwise the caption would follow the component's name, and the panel would draw it.
  FControlStyle.Exclude(csSetCaption);
  SetBevelOuter(bvNone);
  SetColor(clWhite);
}

// Reading waits until the derived page is constructed, because the form data fills fields that the
// derived class declares.
void TPage::AfterConstruction() { ReadComponentResource(*this, nullptr, ClassName()); }

void LoadArt(TPicture& picture, std::wstring_view name) {
  TResourceStream stream(nullptr, name);
  picture.LoadFromStream(stream);
}

}  // namespace gallery
