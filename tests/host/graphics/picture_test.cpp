/*
 * Checks what a picture holds by its look, its class name and its stored bytes. Most tests start
 * from a small icon made in memory, which is sent through stored data, a file or the clipboard and
 * then looked at as a bitmap. JPEG and GIF files cover graphics stored under other class names.
 * The rest pins down two rules: a failed load neither changes the picture nor reports a change,
 * and a change handler may free the picture in the middle of the call that set it off.
 */
#include "host/graphics/picture.h"

#include <array>
#include <filesystem>

#include "host/core/exceptions.h"
#include "host/core/stream.h"
#include "host/core/text.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/clipboard.h"
#include "host/graphics/icon.h"
#include "host/graphics/image_bytes.h"
#include "tests/host/graphics/image_testing.h"
#include "tests/support/support.h"

namespace lumora::host {
namespace {

/// Gives access to an object's stored binary data.
struct TDataFiler final : TFiler {
  explicit TDataFiler(TPersistent& object) { object.DefineProperties(*this); }
  void DefineInteger(const TStoredData<int>&) override {}
  void DefineStrings(const TStoredData<std::vector<std::wstring>>&) override {}
  void DefineBinary(const TStoredData<TBytes>& data) override { Data = data; }

  TStoredData<TBytes> Data;
};

/// 16 x 16 and transparent but for a red top row.
std::unique_ptr<TIcon> MakeIcon() {
  // The mask has one 16-bit value per row, and a set bit is transparent. Row 0 stays 0 and so is
  // opaque.
  std::array<std::uint16_t, 16> mask{};
  std::fill(mask.begin() + 1, mask.end(), 0xFFFF);
  std::array<std::uint32_t, 256> colors{};
  // The first 16 colours are the top row. Their top byte is 0, as in the whole array, so
  // transparency comes from the mask alone.
  std::fill_n(colors.begin(), 16, 0xFF0000);
  auto icon = std::make_unique<TIcon>();
  icon->SetHandle(
      TIconHandle(CreateIcon(nullptr, 16, 16, 1, 32, reinterpret_cast<BYTE*>(mask.data()),
                             reinterpret_cast<BYTE*>(colors.data()))));
  return icon;
}

void ExpectLookOfIcon(TPicture& picture) {
  // GetBitmap turns the picture's graphic into a bitmap if it is of another class, so this check
  // changes the picture that it is given.
  TCanvas& canvas = picture.GetBitmap().GetCanvas();
  const test::TScreenshot look(canvas.GetHandle(), {0, 0, 16, 16});
  EXPECT_EQ(look.GetPixel(15, 0), RGB(255, 0, 0));
  // The 15 transparent rows come out white in the bitmap, which makes 240 pixels.
  EXPECT_EQ(look.Count(clWhite), 16 * 15);
}

TEST(Picture, StoredDataKeepsTheClassAndTheImageAndLeaksNothing) {
  const auto exercise = [] {
    TPicture picture;
    EXPECT_FALSE(TDataFiler(picture).Data.HasData);
    picture.Assign(*MakeIcon());
    // The second round needs no other setup: ExpectLookOfIcon has turned `read` into a bitmap, and
    // assigning it back makes `picture` store a TBitmap.
    for (const std::wstring_view className : {L"TIcon", L"TBitmap"}) {
      TPicture read;
      TDataFiler(read).Data.Read(TDataFiler(picture).Data.Write());
      EXPECT_EQ(read.GetGraphic()->ClassName(), className);
      ExpectLookOfIcon(read);
      picture.Assign(read);
    }
  };
  // A run before the count lets objects that are created once come into being.
  exercise();
  const int before = test::CountGdiObjects();
  exercise();
  EXPECT_EQ(test::CountGdiObjects(), before);
}

/// A picture's stored data: its graphic's class name, after a byte of its length, and then the
/// graphic's own data.
TBytes PictureData(std::string_view className, const TBytes& graphicData) {
  // One byte holds the length, so a name may have up to 255 characters; "TGIFImage" begins with 9.
  TBytes data{static_cast<std::uint8_t>(className.size())};
  data.insert(data.end(), className.begin(), className.end());
  data.insert(data.end(), graphicData.begin(), graphicData.end());
  return data;
}

TEST(Picture, TheIDEsJpegAndGifPicturesAreReadAndWrittenBackUnderTheirNames) {
  const TBytes jpeg = test::ImageFile("red_blue.jpg");
  const TBytes gif = test::ImageFile("red_blue.gif");
  // Both classes read their data with or without a length in front. Written back, a JPEG has the
  // length and a GIF does not, whichever way it was read.
  const struct {
    std::string_view ClassName;
    TBytes Read;
    TBytes Written;
  } cases[] = {
      {"TJPEGImage", DataWithLength(jpeg), DataWithLength(jpeg)},
      {"TJPEGImage", jpeg, DataWithLength(jpeg)},
      {"TGIFImage", gif, gif},
      {"TGIFImage", DataWithLength(gif), gif},
  };
  for (const auto& [className, read, written] : cases) {
    SCOPED_TRACE(std::string(className) + (read == written ? "" : ", read otherwise"));
    TPicture picture;
    TDataFiler(picture).Data.Read(PictureData(className, read));
    EXPECT_EQ(picture.GetGraphic()->ClassName(), FromUtf8(className));
    TPicture copy;
    // Writing from a copy shows that the class name and the original bytes survive an assignment.
    copy.Assign(picture);
    EXPECT_EQ(TDataFiler(copy).Data.Write(), PictureData(className, written));
    TCanvas& canvas = picture.GetBitmap().GetCanvas();
    // Canvas colours have red in the low byte, so this is red on the left and the next is blue on
    // the right. JPEG is lossy, so just the top five bits of each channel are compared.
    EXPECT_EQ(canvas.GetPixel(2, 0) & 0xF8F8F8, 0x0000F8);
    EXPECT_EQ(canvas.GetPixel(29, 0) & 0xF8F8F8, 0xF80000);
  }
  // Each takes only its own format.
  for (const auto& [className, graphicData] :
       {std::pair{"TJPEGImage", gif}, std::pair{"TGIFImage", jpeg}}) {
    TPicture picture;
    EXPECT_THROW(TDataFiler(picture).Data.Read(PictureData(className, graphicData)),
                 EInvalidGraphic)
        << className;
    EXPECT_TRUE(picture.IsEmpty());
  }
}

TEST(Picture, AFilesContentsCountForMoreThanItsName) {
  // The process id keeps test processes that run at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() /
                    (std::to_wstring(GetCurrentProcessId()) + L"-icon.bmp");
  MakeIcon()->SaveToFile(file);
  TPicture picture;
  picture.LoadFromFile(file);
  std::filesystem::remove(file);
  // The file is gone by now, so this load fails, and the checks below also show that the picture
  // kept the icon from the first load.
  EXPECT_THROW(picture.LoadFromFile(file), EFOpenError);
  EXPECT_TRUE(Is<TIcon>(picture.GetGraphic()));
  ExpectLookOfIcon(picture);
}

TEST(Picture, AFailedLoadChangesNothing) {
  TPicture picture;
  picture.Assign(TBitmap(3, 2));
  // The handler is set after the assignment, which is itself a change and would fail the test.
  picture.OnChange = [](TObject*) { ADD_FAILURE(); };
  TBytes cut = MakeIcon()->SaveToBytes();
  TBytes oversized = cut;
  // An icon file has a 6-byte header and a 16-byte entry, so the image's header starts at 22 and
  // its width at 26. Setting the second byte of the width turns 16 into 0x7F10, or 32,528.
  oversized[27] = 0x7F;  // In the width of the image's own header.
  cut.pop_back();
  // A bitmap's data claim a file longer than they hold.
  const TBytes bitmapData{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 9, 0, 0, 0, 'B', 'M'};
  // {9, 'T'} promises nine letters and has one, while {1, 'T', 0} names an unknown class. The
  // stored-data check leaves out the empty case.
  for (const TBytes& bytes : {TBytes(), TBytes{'B', 'M'}, TBytes{9, 'T'}, TBytes{1, 'T', 0}, cut,
                              oversized, bitmapData}) {
    TMemoryStream stream(bytes);
    EXPECT_THROW(picture.LoadFromStream(stream), EInvalidGraphic);
    if (bytes.empty()) continue;
    EXPECT_THROW(TDataFiler(picture).Data.Read(bytes), EInvalidGraphic);
  }
  EXPECT_EQ(picture.GetWidth(), 3);

  TBitmap glyph(3, 2);
  glyph.OnChange = [](TObject*) { ADD_FAILURE(); };
  // Skipping 8 bytes, the name's length and its seven letters, leaves the bitmap's own data: a
  // length of 9 followed by just two bytes.
  EXPECT_THROW(TDataFiler(glyph).Data.Read(TBytes(bitmapData.begin() + 8, bitmapData.end())),
               EInvalidGraphic);
  EXPECT_EQ(glyph.GetWidth(), 3);
}

TEST(Picture, AChangeHandlerMayFreeIt) {
  const std::function<void(TPicture&)> changes[] = {
      [](TPicture& picture) { picture.Clear(); },
      [](TPicture& picture) { picture.Assign(*MakeIcon()); },
      [](TPicture& picture) { picture.GetBitmap().SetWidth(9); },
      [](TPicture& picture) { picture.GetBitmap().Assign(*MakeIcon()); },
      [](TPicture& picture) { picture.GetBitmap().GetCanvas().TextOut(0, 0, L"x"); },
      [](TPicture& picture) { picture.GetBitmap().GetCanvas().Draw(0, 0, *MakeIcon()); },
  };
  for (const auto& change : changes) {
    auto picture = std::make_unique<TPicture>();
    // The bitmap is prepared before the handler is set, so that the handler first runs inside the
    // change under test.
    picture->GetBitmap().SetSize(4, 4);
    // The picture, its bitmap and its canvas are destroyed while their own methods are still
    // running. Those methods must not touch their object once the handler returns.
    picture->OnChange = [&](TObject*) { picture.reset(); };
    change(*picture);
    EXPECT_FALSE(picture);
  }
}

TEST(Clipboard, ReceivesAGraphicAsABitmap) {
  Clipboard().Assign(*MakeIcon());
  ASSERT_TRUE(OpenClipboard(nullptr));
  // The clipboard owns the handle that it gives out and frees it when emptied, so a copy is taken
  // first.
  TBitmapHandle pasted(
      static_cast<HBITMAP>(CopyImage(GetClipboardData(CF_BITMAP), IMAGE_BITMAP, 0, 0, 0)));
  // The clipboard keeps the bitmap that it made of the picture until it is emptied.
  EmptyClipboard();
  CloseClipboard();
  TPicture picture;
  picture.GetBitmap().SetHandle(std::move(pasted));
  ExpectLookOfIcon(picture);
}

}  // namespace
}  // namespace lumora::host
