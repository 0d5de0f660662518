#include "platform/calm_place.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <limits>

#include "calendar/calendar_draw.h"
#include "calendar/calm_calendar.h"
#include "calendar/month_data.h"
#include "draw/composition.h"
#include "files/calendar_look_record.h"
#include "files/fit_record.h"
#include "platform/bmp_file.h"
#include "platform/pictures.h"
#include "shell/start_up.h"
#include "support/placement_scene.h"
#include "tools/calendar_placement.h"

namespace cc {
namespace {

using test::calmCornersPicture;
using test::kCalmBottomRight;
using test::kCalmTopLeft;

QImage flat(QSize size, QRgb colour = qRgb(90, 120, 200)) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

TEST(CalmPlace, TheBoxLandsInsideTheCalmCornerNearestTheRecordedPlace) {
  const BusyMap map(calmCornersPicture());
  const QSize box(322, 338);
  struct Case {
    QPoint recorded;
    QRect calm;
  } cases[] = {{{100, 100}, kCalmTopLeft},
               {{0, 0}, kCalmTopLeft},
               {{700, 430}, kCalmBottomRight},
               {{1000, 760}, kCalmBottomRight}};
  for (const Case& c : cases) {
    const QPoint place = calmestPlace(map, box, c.recorded);
    EXPECT_TRUE(c.calm.contains(QRect(place, box))) << c.recorded.x() << "," << c.recorded.y();
    EXPECT_EQ(map.busyness(QRect(place, box)), 0);
    EXPECT_EQ(calmestPlace(map, box, c.recorded), place) << "the same place every time";
  }
  // Of the calm places, the one nearest the recorded place.
  EXPECT_EQ(calmestPlace(map, box, {40, 20}), QPoint(40, 20));
}

TEST(CalmPlace, EdgeCasesStayOnTheCanvas) {
  const BusyMap noise(calmCornersPicture());
  // Wider than either calm corner: the least busy place, still wholly on the canvas.
  const QSize wide(600, 300);
  const QPoint place = calmestPlace(noise, wide, {500, 300});
  EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(QRect(place, wide)));
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  for (int y = 0; y <= 768 - 300; y += 4)
    for (int x = 0; x <= 1024 - 600; x += 4)
      least = std::min(least, noise.busyness(QRect(x, y, 600, 300)));
  EXPECT_LE(noise.busyness(QRect(place, wide)), least);
  // As large as the canvas, or larger: the only place there is.
  EXPECT_EQ(calmestPlace(noise, {1024, 768}, {300, 200}), QPoint(0, 0));
  EXPECT_EQ(calmestPlace(noise, {1200, 900}, {300, 200}), QPoint(0, 0));

  // A flat picture, or one wholly transparent (measured over white), keeps the recorded place,
  // even one partly off the canvas.
  QImage clear = calmCornersPicture().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < clear.height(); ++y)
    for (int x = 0; x < clear.width(); ++x) clear.setPixel(x, y, clear.pixel(x, y) & 0x00FFFFFFu);
  for (const QImage& calm : {flat({1024, 768}), clear, QImage()}) {
    const BusyMap map(calm);
    EXPECT_TRUE(map.flat());
    EXPECT_EQ(calmestPlace(map, {322, 302}, {900, 700}), QPoint(900, 700));
  }
  // A gentle gradient is no edge; a hard one is.
  QImage gradient(1024, 768, QImage::Format_RGB32);
  for (int x = 0; x < 1024; ++x)
    for (int y = 0; y < 768; ++y) gradient.setPixel(x, y, qRgb(x / 4, x / 4, x / 4));
  EXPECT_TRUE(BusyMap(gradient).flat());
  QImage step = flat({1024, 768});
  QPainter(&step).fillRect(0, 0, 512, 768, Qt::black);
  EXPECT_FALSE(BusyMap(step).flat());
  const QPoint away = calmestPlace(BusyMap(step), {322, 302}, {400, 100});
  EXPECT_EQ(away, QPoint(513, 100)) << "just clear of the edge, on the recorded row";
}

// The box calmCalendarPlace fits is the one drawCalendar paints: every pixel it changes, and
// its outer corners painted.
TEST(CalendarBox, IsThePaintedBoxForEverySizeFrameAndWeekStart) {
  struct Case {
    std::int16_t size, frame, weekStart, month;
  } cases[] = {{1, 4, 0, 5}, {2, 16, 0, 6}, {3, 0, 1, 9}, {4, 96, 1, 2}, {2, 200, 0, 3}};
  for (const Case& c : cases) {
    CalendarSettings s;
    s.year = 2024;
    s.month = c.month;
    s.sizeStep = c.size;
    s.frameWidth = c.frame;
    CalendarLook look;
    look.weekStart = c.weekStart;
    const ColourValue back = colourFromParts(1, 2, 3);
    Canvas canvas(QSize(1400, 1000));
    canvas.fillBox(0, 0, 1399, 999, back);
    drawCalendar(canvas, s, 37, 41, {{}, {}, look});
    QRect painted;
    for (int y = 0; y < 1000; ++y)
      for (int x = 0; x < 1400; ++x)
        if (canvas.pixel(x, y) != back) painted |= QRect(x, y, 1, 1);
    const QRect box = calendarBox(s, look, 37, 41);
    EXPECT_TRUE(box.contains(painted)) << c.size << "/" << c.frame;
    if (c.frame > 0) EXPECT_EQ(box, painted) << c.size << "/" << c.frame;
  }
}

TEST(CalmCalendarPlace, PutsTheWholeFrameInsideACalmCorner) {
  const BusyMap map(calmCornersPicture());
  CalendarSettings s;
  s.year = 2024;
  for (std::int16_t month = 1; month <= 12; ++month) {
    s.month = month;
    s.calendarX = 650;
    s.calendarY = 420;
    const QPointF at = calmCalendarPlace(map, s, {});
    EXPECT_TRUE(kCalmBottomRight.contains(calendarBox(s, {}, float(at.x()), float(at.y()))))
        << month;
  }
}

// The picture the save cell makes: the background with the month of the record at its place.
QImage composed(test::PlacementScene& s, const CalendarSettings& rec) {
  Canvas canvas;
  const LoadedPicture back =
      canvasBackground(s.studio->pictures, s.host(rec.backgroundPath), readPhotoFit(*s.studio));
  drawCalendarComposition(canvas, back.image, rec,
                          prepareMonth(s.studio->dir, rec, CalendarLook{}).extras, {});
  return canvas.image();
}

// The button: placing starts and the calendar stands at the calmest place, recorded as a
// press there would; the key does the same during placing; the save cell saves it.
TEST(CalmPlacementButton, PlacesRecordsAndSavesTheCalmestPlace) {
  test::PlacementScene s(450, 300);
  writeBmp24(calmCornersPicture(), s.host(test::PlacementScene::kBackgroundName));
  ASSERT_TRUE(startUp(*s.studio));
  startCalmPlacing(*s.studio);
  EXPECT_TRUE(s.dialogs.shown().empty());
  EXPECT_EQ(s.studio->mode, Mode::Placing);
  const CalendarSettings placed = s.settings();
  const QRect box = calendarBox(placed, {}, placed.calendarX, placed.calendarY);
  EXPECT_TRUE(kCalmBottomRight.contains(box));
  const QImage expected = composed(s, placed);
  // Above the status line (from 688 down).
  for (int y = box.top(); y < std::min(box.bottom(), 688); y += 7)
    for (int x = box.left(); x <= box.right(); x += 5)
      ASSERT_EQ(toQRgb(s.studio->canvas.pixel(x, y)), expected.pixel(x, y)) << x << "," << y;

  // From a press in the noise, the key goes back to the same calm place.
  s.studio->mode = placingPress(*s.studio, QPointF(450, 300));
  EXPECT_EQ(s.settings().calendarX, 450);
  placeCalmly(*s.studio);
  EXPECT_EQ(s.settings().calendarX, placed.calendarX);
  EXPECT_EQ(s.settings().calendarY, placed.calendarY);
  EXPECT_EQ(s.studio->mode, Mode::Placing);

  s.studio->mode = placingPress(*s.studio, QPointF(5, 5));
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  const QStringList saved = QDir(s.host(QStringLiteral("BMP"))).entryList({"Z0*.BMP"});
  ASSERT_EQ(saved.size(), 1);
  const QImage picture(QDir(s.host(QStringLiteral("BMP"))).filePath(saved[0]));
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), expected);

  // Outside placing the key does nothing.
  const CalendarSettings before = s.settings();
  placeCalmly(*s.studio);
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  EXPECT_EQ(s.settings().calendarX, before.calendarX);
}

}  // namespace
}  // namespace cc
