// The calendar's marks: an event's day underlined in the mark colour with its title where
// the cell is large, and the ISO week numbers in a column left of the weeks.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "calendar/calendar_draw.h"
#include "calendar/events.h"
#include "calendar/month_data.h"
#include "files/calendar_look_record.h"
#include "support/scratch_dir.h"
#include "tools/month_view.h"

namespace cc {
namespace {

constexpr ColourValue kGround = colourFromParts(0, 64, 0);
constexpr ColourValue kLightRed = 255, kYellow = 65535;
const QSize kLarge(3840, 2160);

CalendarSettings plainMonth(int year, int month) {
  CalendarSettings s;
  s.year = static_cast<std::int16_t>(year);
  s.month = static_cast<std::int16_t>(month);
  s.startColour = s.endColour = kGround;
  return s;
}

CalendarLook marked(std::int16_t events, std::int16_t weekNumbers, std::int16_t weekStart = 0) {
  CalendarLook look;
  look.weekStart = weekStart;
  look.marks.events = events;
  look.marks.weekNumbers = weekNumbers;
  return look;
}

// Where the month at canvas point (50, 40) with frame 16 lands on a picture.
struct Layout {
  OutputScale scale;
  float week = 0;  // the week-number column
  int size = 2;    // the size step
  double k() const { return scale.s; }
  double u() const { return size * k(); }
  double gridX() const { return scale.x(50) + 5 * u() + scale.width(16) + week; }
  double gridY() const { return scale.y(40) + 45 * u() + scale.width(16); }
  // The cell of grid column c, row r, reaching `below` pixels into the row under it.
  QRect cell(int c, int r, double below = 0) const {
    const double x = gridX() + (c - 1) * 20 * u(), y = gridY() + (r - 1) * 18 * u();
    return QRect(QPoint(int(x), int(y)), QPoint(int(x + 20 * u()) - 1, int(y + 18 * u() + below)));
  }
};

struct Picture {
  QImage image;
  Layout layout;
};

struct CalendarMarks : ::testing::Test {
  CalendarMarks() { s.copyShippedData(); }
  test::Scratch s;

  void events(const QByteArray& lines) { s.write("DATA\\EVENTS.TXT", "予定\r\n" + lines); }

  // The month at the canvas's size or, with an output size, as a large picture is drawn.
  Picture draw(const CalendarSettings& month, const CalendarLook& look, QSize output = {}) {
    const OutputScale scale = output.isValid() ? OutputScale::forOutput(output) : OutputScale{};
    Canvas canvas(output.isValid() ? output : QSize(1024, 768));
    canvas.fillBox(0, 0, canvas.width() - 1, canvas.height() - 1, kWindowColour);
    const PreparedMonth prepared = prepareMonth(s.studio->dir, month, look);
    drawCalendar(canvas, month, 50, 40, prepared.extras, scale);
    return {canvas.image().copy(),
            {scale, weekNumberColumn(look, month.sizeStep, static_cast<float>(scale.s)),
             month.sizeStep}};
  }
};

// Where two pictures differ: the pixels with a colour part more than 32 apart. Large text
// is drawn as paths, whose edges Qt may shade a few levels apart from one drawing to the
// next in a process; a mark or a moved number differs far more.
QRect changed(const QImage& a, const QImage& b) {
  QRect r;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 32 || std::abs(qGreen(p) - qGreen(q)) > 32 ||
          std::abs(qBlue(p) - qBlue(q)) > 32)
        r |= QRect(x, y, 1, 1);
    }
  }
  return r;
}

bool alike(const QImage& a, const QImage& b) {
  return a.size() == b.size() && changed(a, b).isEmpty();
}

std::string text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .toStdString();
}

int count(const QImage& image, const QRect& r, ColourValue colour) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) == toQRgb(colour);
  return n;
}

int notGround(const QImage& image, const QRect& r) {
  return r.width() * r.height() - count(image, r, kGround);
}

// Without the record, with it at its defaults or broken, and with an events file beside it,
// the canvas's month and a large picture are what they always were.
TEST_F(CalendarMarks, DefaultsDrawTodaysBytes) {
  const CalendarSettings month = plainMonth(2027, 5);
  const QImage canvas = draw(month, readCalendarLook(*s.studio)).image;
  const QImage large = draw(month, readCalendarLook(*s.studio), kLarge).image;
  events("*1990/5/12,花子\r\n2027/5/3,旅行\r\n");
  for (const char* record : {"", " 0  0  16776960 \r\n", " 2  7  -5 \r\n", "x\r\n"}) {
    SCOPED_TRACE(record);
    if (*record) s.write("TMP\\EVENTS_VAL.TXT", record);
    EXPECT_TRUE(draw(month, readCalendarLook(*s.studio)).image == canvas);
    EXPECT_TRUE(draw(month, readCalendarLook(*s.studio), kLarge).image == large);
  }
  s.write("TMP\\EVENTS_VAL.TXT", " 1  1  255 \r\n");
  const CalendarLook on = readCalendarLook(*s.studio);
  EXPECT_EQ(on.marks.events, 1);
  EXPECT_EQ(on.marks.weekNumbers, 1);
  EXPECT_EQ(on.marks.eventColour, 255);
}

// A birthday underlines its number in the mark colour and touches no other cell; at
// 3840x2160 its title and age stand under the number, in its own column.
TEST_F(CalendarMarks, ABirthdayMarksItsCellOnly) {
  events("*1990/5/12,花子\r\n");
  const CalendarSettings month = plainMonth(2027, 5);  // 12 May: column 4, row 3
  for (QSize output : {QSize(), kLarge}) {
    SCOPED_TRACE(output.width());
    const Picture off = draw(month, marked(0, 0), output);
    const Picture on = draw(month, marked(1, 0), output);
    const QRect diff = changed(off.image, on.image);
    const Layout& at = on.layout;
    ASSERT_FALSE(diff.isEmpty());
    EXPECT_TRUE(at.cell(4, 3, 3 * at.k()).contains(diff))
        << text(diff) << " outside " << text(at.cell(4, 3, 3 * at.k()));
    EXPECT_GT(count(on.image, diff, kEventCyan), 10 * at.k() * at.k());
    // The numbers around it stay as they were; a title may reach into the blank top of the
    // row below, never to its number.
    const QRect below = at.cell(4, 4).adjusted(0, int(3 * at.k()) + 1, 0, 0);
    for (QRect r : {at.cell(3, 3), at.cell(5, 3), at.cell(4, 2), below})
      EXPECT_TRUE(alike(on.image.copy(r), off.image.copy(r))) << text(r);
  }
  // The title band under the underline holds text at the large size only.
  const Picture large = draw(month, marked(1, 0), kLarge);
  const QRect cell = large.layout.cell(4, 3);
  const QRect band(cell.left(), cell.top() + int(16 * 2 * large.layout.k()), cell.width(),
                   int(4 * large.layout.k()));
  EXPECT_GT(notGround(large.image, band), 40);
  EXPECT_EQ(dayEventTitle(eventsOfMonth(s.studio->dir, 2027, 5).of(12)), "花子 (37)");
}

// Several events: one mark and the first title with "+n"; the title is cut to its cell.
TEST_F(CalendarMarks, SeveralEventsAndLongTitlesStayInTheirCell) {
  const CalendarSettings month = plainMonth(2027, 5);
  const QImage off = draw(month, marked(0, 0), kLarge).image;
  events("*1990/5/12,花子\r\n");
  const QImage one = draw(month, marked(1, 0), kLarge).image;
  events("*1990/5/12,花子\r\n2027/5/12,歯医者\r\n");
  const Picture two = draw(month, marked(1, 0), kLarge);
  EXPECT_FALSE(changed(one, two.image).isEmpty()) << "+1 after the title";
  EXPECT_TRUE(two.layout.cell(4, 3, 3 * two.layout.k()).contains(changed(off, two.image)));
  events("2027/5/12," + QByteArray(500, 'W') + "\r\n");
  const Picture wide = draw(month, marked(1, 0), kLarge);
  EXPECT_TRUE(wide.layout.cell(4, 3, 3 * wide.layout.k()).contains(changed(off, wide.image)));

  // 特 holds the title on the canvas itself, and 中 does not.
  events("*1990/5/12,花子\r\n");
  for (std::int16_t size : {std::int16_t(4), std::int16_t(2)}) {
    CalendarSettings big = month;
    big.sizeStep = size;
    const Picture plain = draw(big, marked(0, 0));
    const Picture title = draw(big, marked(1, 0));
    const QRect cell = title.layout.cell(4, 3);
    const QRect band(cell.left(), cell.top() + int(16 * title.layout.u()), cell.width(),
                     int(2 * title.layout.u()));
    EXPECT_EQ(changed(plain.image, title.image).intersects(band.adjusted(0, 2, 0, 0)), size == 4)
        << size;
  }
}

// An event on a holiday: the number keeps the holiday's red and gets the mark.
TEST_F(CalendarMarks, AHolidayKeepsItsColourAndGetsTheMark) {
  CalendarSettings month = plainMonth(2027, 5);
  month.holidayFlags = {4, 0, 0, 0, 0, 0, 0, 0};  // set 4: 3 May 憲法記念日
  const Picture off = draw(month, marked(0, 0));
  events("2027/5/3,旅行\r\n");
  const Picture on = draw(month, marked(1, 0));
  const QRect day3 = on.layout.cell(2, 2);  // Monday of the second row
  EXPECT_EQ(count(on.image, day3, kLightRed), count(off.image, day3, kLightRed));
  EXPECT_GT(count(on.image, day3, kLightRed), 20);
  EXPECT_GT(count(on.image, day3, kEventCyan), 5);
}

// Events files that would trip a careless reader: the month is still drawn, the days that
// can be marked are.
TEST_F(CalendarMarks, BadEventsFilesStillDrawTheMonth) {
  const struct Case {
    const char* what;
    QByteArray lines;
    int month, day;  // the day marked, or 0
  } cases[] = {
      {"cut short", "*1990/5/12,花子\r\n2027/", 5, 12},
      {"10,000 events on one day",
       []() {
         QByteArray b;
         for (int i = 0; i < 10000; ++i) b += "2027/5/12,会議" + QByteArray::number(i) + "\r\n";
         return b;
       }(),
       5, 12},
      {"a 29 February birthday in a common year", "*2000/2/29,閏\r\n", 2, 28},
      {"a title with a line break", "2027/5/12,一行目\r二行目\r\n", 5, 12},
      {"a birth year after the year shown", "*2030/5/12,未来\r\n", 5, 12},
      {"nothing but junk", QByteArray("\0\xff\xfe,,,/", 8) + "\r\n", 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events(c.lines);
    const CalendarSettings month = plainMonth(2027, c.month);
    for (QSize output : {QSize(), kLarge}) {
      const Picture off = draw(month, marked(0, 1), output);
      const Picture on = draw(month, marked(1, 1), output);
      if (c.day == 0) {
        EXPECT_TRUE(alike(on.image, off.image));
        continue;
      }
      const int first = dayOfWeek(2027, static_cast<std::int16_t>(c.month), 1) + c.day - 1;
      const QRect cell = on.layout.cell(first % 7 + 1, first / 7 + 1, 3 * on.layout.k());
      EXPECT_TRUE(cell.contains(changed(off.image, on.image)))
          << text(changed(off.image, on.image)) << " outside " << text(cell);
      EXPECT_GT(count(on.image, cell, kEventCyan), 5);
    }
  }
  events("*2030/5/12,未来\r\n");
  EXPECT_EQ(dayEventTitle(eventsOfMonth(s.studio->dir, 2027, 5).of(12)), "未来") << "no age";
}

// The week numbers: the box grows by their column, the days move right by it unchanged,
// and every row of the month has its number in the year colour left of its first day.
TEST_F(CalendarMarks, WeekNumbersStandInAColumnLeftOfTheWeeks) {
  const CalendarSettings month = plainMonth(2026, 12);
  for (std::int16_t weekStart : {std::int16_t(1), std::int16_t(0)}) {
    for (QSize output : {QSize(), kLarge}) {
      SCOPED_TRACE(testing::Message() << "start " << weekStart << " at " << output.width());
      const Picture off = draw(month, marked(0, 0, weekStart), output);
      const Picture on = draw(month, marked(0, 1, weekStart), output);
      const int shift = static_cast<int>(on.layout.week);
      ASSERT_EQ(shift, std::lround(24 * on.layout.k()));
      // The grid of five rows, its header and the label line, moved right by the column.
      const double k = off.layout.k();
      const QRect grid(int(off.layout.gridX()), int(off.layout.gridY() - 90 * k), int(280 * k),
                       int(270 * k));
      EXPECT_TRUE(alike(on.image.copy(grid.translated(shift, 0)), off.image.copy(grid)))
          << text(changed(on.image.copy(grid.translated(shift, 0)), off.image.copy(grid)));
      const DayGrid days = weekGrid(dayOfWeek(2026, 12, 1), 31, weekStart);
      for (int r = 1; r <= 6; ++r) {
        const QRect cell = on.layout.cell(1, r);
        const QRect column(int(on.layout.gridX() - shift), cell.top(), shift, cell.height());
        if (r <= days[0][0])
          EXPECT_GT(count(on.image, column, kYellow), 10) << "row " << r;
        else
          EXPECT_EQ(count(on.image, column, kYellow), 0) << "row " << r;
      }
    }
  }
}

}  // namespace
}  // namespace cc
