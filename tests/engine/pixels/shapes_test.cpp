// The shapes take short cuts: clipped lines, filled rows, steps carried over. Here each is stated
// plainly, line by line and cell by cell, and the two must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <random>
#include <vector>

#include "engine/pixels/effects/diagonals.h"
#include "engine/pixels/effects/figures.h"
#include "engine/pixels/effects/wipes.h"
#include "engine/pixels/rounding.h"

namespace lumora::pixels {
namespace {

using TCells = std::vector<std::uint8_t>;

// Draws a shape the slow way into its own cells. Value is the opacity being drawn: it stays 255
// for hard edges, while in smooth mode Steps lowers it before each step. Later steps overwrite
// earlier ones, so the order of drawing is part of the result.
struct TPlain {
  int W;
  int H;
  int P = 0;
  bool Smooth = false;
  int Value = 255;
  TCells Cells = TCells(static_cast<std::size_t>(W) * H);
  int Cx = W / 2;
  int Cy = H / 2;
  int Longer = std::max(W, H);
  // The longer side advances one cell a step and the shorter one in proportion, which keeps the
  // outlines in the shape of the matrix.
  long double Rx = W > H ? 1 : 1.0L * W / H;
  long double Ry = W > H ? 1.0L * H / W : 1;
  long double Diagonal = std::sqrt(1.0L * W * W + H * H);

  void Set(int x, int y) {
    // Everything outside is dropped here, so the shapes may use ends far beyond the matrix.
    if (x >= 0 && x < W && y >= 0 && y < H) Cells[y * W + x] = Value;
  }

  void Line(int x, int y, int x2, int y2) {
    const int dx = x2 - x;
    const int dy = y2 - y;
    const int longer = std::max(std::abs(dx), std::abs(dy));
    const auto advance = [&](int& at, int& sum, int delta) {
      sum += std::abs(delta);
      // The test is for greater, not equal, so the first round moves nothing and the longer axis
      // moves in each round after it. From 0,0 to 4,2 the sums of y are 2, 4, 6, 4, 6, so y moves
      // in the third and fifth rounds: the cells are 0,0 1,0 2,1 3,1 4,2.
      if (sum <= longer) return;
      sum -= longer;
      at += delta > 0 ? 1 : -1;
    };
    Set(x, y);
    for (int i = 0, sumX = 0, sumY = 0; i <= longer; ++i) {
      advance(x, sumX, dx);
      advance(y, sumY, dy);
      Set(x, y);
    }
  }

  void Row(int y) { Line(0, y, W - 1, y); }

  void Steps(int n, const auto& step) {
    // Without steps there is only step 0, which gets the full 2 * P; the case also avoids dividing
    // by zero.
    const long double d = n == 0 ? 2.0L * P : 2.0L * P / n;
    for (int i = 0; i <= n; ++i) {
      if (Smooth) Value = std::clamp(MulDiv(Round(2 * P - i * d), 255, 100), 0, 255);
      step(i);
    }
  }

  void Pairs(int dx, int dy, const auto& step) {
    // The shorter side waits at its end: for 3 and 1 the pairs are 0,0 1,1 2,1 3,1.
    Steps(std::max(dx, dy), [&](int t) { step(std::min(t, dx), std::min(t, dy)); });
  }

  void DiagonalPairs(const auto& step) {
    if (!Smooth) return Pairs(Round(P / 100.0L * (W - 1)), Round(P / 100.0L * (H - 1)), step);
    long double fx = 0;
    long double fy = 0;
    Steps(2 * MulDiv(Round(Diagonal), P, 100), [&](int i) {
      // Steps past the longer side are not drawn but still count for the fall in opacity, so the
      // last visible line need not be transparent.
      if (i < Longer) step(Round(fx), Round(fy));
      // The positions are summed up step by step. Multiplying by i could round differently near a
      // half and miss a cell.
      fx += Rx;
      fy += Ry;
    });
  }

  // The corners are a flat list of x, y offsets from the centre. The remainder joins the last
  // corner to the first, which closes the outline.
  void Outlines(int n, const auto& corners) {
    Steps(n, [&](int i) {
      const std::vector<int> xy = corners(Round(i * Rx), Round(i * Ry));
      for (std::size_t a = 0; a < xy.size(); a += 2) {
        const std::size_t b = (a + 2) % xy.size();
        Line(Cx + xy[a], Cy + xy[a + 1], Cx + xy[b], Cy + xy[b + 1]);
      }
    });
  }

  int Reach(long double size) const { return MulDiv(P, Round(Longer * size), 100) / 2; }

  void Corner() {
    if (Smooth) {
      return Steps(MulDiv(P, Round(Diagonal * 2.5L), 100),
                   [&](int i) { Line(0, Round(i * Ry), Round(i * Rx), 0); });
    }
    // Doubled because the line reaches the far corner only when its ends lie twice as far out as
    // the matrix.
    Pairs(2 * MulDiv(W - 1, P, 100), 2 * MulDiv(H - 1, P, 100),
          [&](int a, int b) { Line(0, b, a, 0); });
  }

  void DiagonalIn() {
    DiagonalPairs([&](int a, int b) {
      Line(0, H - 1 - b, a, H - 1);
      Line(Smooth ? W - a : W - 1 - a, 0, W - 1, b);
    });
  }

  void DiagonalOut() {
    DiagonalPairs([&](int a, int b) {
      // The two kinds open along different diagonals: the smooth one from the line between bottom
      // left and top right, the hard one from the line between top left and bottom right.
      if (Smooth) {
        Line(0, H - 1 - b, W - a, 0);
        Line(a, H - 1, W - 1, b);
      } else {
        Line(0, b, W - 1 - a, H - 1);
        Line(a, 0, W - 1, H - 1 - b);
      }
    });
  }

  void Down() {
    Steps(MulDiv(Smooth ? Round(H * 1.5L) : H - 1, P, 100), [&](int i) { Row(i); });
  }

  void Rows(int up, int down) {
    Steps(MulDiv(Smooth ? Round(H * 0.8L) : Cy, P, 100), [&](int i) {
      // Past the middle, the two rows of In would cross and overwrite each other's earlier,
      // stronger values.
      if (i > Cy) return;
      Row(up - i);
      Row(down + i);
    });
  }
  void In() { Rows(H - 1, 0); }
  void Out() { Rows(Cy, Cy); }

  void Cross() {
    if (Smooth) {
      return Outlines(Reach(2.5L), [](int l, int m) {
        const int a = l / 2;
        const int b = m / 2;
        return std::vector{-a, m,  -a, b,  -l, b,  -l, -b, -a, -b, -a, -m,
                           a,  -m, a,  -b, l,  -b, l,  b,  a,  b,  a,  m};
      });
    }
    const int a = MulDiv(P, 2 * W, 100);
    const int b = MulDiv(P, 2 * H, 100);
    // A quarter of a on each side gives the bar its thickness. With W 16 at 50 percent a is 16, so
    // nine columns, -4 to 4, are drawn, each reaching past both ends of the matrix.
    for (int t = -(a / 4); t <= a / 4; ++t) Line(Cx + t, Cy - b, Cx + t, Cy + b);
    for (int t = -(b / 4); t <= b / 4; ++t) Line(Cx - a, Cy + t, Cx + a, Cy + t);
  }

  void Rect() {
    Outlines(Reach(Smooth ? 1.6L : 1),
             [](int l, int m) { return std::vector{-l, m, -l, -m, l, -m, l, m}; });
  }

  void Diamond() {
    Outlines(Smooth ? Reach(2.5L) : MulDiv(P, Longer, 100),
             [](int l, int m) { return std::vector{0, m, -l, 0, 0, -m, l, 0}; });
  }
};

// One shape with its three effects. An inverted family is the complement of the shape drawn at the
// remaining percentage.
struct TFamily {
  const char* Name;
  void (TPlain::*Shape)();
  bool Inverted;
  TluProcFade Hard;
  TluProcFade Fade;
  TluProcFade Smooth;
};

const TFamily Families[] = {
    {"Diagonal", &TPlain::Corner, false, FadeSlideDiagonal, FadeMatrixDiagonal, FadeSmoothDiagonal},
    {"DiagonalIn", &TPlain::DiagonalIn, false, FadeSlideDiagonalIn, FadeMatrixDiagonalIn,
     FadeSmoothDiagonalIn},
    {"DiagonalOut", &TPlain::DiagonalOut, false, FadeSlideDiagonalOut, FadeMatrixDiagonalOut,
     FadeSmoothDiagonalOut},
    {"Down", &TPlain::Down, false, FadeSlideDown, FadeMatrixDown, FadeSmoothDown},
    {"In", &TPlain::In, false, FadeSlideIn, FadeMatrixIn, FadeSmoothIn},
    {"Out", &TPlain::Out, false, FadeSlideOut, FadeMatrixOut, FadeSmoothOut},
    {"CrossOut", &TPlain::Cross, false, FadeSlideCrossOut, FadeMatrixCrossOut, FadeSmoothCrossOut},
    {"CrossIn", &TPlain::Cross, true, FadeSlideCrossIn, FadeMatrixCrossIn, FadeSmoothCrossIn},
    {"RectOut", &TPlain::Rect, false, FadeSlideRectOut, FadeMatrixRectOut, FadeSmoothRectOut},
    {"RectIn", &TPlain::Rect, true, FadeSlideRectIn, FadeMatrixRectIn, FadeSmoothRectIn},
    {"DiamondOut", &TPlain::Diamond, false, FadeDiamondSlideOut, FadeDiamondFadeOut,
     FadeDiamondSmoothOut},
    {"DiamondIn", &TPlain::Diamond, true, FadeDiamondSlideIn, FadeDiamondFadeIn,
     FadeDiamondSmoothIn},
};

TCells Expected(const TFamily& family, TluProcFade proc, int width, int height, int percent) {
  TPlain plain{width, height, family.Inverted ? 100 - percent : percent, proc == family.Smooth};
  // Step 0 is drawn even at 0 percent, so the shapes alone would not give an empty frame; both
  // ends are fixed here.
  if (percent == 0 || percent == 100) return TCells(plain.Cells.size(), percent == 0 ? 0 : 255);
  (plain.*family.Shape)();
  const int opacity = proc == family.Fade ? MulDiv(percent, 255, 100) : 255;
  // Inversion comes before the opacity. An inverted fade at 40 percent draws the shape at 60; its
  // cells become 0, and the others get 255 * 102 / 255 = 102.
  for (std::uint8_t& cell : plain.Cells)
    cell = (family.Inverted ? 255 - cell : cell) * opacity / 255;
  return plain.Cells;
}

void ExpectPlainFrames(int width, int height, const std::vector<int>& percents) {
  for (const TFamily& family : Families) {
    for (const TluProcFade proc : {family.Hard, family.Fade, family.Smooth}) {
      std::any memo;
      for (const int percent : percents) {
        const TCells expected = Expected(family, proc, width, height, percent);
        // Each percent is drawn with the memo of the frames before it and then with none; both
        // must give the same cells.
        for (std::any* kept : {&memo, static_cast<std::any*>(nullptr)}) {
          TCells cells(expected.size());
          proc({cells.data(), kept}, width, height, percent);
          ASSERT_TRUE(cells == expected)
              << family.Name << (proc == family.Smooth ? " smooth " : " ") << width << " x "
              << height << " at " << percent << (kept ? " in a play" : "");
        }
      }
    }
  }
}

TEST(Shapes, MatchTheirPlainStatementAtEveryPercentInAnyOrder) {
  std::vector<int> percents(101);
  std::iota(percents.begin(), percents.end(), 0);
  ExpectPlainFrames(13, 8, percents);
  std::ranges::shuffle(percents, std::minstd_rand(1));
  for (const auto& [width, height] :
       {std::pair{1, 1}, {1, 9}, {9, 1}, {2, 2}, {3, 20}, {21, 4}, {11, 11}, {16, 23}}) {
    ExpectPlainFrames(width, height, percents);
  }
}

TEST(Shapes, MatchTheirPlainStatementWhereStepsOutnumberAByte) {
  // From 41 the percentage goes back to 40, so a kept state has to cope with shrinking by a little
  // as well as with jumps.
  ExpectPlainFrames(270, 37, {7, 41, 40, 88, 23});
  ExpectPlainFrames(5, 300, {60, 33, 97});
}

TEST(Shapes, IgnoreWhatAnotherShapeOrSizeLeftInTheMemo) {
  std::any memo;
  for (const TluProcFade proc : {FadeSmoothRectOut, FadeSmoothCrossOut, FadeDiamondSlideIn}) {
    // Returning to 9 after 30 catches a memo that is reused without regard to the width, and the
    // next shape starts with what the last one left.
    for (const int width : {9, 30, 9}) {
      TCells alone(width * 12UL);
      TCells inPlay = alone;
      proc({alone.data()}, width, 12, 30);
      proc({inPlay.data(), &memo}, width, 12, 30);
      EXPECT_EQ(inPlay, alone);
    }
  }
}

TEST(Shapes, GiveKnownOpacities) {
  TCells cells(10);
  FadeSmoothDown({cells.data()}, 1, 10, 50);
  // 50 percent of 15 rows gives 8 steps of 12.5 percent, from 100 down. Halves round to even: 87.5
  // becomes 88 and gives 224, while 62.5 becomes 62 and gives 158. The last row is never reached.
  EXPECT_EQ(cells, (TCells{255, 224, 191, 158, 128, 97, 64, 31, 0, 0}));
  for (const auto& [percent, opacity] : {std::pair{0, 0}, {1, 3}, {50, 128}, {100, 255}}) {
    // The same cells are used again, so each call must overwrite all of them, even with 0.
    FadeMatrixFade({cells.data()}, 5, 2, percent);
    EXPECT_EQ(cells, TCells(10, opacity));
  }
}

TEST(MatrixLine, KeepsItsCellsWhenClipped) {
  std::minstd_rand random(1);
  // The ends run from -12 to 18, around a matrix of 7 x 5. The cast comes before the subtraction,
  // which would otherwise wrap in an unsigned type.
  const auto any = [&] { return static_cast<int>(random() % 31) - 12; };
  for (int i = 0; i < 5000; ++i) {
    const int ends[] = {any(), any(), any(), any()};
    TPlain plain{7, 5};
    TCells cells = plain.Cells;
    plain.Line(ends[0], ends[1], ends[2], ends[3]);
    FadeMatrixLine({cells.data()}, 7, 5, ends[0], ends[1], ends[2], ends[3], 255);
    ASSERT_EQ(cells, plain.Cells) << testing::PrintToString(ends);
  }
}

TEST(MatrixLine, TakesEndsOfAnyDistance) {
  TCells cells(4);
  // The distance between these ends does not fit an int, so the plain Line cannot serve as the
  // reference. The line has equal x and y throughout and therefore meets just the two diagonal
  // cells.
  FadeMatrixLine({cells.data()}, 2, 2, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 9);
  EXPECT_EQ(cells, (TCells{9, 0, 0, 9}));
}

}  // namespace
}  // namespace lumora::pixels
