// The calendar composition drawn at output sizes other than the canvas's: placement by
// (X * sx, Y * sy), every length times s = min(sx, sy), drawn at the output's resolution.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <cmath>

#include "calendar/block_file.h"
#include "calendar/calendar_draw.h"
#include "calendar/month_data.h"
#include "draw/composition.h"
#include "support/scratch_dir.h"
#include "tools/month_view.h"

namespace cc {
namespace {

constexpr ColourValue kGrey = colourFromParts(120, 120, 120), kBlack = 0;

// The month with every style that draws something of its own: English weekday labels, a
// gradient in the frame, holidays.
CalendarSettings look(std::int16_t size, std::int16_t frame, float x, float y) {
  CalendarSettings s;
  s.year = 2027;
  s.month = 5;
  s.sizeStep = size;
  s.frameWidth = frame;
  s.calendarX = x;
  s.calendarY = y;
  s.weekdayStyle = 2;
  s.fillDirection = 1;
  s.startColour = colourFromParts(200, 40, 30);
  s.endColour = colourFromParts(20, 30, 120);
  s.holidayFlags = {4, 1, 0, 0, 0, 0, 0, 1};
  return s;
}

QImage greyPicture() {
  QImage picture(640, 480, QImage::Format_RGB32);
  picture.fill(toQRgb(kGrey));
  return picture;
}

struct OutputSize : ::testing::Test {
  OutputSize() { scratch.copyShippedData(); }

  // The composition at an output size, on a canvas of that size.
  Canvas draw(const CalendarSettings& s, QSize output) {
    Canvas canvas(output);
    drawCalendarComposition(canvas, backgroundForOutput(greyPicture(), output), s,
                            prepareMonth(scratch.studio->dir, s, CalendarLook{}).extras,
                            OutputScale::forOutput(output));
    return canvas;
  }

  test::Scratch scratch;
};

// Black pixels along a row (or a column): the outlines of the frame.
std::vector<int> blackAlongRow(const Canvas& c, int y) {
  std::vector<int> xs;
  for (int x = 0; x < c.width(); ++x)
    if (c.pixel(x, y) == kBlack) xs.push_back(x);
  return xs;
}
std::vector<int> blackAlongColumn(const Canvas& c, int x) {
  std::vector<int> ys;
  for (int y = 0; y < c.height(); ++y)
    if (c.pixel(x, y) == kBlack) ys.push_back(y);
  return ys;
}

TEST_F(OutputSize, TheCanvasSizeIsTheWindowsPictureByteForByte) {
  EXPECT_TRUE(OutputScale::forOutput(QSize(1024, 768)).identity());
  for (std::int16_t size = 1; size <= 4; ++size) {
    const CalendarSettings s = look(size, 12, 37, 51);
    // What the placement paints and draws on the window's canvas.
    Canvas& window = scratch.studio->canvas;
    window.paintPicture(greyPicture(), 0, 0, Canvas::kWidth, Canvas::kHeight);
    showMonth(*scratch.studio, s, s.calendarX, s.calendarY);
    EXPECT_TRUE(draw(s, QSize(1024, 768)).image() == window.image()) << "size " << size;
  }
}

TEST_F(OutputSize, AtTwiceTheCanvasEveryOutlineStandsAtTwiceItsPlace) {
  for (std::int16_t size = 1; size <= 4; ++size) {
    for (std::int16_t frame : {1, 6, 16}) {
      SCOPED_TRACE(testing::Message() << "size " << size << " frame " << frame);
      const CalendarSettings s = look(size, frame, 41, 23);
      const Canvas one = draw(s, QSize(1024, 768)), two = draw(s, QSize(2048, 1536));
      // Through the middle of the box: outer outline, inner outline, on both sides.
      const std::vector<int> across = blackAlongRow(one, 23 + 60 * size);
      const std::vector<int> down = blackAlongColumn(one, 41 + 70 * size);
      ASSERT_EQ(across.size(), 4u);
      ASSERT_EQ(down.size(), 4u);
      std::vector<int> doubledAcross, doubledDown;
      for (int x : across) doubledAcross.push_back(2 * x);
      for (int y : down) doubledDown.push_back(2 * y);
      EXPECT_EQ(blackAlongRow(two, 2 * (23 + 60 * size)), doubledAcross);
      EXPECT_EQ(blackAlongColumn(two, 2 * (41 + 70 * size)), doubledDown);
      // The frame between the outlines is twice as wide, light on the left and top.
      EXPECT_EQ(two.pixel(doubledAcross[0] + 1, 2 * (23 + 60 * size)), colourOfNumber(15));
      EXPECT_EQ(two.pixel(doubledAcross[1] - 1, 2 * (23 + 60 * size)), colourOfNumber(15));
      // Every day's cell, at twice its place and size, holds its number.
      const int gridX = 2 * (41 + 5 * size + frame), gridY = 2 * (23 + 45 * size + frame);
      for (int d = 1; d <= 31; ++d) {
        const int at = d + 5;  // 1 May 2027 is a Saturday
        const QRect cell(gridX + (at % 7) * 40 * size, gridY + (at / 7) * 36 * size, 40 * size,
                         36 * size);
        int ink = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
          for (int x = cell.left(); x <= cell.right(); ++x) {
            const ColourValue c = two.pixel(x, y);
            ink += c == colourOfNumber(15) || c == colourOfNumber(12);
          }
        EXPECT_GT(ink, 10) << "day " << d;
      }
    }
  }
}

TEST_F(OutputSize, AtFullHdTheCalendarStandsAtTheScaledPlaceAndWidth) {
  const CalendarSettings s = look(2, 16, 300, 200);
  const Canvas one = draw(s, QSize(1024, 768)), hd = draw(s, QSize(1920, 1080));
  const std::vector<int> oneAcross = blackAlongRow(one, 300);
  ASSERT_EQ(oneAcross.size(), 4u);
  const int width1 = oneAcross[3] - oneAcross[0] + 1;
  // Top-left at (300 * 1.875, 200 * 1.40625) = (562.5, 281.25): pixel (563, 281).
  EXPECT_EQ(hd.pixel(563, 281), kBlack);
  EXPECT_NE(hd.pixel(562, 281), kBlack);
  EXPECT_NE(hd.pixel(563, 280), kBlack);
  const std::vector<int> across = blackAlongRow(hd, 281 + 100);
  ASSERT_EQ(across.size(), 4u);
  EXPECT_NEAR(across[3] - across[0] + 1, width1 * 1.40625, 1.0);
}

TEST_F(OutputSize, GradientHasOneColourStepPerOutputRowAt4k) {
  CalendarSettings s = look(1, 4, 100, 100);
  s.startColour = colourFromParts(0, 10, 255);
  s.endColour = colourFromParts(255, 10, 0);
  s.weekdayStyle = 3;
  const Canvas k4 = draw(s, QSize(3840, 2160));
  const double scale = 2.8125;
  // A column left of the days, inside the frame: the gradient only.
  // The box's left edge at 100 * 3.75 = 375, its frame 11 wide; the days begin at 400.
  const int x = 375 + 11 + 2;
  const int top = static_cast<int>(std::lround(100 * scale)) + 11 + 2;
  std::vector<QRgb> column;
  for (int y = top; k4.pixel(x, y) != kBlack && y < 2160; ++y)
    column.push_back(toQRgb(k4.pixel(x, y)));
  ASSERT_GT(column.size(), 300u);
  // Neighbouring rows differ by at most one level in each component (a picture drawn at
  // the canvas's size and enlarged jumps by about three), and no colour lasts longer than
  // the rows per level.
  const int rowsPerLevel = static_cast<int>(std::ceil(column.size() / 255.0));
  int run = 1, longest = 1;
  for (std::size_t i = 1; i < column.size(); ++i) {
    EXPECT_LE(std::abs(qRed(column[i]) - qRed(column[i - 1])), 1) << i;
    EXPECT_LE(std::abs(qBlue(column[i]) - qBlue(column[i - 1])), 1) << i;
    run = column[i] == column[i - 1] ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  EXPECT_LE(longest, rowsPerLevel);
}

TEST_F(OutputSize, TextAndWeekdayLabelsAreSmoothAtThreeTimes) {
  CalendarSettings s = look(1, 4, 0, 0);
  s.startColour = s.endColour = colourFromParts(0, 64, 0);
  const Canvas three = draw(s, QSize(3072, 2304));
  const auto levels = [&](const QRect& r) {
    QSet<ColourValue> seen;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) seen.insert(three.pixel(x, y));
    return seen.size();
  };
  const int gridX = 3 * (5 + 4), gridY = 3 * (45 + 4);
  // Day 31 (Monday, row 6) and the header's labels: edges in many shades between ink and
  // ground, not two colours in blocks.
  EXPECT_GT(levels(QRect(gridX + 60, gridY + 5 * 54, 60, 54)), 8);
  for (int i = 0; i < 7; ++i)
    EXPECT_GT(levels(QRect(gridX + i * 60, gridY - 54, 60, 54)), 8) << "label " << i;
}

TEST_F(OutputSize, WithoutTheFontAGlyphIsItsFilesPixelsGrownWithoutGapsOrOverlaps) {
  const QByteArray file = scratch.read(QStringLiteral("DATA\\YE2.EXZ"));
  ASSERT_FALSE(file.isEmpty());
  const auto inkOf = [&](float k) {
    Canvas canvas(QSize(800, 300));
    canvas.fillBox(0, 0, 799, 299, kBlack);
    drawGlyphScaled(canvas, file, 3, 10, 10, k, colourOfNumber(15));
    int ink = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 800; ++x) ink += canvas.pixel(x, y) == colourOfNumber(15);
    return ink;
  };
  const int one = inkOf(1.0f);
  ASSERT_GT(one, 20);
  EXPECT_EQ(inkOf(3.0f), 9 * one);
  EXPECT_NEAR(inkOf(2.5f), 6.25 * one, 0.1 * one);
}

TEST_F(OutputSize, BackgroundIsAreaAveragedFromTheFullPicture) {
  // A picture of one-pixel stripes averages to about their mean when shrunk (a target pixel
  // covers 2.08 stripes); a sampled shrink gives 0 or 200.
  QImage stripes(4000, 3000, QImage::Format_RGB32);
  for (int y = 0; y < stripes.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(stripes.scanLine(y));
    for (int x = 0; x < stripes.width(); ++x)
      row[x] = (x % 2) ? qRgb(200, 200, 200) : qRgb(0, 0, 0);
  }
  const QImage hd = backgroundForOutput(stripes, QSize(1920, 1080));
  ASSERT_EQ(hd.size(), QSize(1920, 1080));
  for (QPoint p : {QPoint(0, 0), QPoint(960, 540), QPoint(1919, 1079)})
    EXPECT_NEAR(qRed(hd.pixel(p)), 100, 5);
  // Enlarged, it is smooth rather than blocks.
  QImage small(4, 3, QImage::Format_RGB32);
  small.fill(Qt::black);
  small.setPixel(1, 1, qRgb(255, 255, 255));
  const QImage big = backgroundForOutput(small, QSize(400, 300));
  QSet<int> shades;
  for (int x = 0; x < 400; ++x) shades.insert(qRed(big.pixel(x, 150)));
  EXPECT_GT(shades.size(), 20);
}

TEST_F(OutputSize, ATransparentBackgroundLiesOnWhiteAtEverySize) {
  // Left half red, right half fully transparent, as a PNG with alpha is read.
  QImage picture(64, 48, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 32; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
  for (const QSize output : {QSize(1024, 768), QSize(32, 24), QSize(1920, 1080)}) {
    const QImage out = backgroundForOutput(picture, output);
    ASSERT_EQ(out.size(), output);
    EXPECT_EQ(out.pixel(output.width() / 4, output.height() / 2), qRgb(255, 0, 0))
        << output.width();
    EXPECT_EQ(out.pixel(output.width() * 3 / 4, output.height() / 2), qRgb(255, 255, 255))
        << output.width();
  }
}

}  // namespace
}  // namespace cc
