// The dissolves, circles, rotations, plasma and stream against plain statements of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

#include "engine/pixels/effects/circles.h"
#include "engine/pixels/effects/dissolves.h"
#include "engine/pixels/effects/plasma.h"
#include "engine/pixels/effects/rotations.h"
#include "engine/pixels/effects/stream.h"
#include "engine/pixels/effects/wipes.h"
#include "engine/pixels/rounding.h"
#include "host/core/random_step.h"

namespace lumora {
namespace {

using pixels::MulDiv;
using pixels::Round;
using TCells = std::vector<std::uint8_t>;

TCells Frame(TluProcFade proc, int width, int height, int percent, std::any* memo = nullptr) {
  TCells cells(static_cast<std::size_t>(width) * height);
  proc({cells.data(), memo}, width, height, static_cast<std::uint8_t>(percent));
  return cells;
}

/// One frame, worked out cell by cell and step by step.
struct TPlain {
  // W, H and P come from the caller's braces, and the later members are worked out from them in
  // the order of declaration, so they must stay below.
  int W;
  int H;
  int P;
  TCells Cells = TCells(static_cast<std::size_t>(W) * H);
  int N = W * H;
  int Faded = MulDiv(P, 255, 100);
  long double D = std::sqrt(1.0L * W * W + 1.0L * H * H);

  // Falls in a straight line from 2 * P at step 0 to nothing at the last step, then is scaled to
  // 255 and capped. At P 100 the first half of the steps is therefore fully opaque. The max keeps
  // a sweep of no steps from dividing by zero.
  int Soft(int step, int steps) const {
    const long double drop = 2.0L * P / std::max(steps, 1);
    return std::min(MulDiv(Round(2 * P - step * drop), 255, 100), 255);
  }

  // Only a cell that was still 0 counts, so exactly count different cells are set; a cell drawn
  // again just gets the same value. The count must not exceed N, or the loop would find no more
  // empty cells. Seeding with N makes the order depend on the matrix size alone.
  void Pixels(int count, int value) {
    std::uint32_t seed = N;
    while (count > 0) {
      std::uint8_t& cell = Cells[host::NextRandom(seed, N)];
      if (cell == 0) --count;
      cell = value;
    }
  }

  void PixelLine() {
    Pixels(Round(1.0L * P * N / 100), 255);
    for (int i = 0; i < N; ++i) {
      const int x = i % W;
      // The ramp starts at 2 * P percent in column 0 and loses 100 / W percent a column.
      const int value = std::clamp(Round((2 * P - 100.0L * x / W) / 100 * 255), 0, 255);
      Cells[i] = Cells[i] != 0 && x <= Round(P / 100.0L * (2 * W - 1)) ? value : 0;
    }
  }

  // The rings are drawn by the engine's own FadeMatrixCircle, so these effects check radii,
  // centres and values; the MatrixCircle test pins the ring itself. Both ends are included: when
  // from equals to, as at 0 percent, one ring is still drawn.
  void Circles(int x, int y, int from, int to, int value) {
    for (int r = from; r <= to; ++r) FadeMatrixCircle({Cells.data()}, W, H, x, y, r, value);
  }
  int Grown() const { return MulDiv(Round(D), P, 100); }
  void CircleOut(int value) { Circles(W / 2, H / 2, 0, Grown() / 2, value); }
  void CircleIn(int value) {
    Circles(W / 2, H / 2, Round(D) / 2 - Grown() / 2, Round(D) / 2, value);
  }
  void CircleCorner(int value) { Circles(0, H - 1, 0, Grown(), value); }

  void SoftCircles(int x, int y, long double reach) {
    const int n = MulDiv(Round(D * reach), P, 100);
    // At 100 percent Soft would still fade the outer rings, so full opacity is set directly.
    // Nothing at all is drawn at 0 percent, unlike in the hard circles.
    for (int r = 0; r <= n && P > 0; ++r) Circles(x, y, r, r, P == 100 ? 255 : Soft(r, n));
  }

  void SoftCircleIn() {
    // Growing inwards is the complement of an outward circle at the remaining percentage. P itself
    // is changed, and Soft reads the new value. At 100 percent P becomes 0, no ring is drawn, and
    // the inversion leaves every cell at 255.
    P = 100 - P;
    SoftCircles(W / 2, H / 2, 0.9L);
    for (std::uint8_t& cell : Cells) cell = 255 - cell;
  }

  // A ray starts in the bottom left corner. FadeMatrixLine is the engine's own and has its plain
  // counterpart in the shapes tests.
  void Ray(int x, int y, int value) { FadeMatrixLine({Cells.data()}, W, H, 0, H - 1, x, y, value); }

  void Rotate(int value) {
    const int n = MulDiv(W + H, P, 100);
    // The first H rays climb the right side; the others end on the top edge. Those top ends run
    // from left to right, as W - (n - i) grows with i, while SoftRotate runs them from right to
    // left. With a single value the order makes no difference, but the set of rays does.
    for (int i = 0; i <= n && P > 0; ++i)
      i < H ? Ray(W - 1, H - i, value) : Ray(W - (n - i), 0, value);
  }

  void SoftRotate() {
    // Twice the way round, so that at full percentage the fading half of Soft falls on rays that
    // end beyond the left edge.
    const int n = MulDiv(2 * (W + H), P, 100);
    for (int i = 0; i <= n && P > 0; ++i) {
      i < H ? Ray(W - 1, H - i, Soft(i, n)) : Ray(W - (i - H), 0, Soft(i, n));
    }
  }

  void Plasma() {
    static const auto Waves = [] {
      std::array<std::array<int, 512>, 2> waves{};
      for (int a = 0; a < 512; ++a) {
        const long double angle = a * 2 * std::numbers::pi_v<long double> / 512;
        // A sine of 1 gives 512, which the mask wraps to 0, so every table value stays a valid
        // index from 0 to 511.
        waves[0][a] = (static_cast<int>(std::sin(angle) * 256) + 256) & 511;
        waves[1][a] = (static_cast<int>(std::cos(angle) * 256) + 256) & 511;
      }
      return waves;
    }();
    const auto& [sines, cosines] = Waves;
    const auto key = [](int index) { return index % 4 < 2 ? 255 : 0; };
    for (int i = 0; i < N; ++i) {
      const int y = i / W & 511;
      // The masks make the pattern repeat after 512 columns and rows, which the frames 530 cells
      // wide or high reach.
      const int entry = (sines[(i % W + sines[y]) & 511] + cosines[y]) & 511;
      const int c1 = key(entry * 1539 >> 16);
      const int c2 = key((entry * 1539 >> 16) + 1);
      const int w2 = entry * 1539 & 65535;
      const int w1 = 65536 - w2;
      // The entry falls between two keys and is mixed by its distance to them, except close to
      // either key, where that key is taken whole. Entry 64 gives 64 * 1539 = 98496: segment 1
      // with w2 = 32960, so the colour is 255 * 32576 >> 16 = 126.
      int color = 1539 - w2 > w2 ? c1 : (c1 * w1 + c2 * w2) >> 16;
      if (1539 - w1 > w1 || entry == 511) color = c2;
      // The threshold rises to 510 at 100 percent, so even a colour of 255 ends opaque; at 50
      // percent the colour 126 gives 255 - 126 = 129.
      Cells[i] = std::clamp(MulDiv(2 * P, 255, 100) - color, 0, 255);
    }
  }

  void Stream() {
    std::uint32_t seed = N;
    std::vector<int> rows(W);
    for (int& row : rows) row = -host::NextRandom(seed, 80);
    for (int j = 1; j <= 8; ++j) {
      // Smoothing works in place: rows[i - 1] already has this pass's value while rows[i + 1] has
      // the old one. Each pass also leaves one more column alone at both ends.
      for (int i = j; i <= W - 1 - j; ++i) rows[i] = (rows[i - 1] + 2 * rows[i] + rows[i + 1]) / 4;
    }
    // A column moves down one cell a round, and H + 79 rounds are enough for one that starts at
    // -79 to fill its last row.
    for (int round = 0; round <= MulDiv(H + 79, P, 100); ++round) {
      for (int x = 0; x < W; ++x) {
        const int y = rows[x]++;
        if (y >= 0 && y < H) Cells[y * W + x] = 255;
      }
    }
  }
};

struct TEffect {
  const char* Name;
  TluProcFade Proc;
  void (*Plain)(TPlain&);
};

// Pixel and PixelFade write the same product in a different order. In floating point the two can
// fall on different sides of a half, so each entry keeps its own.
constexpr std::array<TEffect, 17> Effects{{
    {"Pixel", FadeMatrixPixel, [](TPlain& m) { m.Pixels(Round(m.P / 100.0L * m.N), 255); }},
    {"PixelFade", FadeMatrixPixelFade,
     [](TPlain& m) { m.Pixels(Round(1.0L * m.P * m.N / 100), Round(m.P / 100.0L * 255)); }},
    {"PixelLine", FadeMatrixPixelLine, [](TPlain& m) { m.PixelLine(); }},
    {"CircleSlideOut", FadeCircleSlideOut, [](TPlain& m) { m.CircleOut(255); }},
    {"CircleFadeOut", FadeCircleFadeOut, [](TPlain& m) { m.CircleOut(m.Faded); }},
    {"CircleSmoothOut", FadeCircleSmoothOut,
     [](TPlain& m) { m.SoftCircles(m.W / 2, m.H / 2, 0.9L); }},
    {"CircleSlideIn", FadeCircleSlideIn, [](TPlain& m) { m.CircleIn(255); }},
    {"CircleFadeIn", FadeCircleFadeIn, [](TPlain& m) { m.CircleIn(m.Faded); }},
    {"CircleSmoothIn", FadeCircleSmoothIn, [](TPlain& m) { m.SoftCircleIn(); }},
    {"CircleSlide", FadeCircleSlide, [](TPlain& m) { m.CircleCorner(255); }},
    {"CircleFade", FadeCircleFade, [](TPlain& m) { m.CircleCorner(m.Faded); }},
    {"CircleSmooth", FadeCircleSmooth, [](TPlain& m) { m.SoftCircles(0, m.H - 1, 1.5L); }},
    {"RotateSlide", FadeRotateSlide, [](TPlain& m) { m.Rotate(255); }},
    {"RotateFade", FadeRotateFade, [](TPlain& m) { m.Rotate(m.Faded); }},
    {"RotateSmooth", FadeRotateSmooth, [](TPlain& m) { m.SoftRotate(); }},
    {"Plasma", FadePlasma, [](TPlain& m) { m.Plasma(); }},
    {"Stream", FadeStream, [](TPlain& m) { m.Stream(); }},
}};

class SweepEffect : public testing::TestWithParam<TEffect> {
 protected:
  /// Plays the percents in the order given, and each of them on its own too.
  static void ExpectPlainFrames(int width, int height, const std::vector<int>& percents) {
    // One memo serves all percents of a size, so a frame must not depend on which one was played
    // before it. A failed assertion leaves only this function, and the caller goes on with the
    // next size.
    std::any memo;
    for (const int percent : percents) {
      SCOPED_TRACE(testing::Message() << width << " x " << height << " at " << percent);
      TPlain plain{width, height, percent};
      GetParam().Plain(plain);
      ASSERT_TRUE(Frame(GetParam().Proc, width, height, percent) == plain.Cells);
      ASSERT_TRUE(Frame(GetParam().Proc, width, height, percent, &memo) == plain.Cells);
    }
  }
};

TEST_P(SweepEffect, MatchesItsPlainStatementInAnyOrder) {
  // These are 0 to 99; the full percentage is left to EndsOpaque.
  std::vector<int> percents(100);
  std::iota(percents.begin(), percents.end(), 0);
  std::ranges::shuffle(percents, std::minstd_rand(1));
  for (const auto& [width, height] : {std::pair{1, 1},
                                      {2, 1},
                                      {1, 2},
                                      {2, 2},
                                      {3, 5},
                                      {1, 30},
                                      {30, 1},
                                      {10, 10},
                                      {37, 22},
                                      {19, 50}}) {
    ExpectPlainFrames(width, height, percents);
  }
  ExpectPlainFrames(530, 9, {5, 40, 77});
  ExpectPlainFrames(9, 530, {5, 40, 77});
  ExpectPlainFrames(161, 120, {10, 35, 60, 99});
}

TEST_P(SweepEffect, EndsOpaque) {
  for (const int width : {1, 2, 3, 4, 7, 16, 400}) {
    for (const int height : {1, 2, 3, 4, 7, 16, 90}) {
      const TCells cells = Frame(GetParam().Proc, width, height, 100);
      ASSERT_EQ(std::ranges::count(cells, 255), width * height) << width << " x " << height;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, SweepEffect, testing::ValuesIn(Effects),
                         [](const auto& test) { return test.param.Name; });

TEST(MatrixCircle, IsThickenedSidewaysAndClipped) {
  const auto circle = [](int x, int y, int radius) {
    TCells cells(15);
    FadeMatrixCircle({cells.data()}, 5, 3, x, y, radius, 1);
    return cells;
  };
  EXPECT_EQ(circle(2, 1, 0), (TCells{0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
  // The centre is in the bottom left corner, so most of the ring is cut off. A cell written left
  // of column 0 without clipping would turn up in the last column of the row above, which stays 0.
  EXPECT_EQ(circle(0, 2, 2), (TCells{1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0}));
}

TEST(PixelLine, ShowsTheChosenCellsBehindARampFromTheLeft) {
  constexpr std::array Ramp{153, 121, 89, 57, 26, 0, 0, 0};  // From 60 percent, 12.5 a column.
  // Both effects draw their cells from a seed that depends on the size, so the same cells are
  // chosen in both frames.
  const TCells chosen = Frame(FadeMatrixPixel, 8, 50, 30);
  const TCells cells = Frame(FadeMatrixPixelLine, 8, 50, 30);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    ASSERT_EQ(cells[i], chosen[i] != 0 ? Ramp[i % 8] : 0) << i;
  }
}

TEST(StreamEffect, CoversMatricesBeyondSixteenBits) {
  EXPECT_EQ(std::ranges::count(Frame(FadeStream, 70000, 1, 100), 255), 70000);
  EXPECT_EQ(std::ranges::count(Frame(FadeStream, 1, 70000, 100), 255), 70000);
}

}  // namespace
}  // namespace lumora
