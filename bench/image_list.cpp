#include "bench/image_list.h"

#include "bench/measure.h"
#include "host/core/filer.h"
#include "host/graphics/bitmap_pixels.h"
#include "host/graphics/image_list.h"

namespace lumora::bench {
namespace {

using namespace lumora::host;

/// The list's stored images, as a form file reads and writes them.
struct TImagesFiler final : TFiler {
  explicit TImagesFiler(TPersistent& list) { list.DefineProperties(*this); }
  void DefineInteger(const TStoredData<int>& /*data*/) override {}
  void DefineStrings(const TStoredData<TLines>& /*data*/) override {}
  void DefineBinary(const TStoredData<TBytes>& data) override { Images = data; }
  TStoredData<TBytes> Images;
};

/// The system's stream of a list of `count` translucent images of 16 x 16, each of its own colour.
TBytes StreamOf(int count) {
  const auto list = CreateOwned<TImageList>();
  list->SetColorDepth(cd32Bit);
  TArgbImage image({16, 16});
  for (int index = 0; index < count; ++index) {
    std::ranges::fill(image.GetPixels(), 0x80000000U | static_cast<std::uint32_t>(index));
    list->Add(*BitmapOf(image), nullptr);
  }
  return TImagesFiler(*list).Images.Write();
}

}  // namespace

TResults MeasureImageLists() {
  TResults results;
  for (const int count : {100, 1000}) {
    const TBytes stream = StreamOf(count);
    const auto list = CreateOwned<TImageList>();
    TImagesFiler filer(*list);
    const double milliseconds = BestMilliseconds([&] { filer.Images.Read(stream); }, 10);
    results.push_back({"Read " + std::to_string(count) + " images of 16 x 16", milliseconds});
  }
  return results;
}

}  // namespace lumora::bench
