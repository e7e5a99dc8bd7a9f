/*
 * Looks up a palette bitmap by name for each listed component, in the module that holds
 * TluPngImage, and checks its presence against the edition and its size and depth from the raw
 * header.
 */
#include <tuple>

#include "controls/lu_pngimage.h"
#include "host/core/class_info.h"
#include "host/core/module.h"
#include "host/core/text.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

TEST(PaletteBitmaps, EachComponentHasOneInEdition12Alone) {
  const HMODULE package = ModuleOf(&TluPngImage::Class());
  for (const wchar_t* name :
       {L"TLUANIMATIONFORM", L"TLUANIMATIONLIST", L"TLUBUTTONLABEL", L"TLUIMAGE", L"TLUIMAGELIST",
        L"TLULAYEREDSPLASHFORM", L"TLUNOTEBOOK", L"TLUPAGEVIEWER", L"TLUPANEL", L"TLUPNGIMAGELIST",
        L"TLUPNGIMAGEPANEL", L"TLUPNGIMAGESTORAGE", L"TLUPNGIMAGEVIEW", L"TLUPNGXBUTTON",
        L"TLUREFLECTLABEL", L"TLUTOOLBAREX", L"TLUXBUTTON", L"TLUXLABEL"}) {
    SCOPED_TRACE(ToUtf8(name));
    const HRSRC resource = FindResourceW(package, name, RT_BITMAP);
    // In other editions the lookup must fail, and the loop then goes on to the next name.
    ASSERT_EQ(resource != nullptr, LUMORA_EDITION_12 != 0);
    if (!resource) continue;
    // A bitmap resource starts with this header, without the file header that a .bmp has. The
    // memory belongs to the module and is not freed.
    const auto& header =
        *static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(package, resource)));
    EXPECT_EQ(std::tuple(header.biWidth, header.biHeight, header.biBitCount),
              std::tuple(24, 24, 4));
  }
}

}  // namespace
}  // namespace lumora::test
