// Prints the milliseconds that pixman takes for a frame: OVER, then the masked composite.

#include <pixman.h>

#include <cstdio>
#include <memory>

#include "bench/measure.h"

namespace lumora::bench {
namespace {

using TImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

TImage MakeFrame(pixman_format_code_t format = PIXMAN_a8r8g8b8) {
  // Null bits and a stride of 0 let pixman allocate the pixels and choose the stride; the
  // deleter's unref frees them with the image.
  return {pixman_image_create_bits(format, FrameWidth, FrameHeight, nullptr, 0),
          pixman_image_unref};
}

std::span<std::uint32_t> WordsOf(const TImage& image) {
  // The stride counts bytes, so this fits both formats: a row of 1920 pixels takes 7680 bytes in
  // a8r8g8b8 but 1920 bytes, or 480 words, in a8.
  const std::size_t bytes = pixman_image_get_stride(image.get()) * FrameHeight;
  return {pixman_image_get_data(image.get()), bytes / sizeof(std::uint32_t)};
}

void Composite(pixman_op_t operation, const TImage& src, pixman_image_t* mask, const TImage& dst) {
  pixman_image_composite32(operation, src.get(), mask, dst.get(), 0, 0, 0, 0, 0, 0, FrameWidth,
                           FrameHeight);
}

void PrintYardsticks() {
  const TImage translucent = MakeFrame();
  const TImage source = MakeFrame();
  const TImage destination = MakeFrame();
  const TImage result = MakeFrame();
  const TImage mask = MakeFrame(PIXMAN_a8);
  FillTranslucent(WordsOf(translucent));
  for (const TImage* image : {&source, &destination, &result}) FillOpaque(WordsOf(*image));
  // Each word holds four mask pixels of 0x80, about half coverage, so no pixel is fully hidden or
  // fully shown.
  std::ranges::fill(WordsOf(mask), 0x80808080);

  const double over =
      BestMilliseconds([&] { Composite(PIXMAN_OP_OVER, translucent, nullptr, result); });
  // The copy puts fresh pixels into the result, so each run blends onto the same picture.
  const double masked = BestMilliseconds([&] {
    Composite(PIXMAN_OP_SRC, source, nullptr, result);
    Composite(PIXMAN_OP_OVER, destination, mask.get(), result);
  });
  std::printf("%f %f\n", over, masked);
}

}  // namespace
}  // namespace lumora::bench

int main() { lumora::bench::PrintYardsticks(); }
