/*
 * Compares image lists with literal pixel values. A test builds a list in memory, draws it onto a
 * zero-filled or white section and reads the rows back as 32-bit values. Stored images go through
 * a filer that captures the list's binary property, so that streams made by the system, by hand
 * and by the list itself can be read, written and damaged. Further tests replace or free links,
 * collections and lists while others still refer to them, and check who is told and what is still
 * drawn.
 */
#include "host/graphics/image_list.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <functional>

#include "host/core/exceptions.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/graphics/png_image.h"
#include "host/graphics/virtual_image_list.h"
#include "tests/host/graphics/image_testing.h"
#include "tests/support/support.h"

namespace lumora::host {
namespace {

using namespace test;

// Pixels hold alpha, red, green and blue from the top byte down, the reverse colour order of a
// COLORREF. Both colours are opaque, so their premultiplied form is the same value.
constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Blue = 0xFF0000FF;

/// The top row of an image, drawn onto a zero-filled section.
TPixels Drawn(TCustomImageList& list, int index, bool enabled = true) {
  // Starting from zero makes coverage visible: a pixel that is not drawn stays 0, and a
  // translucent one reads back premultiplied. 0x80FF0000 gives 0x80800000, since 255 * 128 / 255
  // is 128.
  const auto target = Filled(list.GetSize(), 0);
  list.Draw(target->GetCanvas(), 0, 0, index, enabled);
  return RowOf(*target, 0);
}

/// The colours of that row as the system draws them from the list's handle, on white.
TPixels DrawnBySystem(TCustomImageList& list, int index) {
  const auto target = Filled(list.GetSize(), 0xFFFFFF);
  ImageList_Draw(list.GetHandle(), index, target->GetCanvas().GetHandle(), 0, 0, ILD_TRANSPARENT);
  TPixels row = RowOf(*target, 0);
  // Without the top byte the expected values are plain colours: opaque blue is 0x0000FF, and a
  // masked pixel is the white background, 0xFFFFFF.
  for (std::uint32_t& pixel : row) pixel &= 0xFFFFFF;
  return row;
}

/// A 2 x 2 list: blue with its right half masked, then translucent red.
TOwned<TImageList> SampleList() {
  auto list = CreateOwned<TImageList>();
  list->SetColorDepth(cd32Bit);
  list->SetSize({2, 2});
  list->Add(*Filled({2, 2}, 0x80FF0000), nullptr);
  TBitmap mask(2, 2, pf1bit);
  // Black marks the opaque pixel. The pixel at (1, 0) keeps the new bitmap's value and counts as
  // masked, hence the expected top row {Blue, 0}.
  mask.GetCanvas().SetPixel(0, 0, clBlack);
  // Inserting at 0 moves the translucent red to index 1. The blue has a zero top byte and still
  // draws as opaque, so here the mask decides what shows.
  list->Insert(0, *Filled({2, 2}, 0x0000FF), &mask);
  return list;
}

// Adds a one-coloured PNG whose alpha is the top byte of `pixel`. CreateAlpha has to come before
// the fill, because EditAlphaScanline gives an empty row for an image without an alpha channel and
// the fill would then do nothing.
void AddPng(TImageCollection& collection, TSize size, std::uint32_t pixel) {
  TPngImage png;
  png.Assign(*Filled(size, pixel));
  png.CreateAlpha();
  for (int y = 0; y < size.Height; ++y) std::ranges::fill(png.EditAlphaScanline(y), pixel >> 24);
  collection.Add(L"Image", png);
}

TEST(ImageList, DrawsMasksAlphaAndTheDisabledLook) {
  const auto list = SampleList();
  EXPECT_EQ(Drawn(*list, 0), (TPixels{Blue, 0}));
  EXPECT_EQ(Drawn(*list, 1), (TPixels{0x80800000, 0x80800000}));
  // The disabled look is a grey at half opacity. Premultiplied 0x0E under alpha 0x80 stands for a
  // grey of 14 * 255 / 128, about 28, which is the small share that blue has in brightness.
  EXPECT_EQ(Drawn(*list, 0, false), (TPixels{0x800E0E0E, 0}));
  // Index 2 is one past the last image. Drawing it leaves the target untouched instead of raising,
  // and GetBitmap likewise answers false for -1.
  EXPECT_EQ(Drawn(*list, 2), (TPixels{0, 0}));

  TBitmap bitmap;
  EXPECT_FALSE(list->GetBitmap(-1, bitmap));
  EXPECT_TRUE(bitmap.IsEmpty());
  EXPECT_TRUE(list->GetBitmap(0, bitmap));
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(0, 0), clBlue);
  EXPECT_EQ(bitmap.GetCanvas().GetPixel(1, 0), clWhite);
}

TEST(ImageList, TheImagesAndTheHandleFollowEveryChange) {
  const auto list = SampleList();
  // The handle is fetched once, before the changes, and compared again at the end: code that keeps
  // it must see later changes through the same handle.
  HIMAGELIST handle = list->GetHandle();
  EXPECT_EQ(DrawnBySystem(*list, 0), (TPixels{0x0000FF, 0xFFFFFF}));
  EXPECT_EQ(Drawn(*list, 0)[0], Blue);

  list->Delete(0);
  EXPECT_EQ(Drawn(*list, 0)[0], 0x80800000);
  // 5 / 2 gives two whole images and the fifth column is dropped. The result is the index of the
  // first image added.
  EXPECT_EQ(list->Add(*Filled({5, 2}, Red), nullptr), 1);  // A strip of two.
  // The list now holds translucent red, the one-bit image, and the two reds at 2 and 3. Index 3
  // therefore shows that the insertion shifted the system's images too.
  list->Insert(1, TBitmap(2, 2, pf1bit), nullptr);
  EXPECT_EQ(DrawnBySystem(*list, 3), (TPixels{0xFF0000, 0xFF0000}));

  // The refused calls sit just outside the limits: a bitmap narrower than one image, an insertion
  // beyond the end (4 would append), and a deletion at the count. The count of 4 below shows that
  // none of them took effect.
  EXPECT_THROW(list->Add(TBitmap(1, 2), nullptr), EInvalidOperation);
  EXPECT_THROW(list->Insert(5, TBitmap(2, 2), nullptr), EListError);
  EXPECT_THROW(list->Delete(4), EListError);
  EXPECT_THROW(list->SetWidth(-1), EInvalidOperation);
  // Setting the width that the list already has keeps the images, whereas a different width, as
  // with 3 below, discards them and empties the system's list in place.
  list->SetWidth(2);
  EXPECT_EQ(list->GetCount(), 4);
  EXPECT_EQ(ImageList_GetImageCount(handle), 4);

  list->SetWidth(3);
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetHandle(), handle);
  EXPECT_EQ(ImageList_GetImageCount(handle), 0);
}

/// The image list's stored images, as a form file reads and writes them.
struct TBinaryFiler final : TFiler {
  // The object hands over its stored data while this constructor runs. The data's Read and Write
  // then act on that object, so it must outlive the filer.
  explicit TBinaryFiler(TPersistent& object) { object.DefineProperties(*this); }
  void DefineInteger(const TStoredData<int>& /*data*/) override {}
  void DefineStrings(const TStoredData<std::vector<std::wstring>>& /*data*/) override {}
  void DefineBinary(const TStoredData<TBytes>& data) override { Data = data; }
  TStoredData<TBytes> Data;
};

/// Every row of every image, drawn onto zero-filled sections.
std::vector<TPixels> DrawnImages(TCustomImageList& list) {
  // Rows run image by image and from top to bottom within each. For two images of 3 x 2, element
  // [3][2] is the last pixel of the second image.
  std::vector<TPixels> rows;
  for (int index = 0; index < list.GetCount(); ++index) {
    const auto target = Filled(list.GetSize(), 0);
    list.Draw(target->GetCanvas(), 0, 0, index);
    for (int y = 0; y < list.GetHeight(); ++y) rows.push_back(RowOf(*target, y));
  }
  return rows;
}

/// What the system's ImageList_Write writes of a list of 3 x 2 images that it makes of `strip`,
/// 6 x 2, with `mask` unless it is null.
TBytes SystemStream(UINT flags, const TBitmap& strip, const TBitmap* mask) {
  const TImageListHandle list(ImageList_Create(3, 2, flags, 2, 2));
  // The system cuts the strip into images of the list's width, so 6 / 3 gives two.
  ImageList_Add(list.Get(), strip.GetHandle(), mask ? mask->GetHandle() : nullptr);
  return WriteSystemListStream(list.Get());
}

/// An open-source stream of two 3 x 2 images.
TBytes OpenStream(char kind, const TPixels& pixels) {
  // The header is 'L', the kind, then count, width and height as 32-bit numbers, low byte first.
  // That makes 14 bytes, after which kind 'i' has raw pixels. Kind 'z' has the compressed length
  // at offset 14, the raw length at 18 and the zlib data from 22.
  TBytes bytes{'L', static_cast<std::uint8_t>(kind)};
  const auto append = [&](std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(value >> shift & 0xFF);
  };
  for (const std::uint32_t value : {2, 3, 2}) append(value);
  TBytes raw;
  for (const std::uint32_t pixel : pixels) {
    for (int shift = 0; shift < 32; shift += 8) raw.push_back(pixel >> shift & 0xFF);
  }
  if (kind == 'i') {
    bytes.insert(bytes.end(), raw.begin(), raw.end());
    return bytes;
  }
  // compressBound gives the largest size that the result can need. compress then sets `length` to
  // the real size, so the length is appended after the call and only that many bytes are copied.
  uLongf length = compressBound(raw.size());
  TBytes packed(length);
  compress(packed.data(), &length, raw.data(), raw.size());
  append(length);
  append(static_cast<std::uint32_t>(raw.size()));
  bytes.insert(bytes.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(length));
  return bytes;
}

TEST(ImageList, ReadsTheStreamsOfTheSystemTheOpenSourceFormAndThePngAndWritesTheSystems) {
  // Two 3 x 2 images side by side: red with a transparent corner, and blue with a translucent one.
  const TPixels opaque{Red, Red, Red, Blue, Blue, Blue, Red, Red, 0, Blue, Blue, Blue};
  const TPixels translucent{Red, Red, Red, Blue, Blue, Blue, Red, Red, 0, Blue, Blue, 0x80FFFFFF};
  TArgbImage strip({6, 2});
  std::ranges::copy(translucent, strip.GetPixels().begin());
  TBitmap mask(6, 2, pf1bit);
  mask.GetCanvas().GetBrush().SetColor(clBlack);
  mask.GetCanvas().FillRect({0, 0, 6, 2});
  // White marks a transparent pixel. Column 2 of row 1 is the bottom right corner of the first
  // image, where `translucent` has its 0.
  mask.GetCanvas().SetPixel(2, 1, clWhite);
  // As drawn on zero: premultiplied, one image after the other.
  std::vector<TPixels> masked{
      {Red, Red, Red}, {Red, Red, 0}, {Blue, Blue, Blue}, {Blue, Blue, Blue}};
  std::vector<TPixels> blended = masked;
  // Half-transparent white, 0x80FFFFFF, is 0x80808080 when premultiplied.
  blended[3][2] = 0x80808080;
  masked[3][2] = 0xFFFFFFFF;  // 24 bits keep the colour of the translucent pixel, opaque.

  // The PNG that the host wrote before: the images one below the other.
  TArgbImage colors({3, 4});
  std::ranges::copy(TPixels{Red, Red, Red, Red, Red, Red, Blue, Blue, Blue, Blue, Blue, 0xFFFFFFFF},
                    colors.GetPixels().begin());
  TPngImage column;
  column.Assign(*BitmapOf(colors));
  // The colours include red under the pixel that becomes fully transparent, so a reader that
  // ignored alpha would show red where 0 is expected. Rows 1 and 3 of the column are the bottom
  // rows of the two images.
  column.CreateAlpha();
  for (int y = 0; y < 4; ++y) std::ranges::fill(column.EditAlphaScanline(y), 0xFF);
  column.EditAlphaScanline(1)[2] = 0;
  column.EditAlphaScanline(3)[2] = 0x80;
  // These twelve pixels run image by image: the first six are both rows of the red image, the last
  // six those of the blue one.
  const TPixels sideBySide{Red, Red, Red, Red, Red, 0, Blue, Blue, Blue, Blue, Blue, 0x80FFFFFF};
  const struct {
    std::string_view Form;
    TBytes Data;
    std::vector<TPixels> Expected;
  } cases[] = {
      {"system, 24 bits and a mask", SystemStream(ILC_COLOR24 | ILC_MASK, *BitmapOf(strip), &mask),
       masked},
      {"system, 32 bits", SystemStream(ILC_COLOR32, *BitmapOf(strip), nullptr), blended},
      {"Li", OpenStream('i', sideBySide), blended},
      {"Lz", OpenStream('z', sideBySide), blended},
      {"PNG", column.SaveToBytes(), blended},
  };
  for (const auto& [form, data, expected] : cases) {
    const auto list = CreateOwned<TImageList>();
    // The size is set before the read, since a PNG column of 3 x 4 does not itself say where one
    // image ends and the next begins.
    list->SetSize({3, 2});
    TBinaryFiler(*list).Data.Read(data);
    EXPECT_EQ(list->GetSize(), (TSize{3, 2})) << form;
    // The depth is set after the read and must still bring out the translucent pixel, so the alpha
    // has to survive the reading.
    list->SetColorDepth(cd32Bit);
    EXPECT_EQ(DrawnImages(*list), expected) << form;

    const TBytes written = TBinaryFiler(*list).Data.Write();
    ASSERT_GE(written.size(), 2U);
    EXPECT_TRUE(IsSystemListStream(written)) << form;
    // The copy is given no size: the system's stream carries the size of its images.
    const auto copy = CreateOwned<TImageList>();
    copy->SetColorDepth(cd32Bit);
    TBinaryFiler(*copy).Data.Read(written);
    EXPECT_EQ(DrawnImages(*copy), expected) << form;
  }
}

TEST(ImageList, RefusesDamagedStoredImagesAndStaysAsItWas) {
  const auto list = SampleList();
  const std::vector<TPixels> before = DrawnImages(*list);
  const TPixels pixels(12, Red);
  TBytes system = TBinaryFiler(*list).Data.Write();
  // Each fault is made in otherwise whole data, so that a refusal can be put down to that fault
  // alone.
  system.resize(system.size() / 2);
  // One image of 9,000 x 1, whole.
  TBytes wide{'L', 'i', 1, 0, 0, 0, 0x28, 0x23, 0, 0, 1, 0, 0, 0};
  wide.resize(wide.size() + 9000 * 4, 0xFF);
  TBytes damaged = OpenStream('z', pixels);
  // The third byte from the end lies in the four-byte checksum that closes a zlib stream. The
  // pixels still unpack, and only the check can tell.
  damaged[damaged.size() - 3] ^= 0x55;
  TBytes cut = OpenStream('i', pixels);
  cut.pop_back();
  TBytes longer = OpenStream('z', pixels);
  // Offset 14 is the low byte of the compressed length, which now claims one byte more than
  // follows.
  longer[14] += 1;
  const std::pair<std::string_view, TBytes> cases[] = {
      {"a system stream cut in half", system},
      {"no header", {'L', 'i', 2, 0}},
      {"a pixel missing", cut},
      {"too wide", wide},
      {"damaged compressed pixels", damaged},
      {"another compressed length", longer},
      {"neither", {1, 2, 3, 4}},
  };
  // One list serves all cases, so a refused read that changed anything would also show in the
  // cases after it.
  for (const auto& [fault, data] : cases) {
    EXPECT_THROW(TBinaryFiler(*list).Data.Read(data), EInvalidGraphic) << fault;
    EXPECT_EQ(list->GetSize(), (TSize{2, 2})) << fault;
    EXPECT_EQ(DrawnImages(*list), before) << fault;
  }
}

/// A zlib stream of `data` in stored blocks, padded with empty ones to `length` bytes or more.
TBytes StoredZlib(const TBytes& data, std::size_t length) {
  // 0x78, 0x01 is a valid zlib header. Each stored block then has five bytes in front of its data:
  // the flag for the last block, and the size and its complement, both low byte first.
  TBytes packed{0x78, 0x01};
  const auto block = [&](bool last, std::span<const std::uint8_t> bytes) {
    const auto size = static_cast<std::uint16_t>(bytes.size());
    const auto complement = static_cast<std::uint16_t>(~size);
    packed.insert(packed.end(),
                  {static_cast<std::uint8_t>(last), static_cast<std::uint8_t>(size),
                   static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(complement),
                   static_cast<std::uint8_t>(complement >> 8)});
    packed.insert(packed.end(), bytes.begin(), bytes.end());
  };
  // A block's size has 16 bits, so longer data are split: 196,604 bytes become blocks of 65,535,
  // 65,535 and 65,534.
  for (std::size_t start = 0; start < data.size(); start += 0xFFFF) {
    block(false,
          std::span(data).subspan(start, std::min<std::size_t>(0xFFFF, data.size() - start)));
  }
  while (packed.size() + 9 < length) block(false, {});
  // This empty last block takes 5 bytes and the checksum 4, which are the 9 that the padding loop
  // leaves room for.
  block(true, {});
  const auto check = adler32(adler32(0, nullptr, 0), data.data(), static_cast<uInt>(data.size()));
  // The checksum goes high byte first, unlike the sizes of the blocks.
  for (const int shift : {24, 16, 8, 0})
    packed.push_back(static_cast<std::uint8_t>(check >> shift));
  return packed;
}

// 65,535 images of 145 x 113 are 2^32 + 196,604 bytes of pixels, which a 32-bit size takes for
// 196,604. Nor may the 4 MB of compressed pixels, plenty for so many bytes, be believed.
TEST(ImageList, RefusesAStreamThatClaimsMorePixelsThanAListHoldsBeforeAnySizeNarrows) {
  constexpr std::uint64_t Count = 65535;
  constexpr std::uint64_t Width = 145;
  constexpr std::uint64_t Height = 113;
  constexpr std::uint64_t Length = Count * Width * Height * 4;
  // The data are the 196,604 bytes that remain of the length in 32 bits. They are padded to at
  // least 4,295,163,900 / 1032 + 1 = 4,161,981 bytes, because deflate expands by about 1032 to 1
  // at most and a check of that ratio alone would accept the claim.
  const TBytes packed = StoredZlib(TBytes(Length % (std::uint64_t{1} << 32)), Length / 1032 + 1);
  TBytes stream{'L', 'z'};
  for (const std::uint64_t value : {Count, Width, Height, std::uint64_t{packed.size()}, Length}) {
    // Four bytes of each value are written, so the raw length is stored as 196,604, exactly what
    // the packed data unpack to. Only the count and the size of the images reveal the
    // contradiction.
    for (int shift = 0; shift < 32; shift += 8) stream.push_back(value >> shift & 0xFF);
  }
  stream.insert(stream.end(), packed.begin(), packed.end());
  const auto list = CreateOwned<TImageList>();
  try {
    TBinaryFiler(*list).Data.Read(stream);
    ADD_FAILURE();
  } catch (const EInvalidGraphic& error) {
    // The exact message shows that the sizes were refused, and not some later step such as
    // unpacking.
    EXPECT_EQ(error.GetMessage(), L"Invalid image list: the sizes are out of range");
  }
  EXPECT_EQ(list->GetCount(), 0);
}

TEST(ImageList, ItsSettingsChangeHowItsImagesAreDrawn) {
  // One 3 x 1 image: a colour, a translucent red and a transparent pixel.
  const auto drawn = [](const std::function<void(TImageList&)>& set) {
    // Each case gets a new list, and the setting is applied after the image was added, so the list
    // must redo an image that it already holds.
    const auto list = CreateOwned<TImageList>();
    list->SetColorDepth(cd32Bit);
    list->SetSize({3, 1});
    TArgbImage image({3, 1});
    std::ranges::copy(TPixels{0xFF123456, 0x80FF0000, 0}, image.GetPixels().begin());
    list->Add(*BitmapOf(image), nullptr);
    set(*list);
    return Drawn(*list, 0);
  };
  // Below 32 bits the translucent red turns opaque and the clear pixel stays masked. At 16 bits
  // each channel keeps five: 0x34 is 52, 52 >> 3 is 6, and 6 widens to 49, or 0x31. At 8 bits a
  // channel goes to the nearest multiple of 0x33, so 0x56 becomes 0x66.
  const struct {
    std::string_view Setting;
    std::function<void(TImageList&)> Set;
    TPixels Expected;
  } cases[] = {
      {"cd32Bit", [](TImageList&) {}, {0xFF123456, 0x80800000, 0}},
      {"cd24Bit",
       [](TImageList& list) { list.SetColorDepth(cd24Bit); },
       {0xFF123456, 0xFFFF0000, 0}},
      {"cd16Bit",
       [](TImageList& list) { list.SetColorDepth(cd16Bit); },
       {0xFF103152, 0xFFFF0000, 0}},
      {"cd8Bit", [](TImageList& list) { list.SetColorDepth(cd8Bit); }, {0xFF003366, 0xFFFF0000, 0}},
      {"cd4Bit", [](TImageList& list) { list.SetColorDepth(cd4Bit); }, {0xFF000080, 0xFFFF0000, 0}},
      {"not masked",
       [](TImageList& list) {
         list.SetColorDepth(cd24Bit);
         // Without a mask nothing is left out, and the clear pixel draws as opaque black.
         list.SetMasked(false);
       },
       {0xFF123456, 0xFFFF0000, 0xFF000000}},
      {"BkColor",
       [](TImageList& list) { list.SetBkColor(clLime); },
       {0xFF123456, 0xFF807F00, 0xFF00FF00}},
      {"BkColor, dsTransparent",
       [](TImageList& list) {
         // Without dsTransparent a background colour fills in behind the image, so the results are
         // opaque: half red over lime is 0x80 red and 0x7F green. With dsTransparent the
         // background has no effect.
         list.SetBkColor(clLime);
         list.SetDrawingStyle(dsTransparent);
       },
       {0xFF123456, 0x80800000, 0}},
      {"dsSelected",
       [](TImageList& list) {
         // dsSelected mixes in half of the blend colour: (0x12 + 0xFF) / 2 is 0x88. Alpha is kept,
         // so the translucent pixel is mixed first and then premultiplied.
         list.SetBlendColor(clWhite);
         list.SetDrawingStyle(dsSelected);
       },
       {0xFF8899AA, 0x80804040, 0}},
      {"dsFocus",
       [](TImageList& list) {
         // dsFocus mixes in a quarter: 0x12 is 18, and 18 + (255 - 18) / 4 is 77, or 0x4D.
         list.SetBlendColor(clWhite);
         list.SetDrawingStyle(dsFocus);
       },
       {0xFF4D6680, 0x80802020, 0}},
      {"itMask",
       [](TImageList& list) { list.SetImageType(itMask); },
       {0xFF000000, 0xFF000000, 0xFFFFFFFF}},
  };
  for (const auto& [setting, set, expected] : cases) EXPECT_EQ(drawn(set), expected) << setting;
}

TEST(ImageList, AFormFileKeepsItsSettingsAndImages) {
  const auto list = SampleList();
  list->SetName(L"Images");
  list->SetBkColor(clYellow);
  list->SetDrawingStyle(dsFocus);
  list->SetMasked(false);
  list->SetAllocBy(8);
  list->ShareImages = true;
  const std::string written = WriteComponent(*list);
  EXPECT_THAT(written, testing::HasSubstr("  ColorDepth = cd32Bit\n"));
  // 49 4C is "IL" in hexadecimal, the start of the system's own stream format.
  EXPECT_THAT(written, testing::HasSubstr("  Bitmap = {\n    494C"));
  const auto copy = CreateOwned<TImageList>();
  ReadComponent(*copy, written);
  // Writing the copy again must give the same text, which catches a written setting that is not
  // read back.
  EXPECT_EQ(WriteComponent(*copy), written);
  EXPECT_EQ(DrawnImages(*copy), DrawnImages(*list));
}

TEST(ImageList, AChangeHandlerMayFreeLinksAndTheList) {
  auto list = SampleList();
  auto first = std::make_unique<TChangeLink>();
  auto second = std::make_unique<TChangeLink>();
  TChangeLink unregistered;
  TChangeLink killer;
  TChangeLink last;
  // The handlers run in this order of registration, on which the rest relies: `first` must run
  // before the links that it removes, and `killer` before `last`.
  for (TChangeLink* link : {first.get(), second.get(), &unregistered, &killer, &last}) {
    link->OnChange = [](TObject*) { ADD_FAILURE(); };
    list->RegisterChanges(*link);
  }
  // The list's own handler fails the test if it runs, so it must not be called once `killer` has
  // freed the list.
  list->OnChange = last.OnChange;
  first->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, list.Get());
    // The handler frees the link that holds it and goes on using its captures, so the list has to
    // keep the running handler alive until it returns.
    first.reset();
    second.reset();
    list->UnRegisterChanges(unregistered);
  };
  killer.OnChange = [&](TObject*) { list.Reset(); };
  list->Clear();
  EXPECT_FALSE(first);
  EXPECT_FALSE(list);
  // The freed list must also have let go of the links still registered, or `last` would point to a
  // dead sender.
  EXPECT_EQ(last.GetSender(), nullptr);
}

TEST(ImageCollection, FitsOrStretchesAndLeavesPremultipliedAlpha) {
  const auto collection = CreateOwned<TImageCollection>();
  AddPng(*collection, {10, 20}, 0x80FF0000);
  collection->Add(L"Bitmap", *Filled({7, 7}, 0x0000FF));
  // This item has no picture. Its index, 2, exists but is unavailable, just like -1 and 3, which
  // are out of range.
  collection->GetImages().Add();
  const auto drawn = [&](int index, bool proportional) {
    const auto target = Filled({5, 4}, 0);
    // The rectangle is 4 x 4 from x = 1. Keeping its proportions, the 10 x 20 image becomes 2 x 4
    // and is centred, covering columns 2 and 3. Row 3 is read to show that the full height is
    // used.
    collection->Draw(target->GetCanvas(), {1, 0, 5, 4}, index, proportional);
    return RowOf(*target, 3);
  };
  constexpr std::uint32_t half = 0x80800000;
  EXPECT_EQ(drawn(0, true), (TPixels{0, 0, half, half, 0}));
  EXPECT_EQ(drawn(0, false), (TPixels{0, half, half, half, half}));
  EXPECT_EQ(drawn(1, true), (TPixels{0, Blue, Blue, Blue, Blue}));
  for (const int index : {-1, 2, 3}) {
    EXPECT_FALSE(collection->IsIndexAvailable(index));
    EXPECT_EQ(drawn(index, true), TPixels(5));
  }
}

TEST(VirtualImageList, FollowsItsCollection) {
  auto collection = CreateOwned<TImageCollection>();
  const auto list = CreateOwned<TVirtualImageList>();
  list->SetImageCollection(collection.Get());
  int changes = 0;
  TChangeLink link;
  link.OnChange = [&](TObject*) { ++changes; };
  list->RegisterChanges(link);
  // Reading the counter also resets it, so each check covers the changes since the previous one.
  // How often the link was told does not matter.
  const auto told = [&] { return std::exchange(changes, 0) > 0; };

  AddPng(*collection, {8, 8}, 0x80FF0000);
  EXPECT_TRUE(told());
  list->SetSize({2, 2});
  EXPECT_TRUE(told());
  EXPECT_EQ(Drawn(*list, 0), (TPixels{0x80800000, 0x80800000}));
  EXPECT_EQ(ImageList_GetImageCount(list->GetHandle()), 1);

  // The picture is replaced inside the collection's item, without any call on the list, and the
  // list must still drop what it had drawn before.
  collection->GetImages().GetItem(0).GetPicture().Assign(*Filled({4, 4}, Blue));
  EXPECT_TRUE(told());
  EXPECT_EQ(Drawn(*list, 0), (TPixels{Blue, Blue}));
  EXPECT_EQ(DrawnBySystem(*list, 0), (TPixels{0x0000FF, 0x0000FF}));

  // The list outlives its collection here, and must forget it and end up empty.
  collection.Reset();
  EXPECT_TRUE(told());
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(ImageList_GetImageCount(list->GetHandle()), 0);
  EXPECT_EQ(Drawn(*list, 0), (TPixels{0, 0}));
}

TEST(VirtualImageList, LeaksNoGraphicsObjects) {
  const auto use = [] {
    const auto collection = CreateOwned<TImageCollection>();
    AddPng(*collection, {8, 8}, Red);
    // The list gets the collection as its owner and goes with it, so nothing deletes it here.
    auto* const list = Create<TVirtualImageList>(collection.Get());
    list->SetImageCollection(collection.Get());
    list->GetHandle();
    for (int side = 1; side < 8; ++side) {
      list->SetSize({side, side});
      Drawn(*list, 0, side % 2 == 0);
    }
  };
  // The first run creates whatever is made once and then kept, so that the count taken after it
  // changes only through a leak.
  use();
  const int before = CountGdiObjects();
  use();
  EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
}  // namespace lumora::host
