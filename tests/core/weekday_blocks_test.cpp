#include "calendar/weekday_blocks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "calendar/block_file.h"
#include "support/scratch_dir.h"

namespace cc {
namespace {

constexpr ColourValue kInk = 16777215;                       // white, as the calendar draws labels
constexpr ColourValue kGround = colourFromParts(0, 0, 128);  // dark blue behind them

QByteArray committed(int size) {
  QFile f(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA/YE%1.EXZ").arg(size));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WeekdayBlocks, CommittedFilesAreWhatTheGeneratorMakes) {
  for (int size = 1; size <= 4; ++size) {
    const QByteArray made = makeWeekdayBlockFile(size);
    ASSERT_FALSE(made.isEmpty()) << "font IPAPGothic missing";
    EXPECT_TRUE(committed(size) == made)
        << "data/DATA/YE" << size << ".EXZ is stale: run make_weekday_blocks data/DATA";
  }
  EXPECT_TRUE(makeWeekdayBlockFile(0).isEmpty());
  EXPECT_TRUE(makeWeekdayBlockFile(5).isEmpty());
}

// Each label, drawn from the common origin as the calendar draws it, lies inside its own
// column, centred within a pixel, between the year line and the first row of days.
TEST(WeekdayBlocks, EachLabelSitsOverItsOwnColumn) {
  const int gridX = 300, gridY = 400;
  for (int size = 1; size <= 4; ++size) {
    const QPoint o = weekdayHeaderOrigin(size);
    const int colW = 20 * size;
    for (int i = 1; i <= 7; ++i) {
      Canvas canvas;
      drawGlyph(canvas, committed(size), i, gridX + o.x(), gridY + o.y(), kInk);
      QRect ink;
      const QImage& image = canvas.image();
      for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
          if (row[x] == toQRgb(kInk)) ink |= QRect(x, y, 1, 1);
      }
      SCOPED_TRACE(testing::Message() << "size " << size << " block " << i);
      const int left = gridX + (i - 1) * colW;
      EXPECT_GT(ink.left(), left);
      EXPECT_LT(ink.right(), left + colW - 1);
      EXPECT_LE(std::abs((ink.left() + ink.right() + 1) - (2 * left + colW)), 1);
      EXPECT_GE(ink.top(), gridY - 24 * size);
      EXPECT_LT(ink.bottom(), gridY - 2 * size);
      EXPECT_GE(ink.height(), 6 * size);
    }
  }
}

// A sheet of the four headers over a row of day numbers, for looking at the glyphs:
// written to weekday_blocks.png in the temporary folder.
TEST(WeekdayBlocks, ReviewSheet) {
  test::Scratch s;
  Canvas& c = s.studio->canvas;
  int top = 10;
  for (int size = 1; size <= 4; ++size) {
    const QByteArray glyphs = committed(size);
    const int gridX = 20 + 5 * size, gridY = top + 45 * size;
    c.fillBox(gridX - 5 * size, top, gridX + 145 * size, gridY + 18 * size, kGround);
    const QPoint o = weekdayHeaderOrigin(size);
    for (int i = 1; i <= 7; ++i)
      drawGlyph(c, glyphs, i, gridX + o.x(), gridY + o.y(), i == 1 ? colourOfNumber(12) : kInk);
    c.font().size = 12 * size;
    c.font().colour = kInk;
    c.printText(QString::number(2020), gridX + 10 * size, gridY - 40 * size);
    for (int d = 1; d <= 7; ++d) {
      const int day = d == 7 ? 13 : d;
      c.printText(QString::number(day), gridX + (d - 1) * 20 * size + (day < 10 ? 4 * size : 0),
                  gridY);
    }
    top = gridY + 18 * size + 10;
  }
  EXPECT_TRUE(c.image().save(QDir::temp().filePath(QStringLiteral("weekday_blocks.png"))));
}

}  // namespace
}  // namespace cc
