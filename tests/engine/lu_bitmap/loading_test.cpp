

/*
 * Checks how bitmaps are saved and loaded as records, PCX images and resources, mostly with
 * damaged input. The fixture starts each test with a small named bitmap, and Unchanged tells
 * whether a failed load left its name and pixels alone. Test data is built from strings: Numbers
 * makes the fields of a record and Patched overwrites bytes of a valid image. Input that is not
 * recognised or not found is passed over silently, while damaged input raises an exception.
 */
#include "engine/lu_bitmap.h"
#include "engine/lu_utils.h"
#include "tests/support/support.h"

namespace lumora::test {
namespace {

using namespace std::string_literals;
using TColors = std::vector<TluColor>;

TColors PixelsOf(const TluBitmap& bitmap) {
  return {bitmap.GetPixels().begin(), bitmap.GetPixels().end()};
}

TMemoryStream StreamOf(const std::string& bytes) {
  return TMemoryStream(TBytes(bytes.begin(), bytes.end()));
}

// Four bytes each in the machine's own order, which the record format takes to be little-endian.
std::string Numbers(std::initializer_list<std::int32_t> numbers) {
  return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * 4};
}

/// 5 by 3, in runs, with a palette.
std::string Pcx() { return ReadData("corpus/pcx/imagemagick.pcx"); }

// Overwrites in place and keeps the length. A patch with zero bytes needs the s suffix, as a plain
// literal would end at the first zero.
std::string Patched(std::string bytes, std::size_t offset, const std::string& patch) {
  return bytes.replace(offset, patch.size(), patch);
}

class BitmapLoading : public testing::Test {
 protected:
  BitmapLoading() {
    Bitmap.SetName(L"ab");
    Bitmap.SetPixel(0, 0, 0x11223344);
    Bitmap.SetPixel(1, 0, 0x55667788);
  }

  void Load(const std::string& bytes) {
    TMemoryStream stream = StreamOf(bytes);
    Bitmap.LoadFromStream(stream);
  }
  void LoadPcx(const std::string& bytes) {
    TMemoryStream stream = StreamOf(bytes);
    Bitmap.LoadFromPcxStream(stream);
  }
  bool Unchanged() const {
    return Bitmap.GetName() == L"ab" && PixelsOf(Bitmap) == TColors{0x11223344, 0x55667788};
  }

  TluBitmap Bitmap{2, 1};
};

TEST(StreamString, StoresAsManyBytesAsItHasCharacters) {
  TMemoryStream stream;
  for (const wchar_t* text : {L"abcd", L"", L"x\u0416y"}) WriteString(stream, text);
  // The count is in characters, but only that many bytes of the UTF-16 text follow: four for
  // "abcd", which hold just a and b. Reading fills the rest with zeros, hence "ab" and two nulls
  // below.
  EXPECT_EQ(stream.GetBytes(), StreamOf("\4\0\0\0a\0b\0\0\0\0\0\3\0\0\0x\0\x16"s).GetBytes());
  stream.SetPosition(0);
  // The last read starts at the very end of the stream and gives an empty string, whereas a count
  // cut short raises.
  for (const auto& text : {L"ab\0\0"s, std::wstring(), L"x\x16\0"s, std::wstring()}) {
    EXPECT_EQ(ReadString(stream), text);
  }
  for (const auto& bytes : {"\0\0"s, Numbers({5, 0}), Numbers({INT32_MAX})}) {
    TMemoryStream cutOff = StreamOf(bytes);
    EXPECT_THROW(ReadString(cutOff), EReadError);
  }
}

TEST_F(BitmapLoading, RecordByteForByteAndBack) {
  TMemoryStream stream;
  Bitmap.SaveToStream(stream);
  TluBitmap().SaveToStream(stream);
  // Name length 2 and two name bytes, width 2, height 1, then the pixels with blue first. The
  // empty bitmap adds twelve zero bytes: no name, no width, no height.
  EXPECT_EQ(stream.GetBytes(),
            (TBytes{2,    0,    0,    0,    0x61, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0x44, 0x33, 0x22,
                    0x11, 0x88, 0x77, 0x66, 0x55, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0,    0}));
  TluBitmap copy;
  stream.SetPosition(0);
  copy.LoadFromStream(stream);
  EXPECT_EQ(copy.GetName(), L"a\0"s);
  EXPECT_EQ(PixelsOf(copy), PixelsOf(Bitmap));
  // Loading a record does not look for alpha, although both pixels are translucent.
  EXPECT_FALSE(copy.GetAlphaBlend());

  copy.LoadFromStream(stream);  // An empty record changes only the name.
  EXPECT_TRUE(copy.GetName().empty());
  EXPECT_EQ(PixelsOf(copy), PixelsOf(Bitmap));
}

TEST_F(BitmapLoading, NegativeSizesInARecord) {
  // A negative height means that the rows are stored from the bottom up, so the last pair, 5 and
  // 6, becomes the top row.
  Load(Numbers({0, 2, -3, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(PixelsOf(Bitmap), (TColors{5, 6, 3, 4, 1, 2}));
  // A record may end after its size; the pixels are then zero.
  Load(Numbers({0, -5, 3}));
  EXPECT_EQ(Bitmap.GetWidth(), 5);
  EXPECT_EQ(PixelsOf(Bitmap), TColors(15));
}

TEST_F(BitmapLoading, DamagedRecordsRaiseAndChangeNothing) {
  // In turn: nothing, a name longer than the data, no height, 7 of 8 pixel bytes, then sizes that
  // are too large or, like INT32_MIN, have no positive counterpart.
  for (const std::string& bytes :
       {""s, Numbers({99, 1, 1, 0}), Numbers({0, 1}), Numbers({0, 1, 2, 7}) + "abc",
        Numbers({0, 65536, 65536, 7}), Numbers({0, INT32_MAX, INT32_MAX}),
        Numbers({0, 1, INT32_MIN}), Numbers({0, INT32_MIN, 1}), Numbers({0, -20000, 20000})}) {
    EXPECT_THROW(Load(bytes), EReadError) << testing::PrintToString(bytes);
    EXPECT_TRUE(Unchanged());
  }
}

TEST_F(BitmapLoading, AShortWriteRaises) {
  struct TSmallStream : TMemoryStream {
    std::size_t Write(const void* buffer, std::size_t count) override {
      // Holds 21 bytes at most. Each record needs 22: 4 + 2 for the name, then 8 for the size and
      // 8 for the pixels, or 16 for the rectangle.
      return TMemoryStream::Write(buffer, std::min(count, 21 - GetBytes().size()));
    }
  } forBitmap, forLink;
  EXPECT_THROW(Bitmap.SaveToStream(forBitmap), EWriteError);
  EXPECT_THROW(Bitmap.GetBitmapLink(TRect{})->SaveToStream(forLink), EWriteError);
}

TEST_F(BitmapLoading, PcxFromAnotherProgram) {
  TMemoryStream stream = StreamOf("before" + Pcx());
  // The image starts in mid-stream, so the loader has to count offsets from the current position
  // and not from the stream's start.
  stream.SetPosition(6);
  Bitmap.LoadFromPcxStream(stream);
  const TluColor d = 0xFF102030;
  const TluColor o = 0xFFFF8000;
  EXPECT_EQ(Bitmap.GetWidth(), 5);
  EXPECT_EQ(PixelsOf(Bitmap), (TColors{d, d, d, d, 0xFFC8D2FA, d, d, d, d, d, o, o, o, d, d}));
}

TEST_F(BitmapLoading, PcxVariants) {
  // Padded rows, a run of nothing, and one that overshoots the image.
  const std::string runs = ReadData("corpus/pcx/fixed_palette_runs.pcx");
  LoadPcx(runs);
  EXPECT_EQ(PixelsOf(Bitmap),
            (TColors{0xFF808080, 0xFF808080, 0xFF808080, 0xFF008000, 0xFF008000, 0xFF008000}));
  // A run from the padding of one row into the next.
  LoadPcx(runs.substr(0, 128) + "\xC3\x07\xC3\x02\x01\x00");
  // Rows take four bytes for three pixels. The first 2 of the second run pads row one, and the
  // other two begin row two, followed by index 1.
  EXPECT_EQ(PixelsOf(Bitmap),
            (TColors{0xFF808080, 0xFF808080, 0xFF808080, 0xFF008000, 0xFF008000, 0xFF800000}));
  LoadPcx(Patched(ReadData("corpus/pcx/raw.pcx"), 0, "\xCD"));
  EXPECT_EQ(PixelsOf(Bitmap), (TColors{0xFF000102, 0xFF030405, 0xFF060708, 0xFFFDFEFF}));
}

TEST_F(BitmapLoading, DamagedPcxRaisesAndChangesNothing) {
  // These contradict themselves within the header and raise EInvalidGraphic; those in the next
  // table have a plausible header but too little data, which is an EReadError.
  const std::pair<const char*, std::string> badHeaders[] = {
      {"left beyond right", Patched(Pcx(), 4, "\5")},
      {"top beyond bottom", Patched(Pcx(), 6, "\11")},
      {"three planes", Patched(Pcx(), 65, "\3")},
      {"short rows", Patched(Pcx(), 66, "\4")}};
  for (const auto& [what, bytes] : badHeaders)
    EXPECT_THROW(LoadPcx(bytes), EInvalidGraphic) << what;

  // The palette takes the last 769 bytes, a marker and 256 entries of three. Run data begins at
  // offset 128, so erasing byte 136 splits a pair of count and value.
  const std::pair<const char*, std::string> cutOff[] = {
      {"nothing", ""},
      {"half a header", Pcx().substr(0, 64)},
      {"no palette", Pcx().substr(0, Pcx().size() - 769)},
      {"a run without its value", Pcx().erase(136, 1)},
      {"a row too few", Patched(Pcx(), 10, "\3")},
      {"too few raw bytes", Patched(Pcx(), 2, "\0"s)},
      {"a gigabyte of rows", ReadData("corpus/pcx/huge.pcx")}};
  for (const auto& [what, bytes] : cutOff) EXPECT_THROW(LoadPcx(bytes), EReadError) << what;

  // Data that does not start like a PCX image is ignored without an exception.
  LoadPcx(Patched(Pcx(), 0, "\5"));
  LoadPcx("no PCX");
  EXPECT_TRUE(Unchanged());
}

TEST_F(BitmapLoading, PcxOfOtherDepthsOrTooLargeIsRefusedBeforeItsRowsAreRead) {
  // 2 x 2 pixels in rows of two bytes, with no palette after them: read as 8-bit indices, they
  // would pass the header's checks and then miss their palette.
  const auto onePlane = [](char bits) {
    // Offset 3 holds the bits per pixel, offset 8 the right and bottom edges, inclusive, so 1 and
    // 1 make 2 x 2, and offset 66 the bytes per row.
    return Patched(Patched(Patched(Pcx().substr(0, 128), 3, {bits}), 8, "\1\0\1\0"s), 66, "\2\0"s) +
           "\1\2\3\4";
  };
  const std::pair<std::string, std::string> refused[] = {
      {onePlane(1), "PCX images of 1 bit per pixel are not supported, only of 8"},
      {onePlane(2), "PCX images of 2 bits per pixel are not supported, only of 8"},
      {onePlane(4), "PCX images of 4 bits per pixel are not supported, only of 8"},
      {Patched(Pcx(), 8, "\x2F\x75\x2F\x75"),
       "The PCX image is too large for a bitmap: 30000 x 30000 pixels"},
  };
  for (const auto& [bytes, message] : refused) {
    TMemoryStream stream = StreamOf(bytes);
    try {
      Bitmap.LoadFromPcxStream(stream);
      ADD_FAILURE() << message;
    } catch (const EInvalidGraphic& error) {
      EXPECT_EQ(error.what(), message);
    }
    // Only the 128 bytes of the header may have been consumed. For the large image, 0x752F is
    // 29999, and at four bytes a pixel its bitmap would need 3.6 billion bytes.
    EXPECT_EQ(stream.GetPosition(), 128) << message;
    EXPECT_TRUE(Unchanged());
  }
}

TEST_F(BitmapLoading, ResourcesOfADll) {
  // A missing resource is no error, but one with a bad header is.
  Bitmap.LoadFromResource(L"test_bitmaps.dll", L"MISSING");
  EXPECT_THROW(Bitmap.LoadFromResource(L"test_bitmaps.dll", L"BAD_HEADER_SIZE"), EInvalidGraphic);
  EXPECT_TRUE(Unchanged());

  Bitmap.LoadFromResource(L"test_bitmaps.dll", L"OPAQUE_24");
  EXPECT_EQ(PixelsOf(Bitmap), (TColors{0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C}));
  EXPECT_FALSE(Bitmap.GetAlphaBlend());
  Bitmap.LoadFromResource(L"test_bitmaps.dll", L"TRANSLUCENT_32");
  EXPECT_EQ(PixelsOf(Bitmap), (TColors{0xFF010203, 0x80040506, 0x00070809, 0x400A0B0C}));
  // Unlike a record, a resource with translucent pixels switches alpha blending on.
  EXPECT_TRUE(Bitmap.GetAlphaBlend());
}

TEST_F(BitmapLoading, OnlyAnEmptyFileNameMeansTheProgram) {
  // The program has a resource of this name, so falling back to it when the DLL is missing would
  // change the bitmap.
  Bitmap.LoadFromResource(L"missing.dll", L"IN_PROGRAM");
  EXPECT_TRUE(Unchanged());
  Bitmap.LoadFromResource({}, L"IN_PROGRAM");
  EXPECT_EQ(Bitmap.GetPixel(1, 1), 0xFF0A0B0C);
}

}  // namespace
}  // namespace lumora::test
