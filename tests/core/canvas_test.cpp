#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cc {
namespace {

constexpr ColourValue kRed = 255, kBlue = 16711680, kGreen = 65280;

TEST(Canvas, StartsInTheWindowColour) {
  Canvas c;
  EXPECT_EQ(c.image().size(), QSize(1024, 768));
  EXPECT_EQ(c.pixel(0, 0), kWindowColour);
  EXPECT_EQ(c.pixel(1023, 767), kWindowColour);
  EXPECT_EQ(c.pixel(1024, 0), -1);
  EXPECT_EQ(c.pixel(0, -1), -1);
}

TEST(Canvas, LinePaintsItsFirstPointButNotItsLast) {
  Canvas c;
  c.line(10, 10, 20, 10, kRed);
  EXPECT_EQ(c.pixel(9, 10), kWindowColour);
  EXPECT_EQ(c.pixel(10, 10), kRed);
  EXPECT_EQ(c.pixel(19, 10), kRed);
  EXPECT_EQ(c.pixel(20, 10), kWindowColour);

  c.line(50, 60, 40, 50, kBlue);  // diagonal, drawn backwards
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c.pixel(50 - i, 60 - i), kBlue) << i;
  EXPECT_EQ(c.pixel(40, 50), kWindowColour);
}

TEST(Canvas, BoxOutlineIncludesBothCorners) {
  Canvas c;
  c.box(30, 20, 10, 40, kRed);  // corners given in any order
  for (auto [x, y] : {std::pair{10, 20}, {30, 20}, {10, 40}, {30, 40}, {20, 20}, {10, 30}})
    EXPECT_EQ(c.pixel(x, y), kRed) << x << "," << y;
  EXPECT_EQ(c.pixel(20, 30), kWindowColour);
  EXPECT_EQ(c.pixel(31, 20), kWindowColour);

  c.box(100, 5, 100, 9, kGreen);  // equal x: a line with both ends
  EXPECT_EQ(c.pixel(100, 5), kGreen);
  EXPECT_EQ(c.pixel(100, 9), kGreen);
  EXPECT_EQ(c.pixel(100, 10), kWindowColour);
}

TEST(Canvas, FilledBoxBothFormsIncludeTheFarCorner) {
  Canvas c;
  c.fillBox(20, 20, 10, 10, kRed);
  EXPECT_EQ(c.pixel(10, 10), kRed);
  EXPECT_EQ(c.pixel(20, 20), kRed);
  EXPECT_EQ(c.pixel(21, 20), kWindowColour);
  EXPECT_EQ(c.pixel(9, 15), kWindowColour);

  c.fillBoxSize(100, 100, 4, 2, kBlue);
  EXPECT_EQ(c.pixel(104, 102), kBlue);
  EXPECT_EQ(c.pixel(105, 102), kWindowColour);
  EXPECT_EQ(c.pixel(104, 103), kWindowColour);
}

TEST(Canvas, FractionsRoundHalfUpAndOutsideIsClipped) {
  EXPECT_EQ(pixelOf(10.5), 11);
  EXPECT_EQ(pixelOf(10.49), 10);
  EXPECT_EQ(pixelOf(-0.5), 0);
  EXPECT_EQ(pixelOf(-0.51), -1);

  Canvas c;
  c.fillBox(-50, -50, 2.5, 1.4, kRed);  // right edge 3, bottom edge 1
  EXPECT_EQ(c.pixel(3, 1), kRed);
  EXPECT_EQ(c.pixel(4, 1), kWindowColour);
  EXPECT_EQ(c.pixel(3, 2), kWindowColour);
  c.fillBox(1000, 700, 5000, 5000, kBlue);
  EXPECT_EQ(c.pixel(1023, 767), kBlue);
  c.line(-100, 384, 2000, 384, kGreen);
  EXPECT_EQ(c.pixel(0, 384), kGreen);
  EXPECT_EQ(c.pixel(1023, 384), kGreen);
  c.box(-10, -10, 2000, 2000, kRed);  // entirely outside: nothing painted, no fault
  EXPECT_EQ(c.pixel(500, 0), kWindowColour);
}

TEST(Canvas, PaintPictureStretchesAndMirrors) {
  QImage pic(2, 1, QImage::Format_RGB32);
  pic.setPixel(0, 0, toQRgb(kRed));
  pic.setPixel(1, 0, toQRgb(kBlue));

  Canvas c;
  c.paintPicture(pic, 10, 10, 2, 1);
  EXPECT_EQ(c.pixel(10, 10), kRed);
  EXPECT_EQ(c.pixel(11, 10), kBlue);

  c.paintPicture(pic, 30, 20, -2, 1);  // runs leftwards from x = 30, mirrored
  EXPECT_EQ(c.pixel(28, 20), kWindowColour);
  EXPECT_EQ(c.pixel(29, 20), kBlue);
  EXPECT_EQ(c.pixel(30, 20), kRed);
  EXPECT_EQ(c.pixel(31, 20), kWindowColour);

  QImage tall(1, 2, QImage::Format_RGB32);
  tall.setPixel(0, 0, toQRgb(kRed));
  tall.setPixel(0, 1, toQRgb(kBlue));
  c.paintPicture(tall, 50, 50, 1, -2);  // upwards from y = 50, flipped
  EXPECT_EQ(c.pixel(50, 49), kBlue);
  EXPECT_EQ(c.pixel(50, 50), kRed);
  EXPECT_EQ(c.pixel(50, 51), kWindowColour);

  QImage solid(4, 4, QImage::Format_RGB32);
  solid.fill(toQRgb(kGreen));
  c.paintPicture(solid, 1000, 760, 100, 100);  // stretched and cut at the edge
  EXPECT_EQ(c.pixel(1023, 767), kGreen);
  EXPECT_EQ(c.pixel(999, 767), kWindowColour);
}

// A paste at a large magnification, or a frame around it, reaches far beyond the canvas:
// only the visible part may cost anything.
TEST(Canvas, FarOffShapesAndPicturesCostOnlyWhatIsVisible) {
  Canvas c;
  c.line(-1e9, 5, 1e9, 5, kRed);
  c.line(7, 1e12, 7, -1e12, kBlue);
  c.line(20, 30, 20, 30, kBlue);  // a line to its own start paints nothing
  EXPECT_EQ(c.pixel(0, 5), kRed);
  EXPECT_EQ(c.pixel(1023, 5), kRed);
  EXPECT_EQ(c.pixel(7, 767), kBlue);
  EXPECT_EQ(c.pixel(20, 30), kWindowColour);
  c.box(-3e38, -3e38, 3e38, std::nan(""), kGreen);
  EXPECT_EQ(pixelOf(std::nan("")), -(1 << 30));

  // 200 x 2, red on the left half, blue on the right, blown up a thousand times: the canvas
  // sees red, and blue when it is mirrored over the same rectangle.
  QImage pic(200, 2, QImage::Format_RGB32);
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 2; ++y) pic.setPixel(x, y, toQRgb(x < 100 ? kRed : kBlue));
  c.paintPicture(pic, -1000, -1000, 200000, 2000);
  EXPECT_EQ(c.pixel(0, 0), kRed);
  EXPECT_EQ(c.pixel(1023, 767), kRed);
  c.paintPicture(pic, -1000 + 200000 - 1, -1000, -200000, 2000);
  EXPECT_EQ(c.pixel(0, 0), kBlue);
  EXPECT_EQ(c.pixel(1023, 767), kBlue);
}

TEST(Canvas, SetPictureReplacesEverything) {
  Canvas c;
  c.fillBox(0, 0, 1023, 767, kRed);
  QImage pic(10, 5, QImage::Format_RGB32);
  pic.fill(toQRgb(kBlue));
  c.setPicture(pic);
  EXPECT_EQ(c.pixel(9, 4), kBlue);
  EXPECT_EQ(c.pixel(10, 4), kWindowColour);
  EXPECT_EQ(c.pixel(500, 500), kWindowColour);
}

TEST(Canvas, TextPaintsOnlyGlyphsInTheGivenColour) {
  Canvas c;
  c.fillBox(0, 0, 300, 100, kGreen);
  c.font().size = 24;
  c.font().colour = kRed;
  c.printText(QStringLiteral("年月日"), 10, 10);
  int red = 0, green = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x) {
      const ColourValue p = c.pixel(x, y);
      red += p == kRed;
      green += p == kGreen;
      if (p != kGreen) {
        EXPECT_GE(x, 10);  // nothing left of or above the given top-left point
        EXPECT_GE(y, 10);
      }
    }
  EXPECT_GT(red, 100) << "Japanese glyphs drawn in the text colour";
  EXPECT_GT(green, 25000) << "background shows through";
  EXPECT_EQ(c.textSize(QStringLiteral("年")).height(), c.textSize(QStringLiteral("A")).height());
  EXPECT_GT(c.textSize(QStringLiteral("年月日")).width(), 60);
}

TEST(Canvas, DirtyRegionCoversWhatWasDrawn) {
  Canvas c;
  c.takeDirty();
  EXPECT_TRUE(c.takeDirty().isEmpty());
  c.fillBox(10, 20, 30, 40, kRed);
  EXPECT_EQ(c.takeDirty(), QRect(QPoint(10, 20), QPoint(30, 40)));
}

}  // namespace
}  // namespace cc
