#include "calendar/bevel_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "support/scratch_dir.h"

namespace cc {
namespace {

constexpr ColourValue kRed = 255, kBlue = 16711680, kGreen = 65280;
constexpr ColourValue kWhite = 16777215, kDarkGrey = 8421504, kBlack = 0;

struct BevelBox : ::testing::Test {
  test::Scratch scratch{{}};
  Studio& studio = *scratch.studio;
  Canvas& canvas = studio.canvas;
  const QImage fresh = Canvas().image();
};

TEST_F(BevelBox, GradientColoursPerComponentRoundHalfUp) {
  struct Case {
    std::int16_t fillDirection;
    ColourValue startColour, endColour;
    int at;  // column (fillDirection 0) or row (fillDirection 1)
    ColourValue expected;
  } cases[] = {
      {0, kRed, kBlue, 0, kRed},
      {0, kRed, kBlue, 50, colourFromParts(128, 0, 128)},
      {0, kRed, kBlue, 100, kBlue},
      {1, kRed, kBlue, 50, colourFromParts(128, 0, 128)},
      {1, kRed, kBlue, 100, kBlue},
      // No end colour: every component runs towards -1 and is clamped to 0.
      {0, kRed, kNoColour, 50, colourFromParts(127, 0, 0)},
      {0, kRed, kNoColour, 100, kBlack},
  };
  for (const Case& k : cases) {
    canvas = Canvas();
    const Canvas& c = canvas;
    if (k.fillDirection == 0) {
      gradientBox(studio.canvas, 0, 0, 10, 100, 20, k.startColour, k.endColour);
      EXPECT_EQ(c.pixel(k.at, 10), k.expected) << k.at;
      EXPECT_EQ(c.pixel(k.at, 19), k.expected) << k.at;
      EXPECT_EQ(c.pixel(k.at, 20), kWindowColour) << "a column line leaves out its end pixel";
    } else {
      gradientBox(studio.canvas, 1, 10, 0, 20, 100, k.startColour, k.endColour);
      EXPECT_EQ(c.pixel(10, k.at), k.expected) << k.at;
      EXPECT_EQ(c.pixel(19, k.at), k.expected) << k.at;
      EXPECT_EQ(c.pixel(20, k.at), kWindowColour) << "a row line leaves out its end pixel";
    }
  }
  EXPECT_TRUE(scratch.dialogs.shown().empty());
}

// The scanline fill must give the same pixels as drawing every column or row as a canvas
// line, fractions, clipping and all.
TEST_F(BevelBox, GradientEqualsOneCanvasLinePerColumnOrRow) {
  const auto reference = [](std::int16_t fillDirection, float x1, float y1, float x2, float y2,
                            ColourValue startColour, ColourValue endColour) {
    Canvas c;
    int r1, g1, b1, r2, g2, b2;
    splitColour(startColour, r1, g1, b1);
    splitColour(endColour, r2, g2, b2);
    const float s = fillDirection == 0 ? x1 : y1, f = fillDirection == 0 ? x2 : y2, span = f - s;
    for (float t = s; t <= f; t += 1) {
      const auto part = [&](int k1, int k2) {
        return clampComponent(int(std::floor((k1 * (f - t) + k2 * (t - s)) / span + 0.5f)));
      };
      const ColourValue colour = colourFromParts(part(r1, r2), part(g1, g2), part(b1, b2));
      if (fillDirection == 0)
        c.line(t, y1, t, y2, colour);
      else
        c.line(x1, t, x2, t, colour);
    }
    return c.image();
  };
  struct Case {
    std::int16_t fillDirection;
    float x1, y1, x2, y2;
  } cases[] = {
      {0, 108.5f, 20.25f, 292.5f, 90.5f},
      {1, 108.5f, 20.25f, 292.5f, 90.5f},
      {0, -300.3f, -40, 1500.7f, 900},
      {1, -40, -300.3f, 1500, 900.7f},
      {0, 10, 60, 30, 40},
      {1, 60, 10, 40, 30},  // line ends in reverse
      {0, 2000, 10, 2100, 20},
      {1, 10, -200, 20, -100},  // wholly outside
  };
  const ColourValue startColour = colourFromParts(250, 3, 40),
                    endColour = colourFromParts(7, 200, 129);
  for (const Case& k : cases) {
    canvas = Canvas();
    gradientBox(studio.canvas, k.fillDirection, k.x1, k.y1, k.x2, k.y2, startColour, endColour);
    EXPECT_TRUE(canvas.image() ==
                reference(k.fillDirection, k.x1, k.y1, k.x2, k.y2, startColour, endColour))
        << k.fillDirection << " " << k.x1 << "," << k.y1 << " " << k.x2 << "," << k.y2;
  }
}

TEST_F(BevelBox, GradientClipsAtTheCanvasEdges) {
  canvas.takeDirty();
  gradientBox(studio.canvas, 0, -100, -20, 1100, 800, kRed, kBlue);  // span 1200
  EXPECT_EQ(canvas.pixel(0, 0), colourFromParts(234, 0, 21));
  EXPECT_EQ(canvas.pixel(1023, 767), colourFromParts(16, 0, 239));
  EXPECT_EQ(canvas.takeDirty(), canvas.image().rect());

  canvas = Canvas();
  canvas.takeDirty();
  gradientBox(studio.canvas, 1, -20, -100, 1100, 1100, kRed, kBlue);
  EXPECT_EQ(canvas.pixel(0, 0), colourFromParts(234, 0, 21));
  EXPECT_EQ(canvas.pixel(1023, 767), colourFromParts(71, 0, 184));
  EXPECT_EQ(canvas.takeDirty(), canvas.image().rect());

  // Inside the canvas only what was painted is marked for repainting.
  gradientBox(studio.canvas, 0, 10, 10, 100, 20, kRed, kBlue);
  EXPECT_EQ(canvas.takeDirty(), QRect(QPoint(10, 10), QPoint(100, 19)));
  gradientBox(studio.canvas, 1, 10, 10, 100, 20, kRed, kBlue);
  EXPECT_EQ(canvas.takeDirty(), QRect(QPoint(10, 10), QPoint(99, 20)));
}

TEST_F(BevelBox, ZeroSpanDrawsTheStartColour) {
  gradientBox(studio.canvas, 0, 50, 10, 50, 20, kRed, kBlue);
  EXPECT_EQ(canvas.pixel(50, 10), kRed);
  EXPECT_EQ(canvas.pixel(50, 19), kRed);
  EXPECT_EQ(canvas.pixel(51, 10), kWindowColour);
  gradientBox(studio.canvas, 1, 10, 80, 20, 80, kGreen, kBlue);
  EXPECT_EQ(canvas.pixel(10, 80), kGreen);
  EXPECT_EQ(canvas.pixel(19, 80), kGreen);
  EXPECT_EQ(canvas.pixel(10, 81), kWindowColour);
  EXPECT_TRUE(scratch.dialogs.shown().empty());
}

TEST_F(BevelBox, EqualColoursOrNoStartColourTakeAnyDirection) {
  EXPECT_TRUE(checkFillDirection(7, kGreen, kGreen).ok());
  gradientBox(studio.canvas, 7, 10, 10, 20, 20, kGreen, kGreen);
  EXPECT_EQ(canvas.pixel(10, 10), kGreen);
  EXPECT_EQ(canvas.pixel(20, 20), kGreen);  // filled box: both corners
  EXPECT_EQ(canvas.pixel(21, 20), kWindowColour);

  canvas = Canvas();
  EXPECT_TRUE(checkFillDirection(7, kNoColour, kGreen).ok());
  gradientBox(studio.canvas, 7, 10, 10, 20, 20, kNoColour, kGreen);
  EXPECT_TRUE(canvas.image() == fresh);
}

// A direction other than 0 or 1 between two colours is a fault named with its number; the
// gradient itself draws nothing for it.
TEST_F(BevelBox, BadDirectionIsAFaultAndDrawsNothing) {
  for (std::int16_t direction : {0, 1})
    EXPECT_TRUE(checkFillDirection(direction, kRed, kBlue).ok());
  EXPECT_EQ(checkFillDirection(2, kRed, kBlue).message, QStringLiteral("Sub NIJIBOX 2"));
  EXPECT_EQ(checkFillDirection(-1, kRed, kBlue).message, QStringLiteral("Sub NIJIBOX -1"));
  gradientBox(studio.canvas, 2, 10, 10, 20, 20, kRed, kBlue);
  EXPECT_TRUE(canvas.image() == fresh);
}

// What a raised frame on (l, t)-(r, b) shows at (x, y): black outlines at depth 0 and at the
// frame width and black mitres at the corners, light rings on the left and top, dark on the
// right and bottom.
ColourValue frameAt(int l, int t, int r, int b, int frameWidth, int x, int y) {
  const int dl = x - l, dt = y - t, dr = r - x, db = b - y;
  const int d = std::min({dl, dt, dr, db});
  if (d < 0 || d > frameWidth) return kWindowColour;
  if (d == 0 || d == frameWidth) return kBlack;
  if ((dl == d && (dt == d || db == d)) || (dr == d && (dt == d || db == d))) return kBlack;
  return dl == d || dt == d ? kWhite : kDarkGrey;
}

TEST_F(BevelBox, FrameRings) {
  for (std::int16_t frameWidth : {1, 8}) {
    canvas = Canvas();
    raisedFrame(canvas, 100, 100, 200, 180, frameWidth);
    for (int y = 95; y <= 185; ++y)
      for (int x = 95; x <= 205; ++x)
        ASSERT_EQ(canvas.pixel(x, y), frameAt(100, 100, 200, 180, frameWidth, x, y))
            << "IW " << frameWidth << " at " << x << "," << y;
  }
}

// Frames that reach past the canvas or whose rings cross must still equal the rings drawn
// one edge at a time with the canvas box, then the black lines.
TEST_F(BevelBox, FrameEqualsRingByRingBoxes) {
  struct Case {
    int l, t, r, b;
    std::int16_t frameWidth;
  } cases[] = {{-5, 700, 60, 800, 8}, {1000, -3, 1030, 40, 6}, {10, 10, 30, 24, 12}};
  for (const Case& k : cases) {
    Canvas expected;
    for (int i = 1; i <= k.frameWidth; ++i) {
      expected.box(k.l + i, k.t + i, k.l + i, k.b - i, kWhite);
      expected.box(k.l + i, k.t + i, k.r - i, k.t + i, kWhite);
      expected.box(k.r - i, k.t + i, k.r - i, k.b - i, kDarkGrey);
      expected.box(k.l + i, k.b - i, k.r - i, k.b - i, kDarkGrey);
    }
    expected.box(k.l, k.t, k.r, k.b, kBlack);
    expected.box(k.l + k.frameWidth, k.t + k.frameWidth, k.r - k.frameWidth, k.b - k.frameWidth,
                 kBlack);
    expected.line(k.l, k.t, k.l + k.frameWidth, k.t + k.frameWidth, kBlack);
    expected.line(k.r, k.t, k.r - k.frameWidth, k.t + k.frameWidth, kBlack);
    expected.line(k.r, k.b, k.r - k.frameWidth, k.b - k.frameWidth, kBlack);
    expected.line(k.l, k.b, k.l + k.frameWidth, k.b - k.frameWidth, kBlack);
    canvas = Canvas();
    raisedFrame(canvas, k.l, k.t, k.r, k.b, k.frameWidth);
    EXPECT_TRUE(canvas.image() == expected.image()) << k.l << "," << k.t << " IW " << k.frameWidth;
  }
}

TEST_F(BevelBox, FrameOrdersAndRoundsItsCorners) {
  raisedFrame(canvas, 100, 100, 200, 180, 8);
  const QImage ordered = canvas.image();
  canvas = Canvas();
  raisedFrame(canvas, 200, 180, 100, 100, 8);
  EXPECT_TRUE(canvas.image() == ordered);
  canvas = Canvas();
  raisedFrame(canvas, 199.5f, 100.4f, 99.5f, 179.5f, 8);
  EXPECT_TRUE(canvas.image() == ordered);
}

TEST_F(BevelBox, GradientStartsInsideTheUnroundedOuterCorner) {
  // The frame rounds 100.5 to 101; the gradient runs from 101.5 to 104 (span 2.5), so the
  // one column left visible between the inner black lines (103) is at 102.5.
  bevelGradientBox(studio.canvas, 1, 0, 100.5f, 100, 105, 110, kRed, kBlue);
  EXPECT_EQ(canvas.pixel(100, 105), kWindowColour);
  EXPECT_EQ(canvas.pixel(101, 105), kBlack);
  EXPECT_EQ(canvas.pixel(102, 105), kBlack);
  EXPECT_EQ(canvas.pixel(103, 105), colourFromParts(153, 0, 102));
  EXPECT_EQ(canvas.pixel(104, 105), kBlack);
  EXPECT_EQ(canvas.pixel(105, 105), kBlack);
}

TEST_F(BevelBox, BevelBoxIsGradientUnderFrame) {
  bevelGradientBox(studio.canvas, 16, 1, 100, 100, 422, 438, kRed, kBlue);
  for (int y = 95; y <= 443; y += 7)
    for (int x = 95; x <= 427; ++x) {
      const ColourValue frame = frameAt(100, 100, 422, 438, 16, x, y);
      if (frame != kWindowColour) ASSERT_EQ(canvas.pixel(x, y), frame) << x << "," << y;
    }
  // Rows 116 and 422 of the gradient lie under the inner black lines.
  EXPECT_EQ(canvas.pixel(300, 117), colourFromParts(254, 0, 1));
  EXPECT_EQ(canvas.pixel(300, 421), colourFromParts(1, 0, 254));
}

TEST_F(BevelBox, WidthZeroOrLessDrawsNothingAndNoStartColourKeepsTheFrame) {
  for (std::int16_t frameWidth : {0, -3})
    bevelGradientBox(studio.canvas, frameWidth, 9, 100, 100, 150, 150, kRed, kBlue);
  EXPECT_TRUE(canvas.image() == fresh);
  EXPECT_TRUE(scratch.dialogs.shown().empty());

  bevelGradientBox(studio.canvas, 4, 0, 100, 100, 150, 150, kNoColour, kRed);
  EXPECT_EQ(canvas.pixel(100, 125), kBlack);
  EXPECT_EQ(canvas.pixel(101, 125), kWhite);
  EXPECT_EQ(canvas.pixel(125, 125), kWindowColour);
}

// Colours from hand-edited files may take any 32-bit value: the extremes are taken apart
// and blended without overflowing (the sanitizer build checks every step).
TEST_F(BevelBox, ExtremeColourValuesBlendAsTheirClampedParts) {
  constexpr ColourValue kLowest = std::numeric_limits<ColourValue>::min();
  constexpr ColourValue kHighest = std::numeric_limits<ColourValue>::max();
  int r, g, b;
  splitColour(kLowest, r, g, b);
  EXPECT_EQ(std::tuple(r, g, b), std::tuple(0, 0, -32768));
  splitColour(kHighest, r, g, b);
  EXPECT_EQ(std::tuple(r, g, b), std::tuple(255, 255, 32767));
  // The ends of the gradient, left and right (direction 0) or top and bottom (1).
  gradientBox(studio.canvas, 0, 10, 10, 300, 300, kLowest, kHighest);
  EXPECT_EQ(canvas.pixel(10, 100), kBlack);
  EXPECT_EQ(canvas.pixel(300, 100), kWhite);
  gradientBox(studio.canvas, 1, 10, 10, 300, 300, kHighest, kLowest);
  EXPECT_EQ(canvas.pixel(100, 10), kWhite);
  EXPECT_EQ(canvas.pixel(100, 300), kBlack);
  bevelGradientBox(studio.canvas, 2, 0, 400, 10, 432, 26, kLowest, kLowest);
  EXPECT_EQ(canvas.pixel(410, 15), kBlack);
  EXPECT_TRUE(scratch.dialogs.shown().empty());
}

TEST(BevelBoxParts, ColourPartsAndClamp) {
  int r, g, b;
  splitColour(colourFromParts(0x56, 0x34, 0x12), r, g, b);
  EXPECT_EQ(std::tuple(r, g, b), std::tuple(0x56, 0x34, 0x12));
  splitColour(kNoColour, r, g, b);
  EXPECT_EQ(std::tuple(r, g, b), std::tuple(-1, -1, -1));
  for (auto [in, out] : {std::pair{-1, 0}, {0, 0}, {128, 128}, {255, 255}, {256, 255}})
    EXPECT_EQ(clampComponent(in), out) << in;
}

}  // namespace
}  // namespace cc
