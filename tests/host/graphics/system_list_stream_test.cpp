/*
 * Has the system write image lists of known pixels, harms the streams in many ways, and checks
 * that ReadSystemListStream either throws EInvalidGraphic or gives the images back unchanged.
 * Written makes the whole stream, FieldsOf locates its header fields, and Damaged uses them to
 * make harmed copies, each under a name. Those names serve as keys too: one test knows the cuts by
 * their prefix, and another looks up single damages by their full names. Further tests compare the
 * pixels read with what the system draws, and pass damaged streams through a form file.
 */
#include "host/graphics/system_list_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "host/core/exceptions.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/graphics/com_stream.h"
#include "host/graphics/image_list.h"
#include "tests/host/graphics/image_testing.h"
#include "tests/support/support.h"

namespace lumora::host {

// GoogleTest finds this by argument-dependent lookup when a comparison of images fails. The pixels
// are printed in hexadecimal, and std::dec then restores the stream for whatever is printed next.
void PrintTo(const TArgbImage& image, std::ostream* out) {
  *out << image.GetSize().Width << " x " << image.GetSize().Height << " {" << std::hex;
  for (const std::uint32_t pixel : image.GetPixels()) *out << ' ' << pixel;
  *out << std::dec << " }";
}

namespace {

using namespace test;

constexpr TSize ImageSize{3, 2};
constexpr int ImageCount = 3;
constexpr std::size_t ListHeaderLength = 28;

/// What the system writes of three 3 x 2 images in a list of `flags`: red, green and blue, each
/// with one pixel masked and one translucent. The green one has no alpha at all.
TBytes Written(UINT flags) {
  TArgbImage strip({ImageSize.Width * ImageCount, ImageSize.Height});
  const std::uint32_t colors[] = {0xFFFF0000, 0x0000FF00, 0xFF0000FF};
  TBitmap mask(strip.GetSize().Width, strip.GetSize().Height, pf1bit);
  // Black in a mask means drawn and white means left out, so the mask starts as drawn everywhere
  // and the loop takes one pixel out of each image.
  mask.GetCanvas().GetBrush().SetColor(clBlack);
  mask.GetCanvas().FillRect({{}, mask.GetWidth(), mask.GetHeight()});
  for (int image = 0; image < ImageCount; ++image) {
    const int left = image * ImageSize.Width;
    for (int y = 0; y < ImageSize.Height; ++y) {
      std::ranges::fill(strip.GetRow(y).subspan(left, ImageSize.Width), colors[image]);
    }
    // Green is passed over: a single pixel with alpha would make the system draw the image by its
    // alpha instead of its mask.
    if (colors[image] >> 24 != 0) strip.GetRow(1)[left + 1] = 0x80808080;
    mask.GetCanvas().SetPixel(left + 2, 0, clWhite);
  }
  const TImageListHandle list(ImageList_Create(ImageSize.Width, ImageSize.Height, flags, 0, 4));
  // The strip of 9 x 2 is cut by the list's width of 3 into three images. ImageList_Add copies the
  // pixels, so the temporary bitmap need only last to the end of this statement.
  ImageList_Add(list.Get(), BitmapOf(strip)->GetHandle(), mask.GetHandle());
  return WriteSystemListStream(list.Get());
}

/// A number of the stream, little-endian, at `offset`.
std::uint32_t NumberAt(const TBytes& stream, std::size_t offset, std::size_t length) {
  std::uint32_t value = 0;
  // Fills the low bytes of a zeroed number, which takes a little-endian host and a length of at
  // most 4. The whole field must lie within the stream, since at() checks only its first byte.
  std::memcpy(&value, &stream.at(offset), length);
  return value;
}

/// A field of the stream's headers.
struct TField {
  std::string Name;
  std::size_t Offset;
  std::size_t Length;
  bool Signed;
};

/// The fields of the list's header and of each bitmap's, the mask's too if there is one.
std::vector<TField> FieldsOf(const TBytes& stream) {
  std::vector<TField> fields = {
      {"signature", 0, 2, false}, {"version", 2, 2, false},     {"count", 4, 2, false},
      {"room", 6, 2, false},      {"growth", 8, 2, false},      {"width", 10, 2, false},
      {"height", 12, 2, false},   {"background", 14, 4, false}, {"flags", 18, 2, false},
  };
  for (std::size_t overlay = 0; overlay < 4; ++overlay) {
    fields.push_back({"overlay " + std::to_string(overlay), 20 + 2 * overlay, 2, true});
  }
  const TField bitmapFields[] = {
      {"signature", 0, 2, false},
      {"file length", 2, 4, false},
      {"reserved", 6, 4, false},
      {"offset of the pixels", 10, 4, false},
      {"header length", 14, 4, false},
      {"width", 18, 4, true},
      {"height", 22, 4, true},
      {"planes", 26, 2, false},
      {"bits per pixel", 28, 2, false},
      {"compression", 30, 4, false},
      {"pixels length", 34, 4, false},
      {"horizontal resolution", 38, 4, true},
      {"vertical resolution", 42, 4, true},
      {"colours used", 46, 4, false},
      {"important colours", 50, 4, false},
  };
  // The list's flags tell whether a second bitmap follows. Without this check, the mask's fields
  // would be sought past the end of an unmasked stream.
  const bool masked = (NumberAt(stream, 18, 2) & ILC_MASK) != 0;
  std::size_t start = ListHeaderLength;
  for (const std::string bitmap : {"bitmap's ", "mask's "}) {
    if (bitmap == "mask's " && !masked) break;
    for (const TField& field : bitmapFields) {
      fields.push_back({bitmap + field.Name, start + field.Offset, field.Length, field.Signed});
    }
    // A bitmap ends at its pixel offset plus its pixel length, both counted from its own start,
    // and the mask begins there. This holds for a whole stream only, so the fields are located
    // before anything is damaged.
    start += NumberAt(stream, start + 10, 4) + NumberAt(stream, start + 34, 4);
  }
  return fields;
}

struct TDamage {
  std::string Name;
  TBytes Stream;
};

/// The stream cut at every length, each byte of its headers changed, each field at 0, 1, its
/// largest and -1, and the fields that once crashed the system at the values that did it.
std::vector<TDamage> Damaged(const TBytes& stream) {
  std::vector<TDamage> damaged;
  // Stops short of the full length, so each cut lacks at least one byte and has to be refused.
  for (std::size_t length = 0; length < stream.size(); ++length) {
    damaged.push_back(
        {"cut to " + std::to_string(length), {stream.begin(), stream.begin() + length}});
  }
  const std::vector<TField> fields = FieldsOf(stream);
  for (const TField& field : fields) {
    for (std::size_t offset = field.Offset; offset < field.Offset + field.Length; ++offset) {
      // An exclusive-or with a nonzero value always alters the byte: here its lowest bit, its
      // highest, or all eight.
      for (const std::uint8_t change : {0x01, 0x80, 0xFF}) {
        TBytes changed = stream;
        changed[offset] ^= change;
        damaged.push_back({field.Name + ", byte " + std::to_string(offset - field.Offset) + " ^ " +
                               std::to_string(change),
                           changed});
      }
    }
  }
  const auto set = [&](const TField& field, std::uint32_t value, const std::string& said) {
    TBytes changed = stream;
    // Copies the low bytes of the value, so 0xFFFF does for -1 in a field of two bytes. The field
    // may hold the value already; the stream is then still whole, and reading it is the right
    // outcome.
    std::memcpy(&changed[field.Offset], &value, field.Length);
    damaged.push_back({field.Name + " at " + said, changed});
  };
  for (const TField& field : fields) {
    // The largest value of a signed field is this shifted right by one, such as 0x7FFF for two
    // bytes. For an unsigned field it equals -1, so the same damage comes twice, under two names.
    const std::uint32_t all = field.Length == 2 ? 0xFFFF : 0xFFFFFFFF;
    set(field, 0, "0");
    set(field, 1, "1");
    set(field, field.Signed ? all >> 1 : all, "its largest");
    set(field, all, "-1");
  }
  const auto field = [&](const std::string& name) {
    // The name must be spelt exactly as FieldsOf gives it. A bare "width" is that of the list's
    // header, since the fields of the bitmaps carry a prefix.
    return *std::ranges::find(fields, name, &TField::Name);
  };
  set(field("count"), 100, "100");
  set(field("width"), 100, "100");
  set(field("width"), 0x7FFF, "32,767");
  set(field("height"), 0x7FFF, "32,767");
  set(field("bitmap's compression"), 4, "JPEG");
  return damaged;
}

/// The live blocks of the process's heaps, in bytes.
std::size_t HeapBytes() {
  // The first call only asks for the number of heaps; the second fills in the handles, and its
  // result sets the final size.
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  std::size_t bytes = 0;
  for (const HANDLE heap : heaps) {
    // The lock keeps other threads from changing the heap during the walk. A heap that cannot be
    // locked is left out of the sum.
    if (!HeapLock(heap)) continue;
    // A zeroed entry makes HeapWalk start at the beginning of the heap; each call then goes on
    // from the entry before.
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
      // The walk also lists free blocks and uncommitted ranges, which are not live.
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return bytes;
}

TEST(SystemListStream, EachDamagedStreamIsRefusedOrReadExactlyAndLeavesNothingBehind) {
  const struct {
    std::string_view List;
    UINT Flags;
  } lists[] = {
      {"32 bits", ILC_COLOR32},
      {"32 bits and a mask", ILC_COLOR32 | ILC_MASK},
      {"24 bits and a mask", ILC_COLOR24 | ILC_MASK},
      {"8 bits and a mask", ILC_COLOR8 | ILC_MASK},
      {"4 bits", ILC_COLOR4},
      {"the screen's depth and a mask", ILC_COLORDDB | ILC_MASK},
  };
  // The reads are collected first and run later, so that the closures, with their copies of
  // streams and images, are allocated before the heap is measured.
  std::vector<std::function<void()>> reads;
  for (const auto& [name, flags] : lists) {
    const TBytes stream = Written(flags);
    TSize size;
    const std::vector<TArgbImage> images = ReadSystemListStream(stream, size);
    ASSERT_EQ(images.size(), std::size_t{ImageCount}) << name;
    for (const auto& [damage, damaged] : Damaged(stream)) {
      // Captures by value, because the stream, the images and the damage are gone by the time the
      // read runs.
      reads.emplace_back([=, list = std::string(name)] {
        std::vector<TArgbImage> read;
        TSize readSize;
        try {
          read = ReadSystemListStream(damaged, readSize);
        } catch (const EInvalidGraphic&) {
          return;
        }
        EXPECT_FALSE(damage.starts_with("cut to ")) << list << ", " << damage;

        // Only the images that the header counts, and all of them as they were.
        const std::size_t count = NumberAt(damaged, 4, 2);
        // Ends this read before the iterator below could pass the end of the images. A count of 3
        // with its lowest bit flipped is 2, and the first two images are expected; with 0x80
        // flipped it is 131, which the reader has to refuse.
        ASSERT_LE(count, images.size()) << list << ", " << damage;
        EXPECT_EQ(readSize, size) << list << ", " << damage;
        EXPECT_EQ(read, std::vector(images.begin(), images.begin() + count))
            << list << ", " << damage;
      });
    }
  }
  const auto pass = [&] {
    for (const auto& read : reads) read();
  };
  // This first pass lets the system and the libraries allocate what they keep for good. The two
  // passes after the measurement must leave the GDI objects equal in number, and may add at most
  // 64 KiB to the heap, so a leak that recurs with each read adds up and shows.
  pass();
  const int objects = CountGdiObjects();
  const std::size_t heap = HeapBytes();
  pass();
  pass();
  EXPECT_EQ(CountGdiObjects(), objects);
  EXPECT_LE(HeapBytes(), heap + 64 * 1024);
}

/// The image as blended onto white, as the system draws it.
TPixels OnWhite(const TArgbImage& image) {
  TPixels pixels;
  for (const std::uint32_t pixel : image.GetPixels()) {
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t blended = 0;
    for (const int shift : {0, 8, 16}) {
      // Weighs the channel by its alpha and white by the rest, and the added 127 rounds to the
      // nearest. A channel of 128 at an alpha of 128 gives (128 * 128 + 255 * 127 + 127) / 255 =
      // 191. The top byte stays 0.
      blended |= ((pixel >> shift & 0xFF) * alpha + 0xFF * (255 - alpha) + 127) / 255 << shift;
    }
    pixels.push_back(blended);
  }
  return pixels;
}

/// How the system draws an image of the list that it reads from `stream`, onto white.
TPixels DrawnBySystem(const TBytes& stream, int index) {
  TComPtr<IStream> memory;
  OpenMemoryStream(memory, stream);
  const TImageListHandle list(ImageList_Read(memory.Get()));
  const auto target = Filled(ImageSize, 0xFFFFFF);
  // The list has no background colour, so the white of the target remains wherever the mask or the
  // alpha leaves a pixel out.
  ImageList_Draw(list.Get(), index, target->GetCanvas().GetHandle(), 0, 0, ILD_NORMAL);
  TPixels pixels;
  for (int y = 0; y < ImageSize.Height; ++y) {
    for (const std::uint32_t pixel : RowOf(*target, y)) pixels.push_back(pixel & 0xFFFFFF);
  }
  return pixels;
}

// The green image has no alpha at all, so the system draws it through its mask, unlike the others.
TEST(SystemListStream, EachImageIsReadAsTheSystemDrawsIt) {
  for (const UINT flags : {ILC_COLOR32, ILC_COLOR32 | ILC_MASK, ILC_COLOR24 | ILC_MASK}) {
    const TBytes stream = Written(flags);
    TSize size;
    const std::vector<TArgbImage> images = ReadSystemListStream(stream, size);
    ASSERT_EQ(images.size(), std::size_t{ImageCount});
    for (int index = 0; index < ImageCount; ++index) {
      const TPixels drawn = DrawnBySystem(stream, index);
      const TPixels read = OnWhite(images[index]);
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
          // The system rounds its blend its own way.
          EXPECT_NEAR(read[i] >> shift & 0xFF, drawn[i] >> shift & 0xFF, 1)
              << "flags " << flags << ", image " << index << ", pixel " << i;
        }
      }
    }
  }
}

std::string Hexadecimal(const TBytes& bytes) {
  std::string digits;
  for (const std::uint8_t byte : bytes) {
    // The high half of the byte comes first, so 0x4F becomes "4F".
    digits += "0123456789ABCDEF"[byte >> 4];
    digits += "0123456789ABCDEF"[byte & 0xF];
  }
  return digits;
}

TEST(SystemListStream, AFormFileWithADamagedOneIsRefusedWithItsLineAndTheListStaysAsItWas) {
  const TBytes stream = Written(ILC_COLOR24 | ILC_MASK);
  const auto list = CreateOwned<TImageList>();
  list->SetSize({2, 2});
  list->Add(*Filled({2, 2}, 0xFF0000FF), nullptr);
  const std::string before = WriteComponent(*list);
  const std::vector<TDamage> damaged = Damaged(stream);
  for (const std::string_view name :
       {"count at 100", "width at 32,767", "bitmap's compression at JPEG", "cut to 100",
        "mask's colours used at 1"}) {
    // The name must be one that Damaged composes, to the letter, since the search has to find it.
    const TBytes& bytes = std::ranges::find(damaged, name, &TDamage::Name)->Stream;
    try {
      // The bitmap is on the third line of this text, hence the line expected below. The height is
      // the one that the list has already, so a difference from the earlier text could only come
      // from the refused bitmap.
      ReadComponent(
          *list, "object TImageList\n  Height = 2\n  Bitmap = {" + Hexadecimal(bytes) + "}\nend");
      ADD_FAILURE() << name;
    } catch (const EFormFileError& error) {
      EXPECT_EQ(error.GetLine(), 3U) << name;
      EXPECT_TRUE(error.GetFault().starts_with(L"Invalid image list: ")) << name;
    }
    EXPECT_EQ(WriteComponent(*list), before) << name;
  }
}

}  // namespace
}  // namespace lumora::host
