#include "calendar/calendar_draw.h"

#include <gtest/gtest.h>

#include <QFile>
#include <array>
#include <set>

#include "calendar/block_file.h"
#include "calendar/month_data.h"
#include "calendar/weekday_blocks.h"
#include "support/scratch_dir.h"
#include "tools/month_view.h"

namespace cc {
namespace {

constexpr ColourValue kWhite = 16777215, kLightRed = 255, kGround = colourFromParts(0, 64, 0);

// A one-colour box keeps the text colours apart from the gradient.
CalendarSettings plainLook(int year, int month) {
  CalendarSettings look;
  look.year = static_cast<std::int16_t>(year);
  look.month = static_cast<std::int16_t>(month);
  look.startColour = look.endColour = kGround;
  return look;
}

int count(const Canvas& c, const QRect& r, ColourValue colour) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += c.pixel(x, y) == colour;
  return n;
}

// The cell of day grid column c (1..7), row r (1..6) for size s, frame width frameWidth, at (x, y).
QRect cell(float x, float y, int s, int frameWidth, int c, int r) {
  const int gridX = static_cast<int>(x + 5 * s + frameWidth),
            gridY = static_cast<int>(y + 45 * s + frameWidth);
  return QRect(gridX + (c - 1) * 20 * s, gridY + (r - 1) * 18 * s, 20 * s, 18 * s);
}

struct CalendarDraw : ::testing::Test {
  CalendarDraw() { s.copyShippedData(); }
  test::Scratch s;
  Canvas& canvas() { return s.studio->canvas; }

  // Draws the month with additional set n and no weekday flags; every day number is in the
  // holiday colour when it is one of the days, white otherwise.
  void expectHolidays(int n, int year, int month, const std::set<int>& days) {
    CalendarSettings look = plainLook(year, month);
    look.holidayFlags = {static_cast<std::int16_t>(n), 0, 0, 0, 0, 0, 0, 0};
    canvas().fillBox(0, 0, 1023, 767, kWindowColour);
    showMonth(*s.studio, look, 50, 50);
    const int first = dayOfWeek(look.year, look.month, 1);
    const int length = daysInMonth(look.month) + (month == 2 && leapYear(look.year) == 1 ? 1 : 0);
    for (int d = 1; d <= length; ++d) {
      const QRect box = cell(50, 50, 2, 16, (first + d - 1) % 7 + 1, (first + d - 1) / 7 + 1);
      const bool holiday = days.count(d) != 0;
      EXPECT_GT(count(canvas(), box, holiday ? kLightRed : kWhite), 20)
          << year << "/" << month << "/" << d;
      EXPECT_EQ(count(canvas(), box, holiday ? kWhite : kLightRed), 0)
          << year << "/" << month << "/" << d;
    }
  }
};

TEST_F(CalendarDraw, DefaultSettingsBoxAndFirstDay) {
  CalendarSettings look;  // size 2, frame 16, red to dark blue, January 2000
  showMonth(*s.studio, look, 100, 100);
  for (auto [x, y] : {std::pair{100, 100}, {422, 100}, {100, 438}, {422, 438}})
    EXPECT_NE(canvas().pixel(x, y), kWindowColour) << x << "," << y;
  for (auto [x, y] : {std::pair{99, 100}, {423, 100}, {100, 99}, {100, 439}})
    EXPECT_EQ(canvas().pixel(x, y), kWindowColour) << x << "," << y;

  // January 2000 starts on Saturday: day 1 at (374, 206), shifted 4·s right as one digit.
  s.studio->canvas.fillBox(0, 0, 1023, 767, kWindowColour);
  showMonth(*s.studio, plainLook(2000, 1), 100, 100);
  EXPECT_GT(count(canvas(), QRect(374, 206, 40, 36), kWhite), 20);
  EXPECT_EQ(count(canvas(), QRect(366, 200, 8, 42), kWhite), 0);
  // Monday the 10th (column 2, row 3) leaves a gap before the 11th: numbers never run
  // together.
  EXPECT_GT(count(canvas(), QRect(166, 278, 35, 36), kWhite), 20);
  EXPECT_EQ(count(canvas(), QRect(201, 278, 5, 36), kWhite), 0);
}

TEST_F(CalendarDraw, HolidayColoursFromWeekdayFlagsAndTheAdditionalSet) {
  CalendarSettings look = plainLook(2024, 5);    // May 2024: Wednesday the 1st, five rows
  look.holidayFlags = {1, 1, 0, 0, 0, 0, 0, 1};  // set 1, Sunday and Saturday
  showMonth(*s.studio, look, 50, 50);
  const int frameWidth = 16, sz = 2;
  for (int r = 1; r <= 5; ++r) {
    for (int c : {1, 7}) {
      const QRect box = cell(50, 50, sz, frameWidth, c, r);
      if (count(canvas(), box, kLightRed) == 0 && count(canvas(), box, kWhite) == 0) continue;
      EXPECT_GT(count(canvas(), box, kLightRed), 20) << c << "," << r;
      EXPECT_EQ(count(canvas(), box, kWhite), 0) << c << "," << r;
    }
  }
  // Set 1 marks May 3, 4 and 5 (Friday, Saturday, Sunday); Thursday the 2nd stays white.
  EXPECT_GT(count(canvas(), cell(50, 50, sz, frameWidth, 6, 1), kLightRed), 20);  // 3rd
  EXPECT_GT(count(canvas(), cell(50, 50, sz, frameWidth, 5, 1), kWhite), 20);     // 2nd
  EXPECT_EQ(count(canvas(), cell(50, 50, sz, frameWidth, 5, 1), kLightRed), 0);
  EXPECT_GT(count(canvas(), cell(50, 50, sz, frameWidth, 2, 2), kWhite), 20);  // Monday the 6th
}

TEST_F(CalendarDraw, DatedLinesColourTheirOwnYearOnly) {
  s.write("DATA\\ADDITION_HOLIDAY_03.TXT",
          "h\r\n1月\r\n2月\r\n3月,1\r\n4月\r\n5月\r\n6月\r\n7月\r\n8月\r\n9月\r\n10月\r\n"
          "11月\r\n12月\r\n2027/3,21,22\r\n2026/3,20\r\n");
  expectHolidays(3, 2027, 3, {1, 21, 22});
  expectHolidays(3, 2026, 3, {1, 20});
  expectHolidays(3, 2028, 3, {1});
}

// Set 4 in months with substitute holidays and days between two holidays.
TEST_F(CalendarDraw, NationalHolidaysOfSetFour) {
  expectHolidays(4, 2026, 9, {21, 22, 23});  // 敬老の日, a day between, 秋分の日
  expectHolidays(4, 2027, 3, {21, 22});      // 春分の日 on a Sunday and its substitute
  expectHolidays(4, 2019, 5, {1, 2, 3, 4, 5, 6});
  expectHolidays(4, 1989, 2, {11, 24});  // no 23rd that year
}

TEST_F(CalendarDraw, BoxHeightFollowsTheRowsOfTheMonth) {
  const auto bottomOf = [&](int year, int month) {
    s.studio->canvas.fillBox(0, 0, 1023, 767, kWindowColour);
    showMonth(*s.studio, plainLook(year, month), 10, 10);
    int y = 10;
    while (canvas().pixel(10, y + 1) != kWindowColour) ++y;
    return y;
  };
  const int four = bottomOf(2015, 2), six = bottomOf(2000, 1);
  EXPECT_EQ(six - four, 2 * 36);
  EXPECT_EQ(six, 10 + 90 + 36 * 6 + 32);
}

TEST_F(CalendarDraw, EnglishGlyphHeaderAtItsOriginForEverySize) {
  for (std::int16_t size = 1; size <= 4; ++size) {
    CalendarSettings look = plainLook(2020, 8);
    look.sizeStep = size;
    look.weekdayStyle = 2;
    s.studio->canvas.fillBox(0, 0, 1023, 767, kWindowColour);
    showMonth(*s.studio, look, 0, 0);
    const float gridX = 5.0f * size + 16, gridY = 45.0f * size + 16;
    const QPoint origin = weekdayHeaderOrigin(size);
    // Every pixel of the glyphs drawn alone at the origin is white in the calendar too.
    test::Scratch other;
    other.copyShippedData();
    other.studio->canvas.fillBox(0, 0, 1023, 767, 0);
    const QByteArray glyphs =
        readBlockFile(other.studio->dir, QStringLiteral("DATA\\YE%1.EXZ").arg(size));
    for (std::int16_t i = 1; i <= 7; ++i)
      drawGlyph(other.studio->canvas, glyphs, i, gridX + origin.x(), gridY + origin.y(), kWhite);
    int ink = 0;
    for (int y = 0; y < static_cast<int>(gridY); ++y)
      for (int x = 0; x < 700; ++x)
        if (other.studio->canvas.pixel(x, y) == kWhite) {
          ++ink;
          ASSERT_EQ(canvas().pixel(x, y), kWhite) << "size " << size << " at " << x << "," << y;
        }
    EXPECT_GT(ink, 7 * 10) << size;
  }
}

TEST_F(CalendarDraw, TextHeaderAndLabelsStandWhereTheyShould) {
  CalendarSettings look = plainLook(2000, 1);
  look.sizeStep = 1;
  look.frameWidth = 4;
  showMonth(*s.studio, look, 0, 0);
  // Weekday names one row above the days, year in yellow and month label in green above.
  const int gridX = 9, gridY = 49;
  EXPECT_GT(count(canvas(), QRect(gridX, gridY - 18, 20, 18), kWhite), 10);
  EXPECT_GT(count(canvas(), QRect(gridX + 10, gridY - 40, 54, 18), colourOfNumber(14)), 10);
  EXPECT_GT(count(canvas(), QRect(gridX + 64, gridY - 40, 60, 18), colourOfNumber(10)), 10);
  EXPECT_EQ(count(canvas(), QRect(0, 0, gridX + 10, gridY - 20), colourOfNumber(14)), 0);
}

TEST_F(CalendarDraw, FaultsAndTheNotice) {
  CalendarSettings bad = plainLook(2000, 13);
  EXPECT_THROW(showMonth(*s.studio, bad, 0, 0), ProgramEnd);
  EXPECT_EQ(s.dialogs.shown().back().prompt, QStringLiteral("Sub CALE_JUN "));
  EXPECT_EQ(count(canvas(), QRect(0, 0, 300, 300), kGround), 0) << "nothing drawn";

  CalendarSettings style = plainLook(2000, 1);
  style.weekdayStyle = 4;
  EXPECT_THROW(showMonth(*s.studio, style, 0, 0), ProgramEnd);
  EXPECT_EQ(s.dialogs.shown().back().prompt, QStringLiteral("Sub CALE_DSP_YB"));
  EXPECT_GT(count(canvas(), QRect(0, 0, 300, 300), kGround), 1000) << "box drawn first";

  s.dialogs.clear();
  CalendarSettings notice = plainLook(2190, 3);
  notice.weekdayStyle = 2;
  showMonth(*s.studio, notice, 500, 100);
  ASSERT_EQ(s.dialogs.shown().size(), 1u);
  EXPECT_EQ(s.dialogs.shown()[0].title, QStringLiteral(" "));
  EXPECT_GT(count(canvas(), QRect(500, 100, 323, 300), kWhite), 100) << "drawn after it";
}

// Preparing a month reads its data and finds what the user is to be told, in the order they
// meet it, and tells nothing itself; a fault that ends the program stops the reading there.
TEST_F(CalendarDraw, PreparingFindsTheFaultsInTheirOrderAndTellsNothing) {
  s.write("DATA\\YE2.EXZ", "broken");
  QFile::remove(s.host("DATA\\YE3.EXZ"));
  QFile::remove(s.host("DATA\\ADDITION_HOLIDAY_03.TXT"));
  const QString brokenBlocks = QStringLiteral("DATA\\YE2.EXZ\n\nのブロック個数が不正\n\n（0以下）");
  struct Case {
    const char* what;
    int month, weekdayStyle, size, direction, set;
    bool notice;
    QStringList missing;
    QString stopBefore, stopAfter;
    bool glyphs;
  } cases[] = {
      {"month 13 comes first", 13, 2, 2, 2, 3, false, {}, "Sub CALE_JUN ", "", false},
      {"the direction after the notice", 3, 2, 2, 2, 3, true, {}, "Sub NIJIBOX 2", "", false},
      {"a broken glyph file after the missing set",
       3,
       2,
       2,
       0,
       3,
       true,
       {"DATA\\ADDITION_HOLIDAY_03.TXT"},
       brokenBlocks,
       "",
       false},
      {"a missing glyph file is no fault", 4, 2, 3, 1, 4, false, {"DATA\\YE3.EXZ"}, "", "", false},
      {"English labels of size 1", 5, 2, 1, 1, 4, false, {}, "", "", true},
      {"a style without a header stops after",
       3,
       4,
       2,
       0,
       4,
       false,
       {},
       "",
       "Sub CALE_DSP_YB",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CalendarSettings settings = plainLook(2190, c.month);
    settings.endColour = kLightRed;  // a gradient: the direction counts
    settings.weekdayStyle = static_cast<std::int16_t>(c.weekdayStyle);
    settings.sizeStep = static_cast<std::int16_t>(c.size);
    settings.fillDirection = static_cast<std::int16_t>(c.direction);
    settings.holidayFlags[0] = static_cast<std::int16_t>(c.set);
    const PreparedMonth month = prepareMonth(s.studio->dir, settings, CalendarLook{});
    EXPECT_EQ(month.notice, c.notice);
    QStringList missing;
    for (const MissingData& m : month.missing) missing << m.file;
    EXPECT_EQ(missing, c.missing);
    EXPECT_EQ(month.stopBefore.message, c.stopBefore);
    EXPECT_EQ(month.stopAfter.message, c.stopAfter);
    EXPECT_EQ(!month.extras.weekdayGlyphs.isEmpty(), c.glyphs);
  }
  EXPECT_TRUE(s.dialogs.shown().empty());

  // Drawn anyway, a month outside 1..12 draws nothing and a style without a header the rest.
  drawCalendar(canvas(), plainLook(2000, 13), 0, 0, {});
  EXPECT_EQ(canvas().image(), Canvas().image());
  CalendarSettings style = plainLook(2000, 1);
  style.weekdayStyle = 4;
  drawCalendar(canvas(), style, 0, 0, {});
  EXPECT_GT(count(canvas(), QRect(0, 0, 300, 300), kGround), 1000);
}

TEST_F(CalendarDraw, NoFrameWidthDrawsTextsOnly) {
  CalendarSettings look = plainLook(2000, 1);
  look.frameWidth = 0;
  showMonth(*s.studio, look, 100, 100);
  EXPECT_EQ(count(canvas(), QRect(100, 100, 300, 300), kGround), 0);
  EXPECT_GT(count(canvas(), QRect(358, 190, 40, 36), kWhite), 20) << "day 1 at x = 358";
}

TEST_F(CalendarDraw, ReviewSheetOfEverySize) {
  // Renders one month per size into /tmp for a look by eye; checks only that it drew.
  Canvas& c = canvas();
  const std::pair<int, int> at[4] = {{10, 10}, {180, 10}, {480, 10}, {10, 330}};
  for (std::int16_t size = 1; size <= 4; ++size) {
    CalendarSettings look;
    look.year = 2026;
    look.month = static_cast<std::int16_t>(size * 3);
    look.sizeStep = size;
    look.monthStyle = size;
    look.weekdayStyle = size % 2 ? 1 : 2;
    look.holidayFlags = {3, 1, 0, 0, 0, 0, 0, 1};
    look.fillDirection = size % 2;
    showMonth(*s.studio, look, at[size - 1].first, at[size - 1].second);
  }
  c.image().save(QStringLiteral("/tmp/calendar_sizes.png"));
  EXPECT_GT(count(c, QRect(0, 0, 1024, 768), kWhite), 1000);
}

// The conventions at their defaults, written or not, draw the calendar as it always was.
TEST_F(CalendarDraw, DefaultConventionsDrawTheSamePicture) {
  const auto draw = [&] {
    canvas().fillBox(0, 0, 1023, 767, kWindowColour);
    CalendarSettings look = plainLook(2027, 5);
    look.weekdayStyle = 2;
    look.holidayFlags = {4, 1, 0, 0, 0, 0, 0, 1};
    showMonth(*s.studio, look, 40, 30);
    return canvas().image().copy();
  };
  const QImage without = draw();
  for (const char* record : {" 0 -1  0 \r\n", " 7  99999999  3 \r\n", "x\r\n", ""}) {
    s.write("TMP\\CALE_EX_VAL.TXT", record);
    EXPECT_EQ(draw(), without) << record;
  }
}

// Monday first: the weekdays keep their holiday flags and colours in their new columns; a
// Saturday that is no holiday takes the Saturday colour, a holiday Saturday stays red.
TEST_F(CalendarDraw, MondayFirstAndSaturdayColour) {
  constexpr ColourValue kBlue = 16711680;
  struct Case {
    std::int16_t weekStart;
    std::array<std::int16_t, 8> flags;
    int extraSet;  // additional-holiday set
    int sundayColumn, saturdayColumn;
    ColourValue sunday, saturday;
  } cases[] = {
      {1, {0, 1, 0, 0, 0, 0, 0, 0}, 0, 7, 6, kLightRed, kBlue},
      {0, {0, 1, 0, 0, 0, 0, 0, 0}, 0, 1, 7, kLightRed, kBlue},
      {1, {0, 0, 0, 0, 0, 0, 0, 1}, 0, 7, 6, kWhite, kLightRed},
  };
  for (const Case& c : cases) {
    canvas().fillBox(0, 0, 1023, 767, kWindowColour);
    CalendarSettings look = plainLook(2027, 2);  // Monday the 1st
    look.holidayFlags = c.flags;
    CalendarLook conventions;
    conventions.weekStart = c.weekStart;
    conventions.saturdayColour = kBlue;
    showMonth(*s.studio, look, 50, 50, conventions);
    const DayGrid grid = weekGrid(dayOfWeek(2027, 2, 1), 28, c.weekStart);
    for (int r = 1; r <= grid[0][0]; ++r) {
      for (auto [column, colour] :
           {std::pair{c.sundayColumn, c.sunday}, {c.saturdayColumn, c.saturday}}) {
        if (grid[column][r] == 0) continue;  // no day in that cell
        const QRect box = cell(50, 50, 2, 16, column, r);
        EXPECT_GT(count(canvas(), box, colour), 20)
            << c.weekStart << " column " << column << " row " << r;
      }
    }
    // The header: Saturday's label in the Saturday's colour over its column.
    const QRect label = cell(50, 50, 2, 16, c.saturdayColumn, 1).translated(0, -36);
    EXPECT_GT(count(canvas(), label, c.saturday), 10) << c.weekStart;
  }

  // English labels move with their weekdays: Sunday's red label stands over column 7.
  canvas().fillBox(0, 0, 1023, 767, kWindowColour);
  CalendarSettings english = plainLook(2027, 2);
  english.weekdayStyle = 2;
  english.holidayFlags = {0, 1, 0, 0, 0, 0, 0, 0};
  showMonth(*s.studio, english, 50, 50, CalendarLook{1, kBlue, 0});
  const QRect header7 = cell(50, 50, 2, 16, 7, 1).translated(0, -36);
  const QRect header6 = cell(50, 50, 2, 16, 6, 1).translated(0, -36);
  const QRect header1 = cell(50, 50, 2, 16, 1, 1).translated(0, -36);
  EXPECT_GT(count(canvas(), header7, kLightRed), 5);
  EXPECT_GT(count(canvas(), header6, kBlue), 5);
  EXPECT_EQ(count(canvas(), header1, kLightRed), 0);

  // An additional holiday on a Saturday stays red: set 4 holds 2028/4/29 (昭和の日).
  canvas().fillBox(0, 0, 1023, 767, kWindowColour);
  CalendarSettings april = plainLook(2028, 4);
  april.holidayFlags = {4, 0, 0, 0, 0, 0, 0, 0};
  showMonth(*s.studio, april, 50, 50, CalendarLook{0, kBlue, 0});
  const int first = dayOfWeek(2028, 4, 1);
  ASSERT_EQ((first + 28) % 7, 6) << "a Saturday";
  const QRect day29 = cell(50, 50, 2, 16, (first + 28) % 7 + 1, (first + 28) / 7 + 1);
  EXPECT_GT(count(canvas(), day29, kLightRed), 20);
  EXPECT_EQ(count(canvas(), day29, kBlue), 0);
  const QRect day22 = cell(50, 50, 2, 16, (first + 21) % 7 + 1, (first + 21) / 7 + 1);
  EXPECT_GT(count(canvas(), day22, kBlue), 20) << "an ordinary Saturday";
}

// The era stands where the year stands and never touches the month label or leaves the
// box, at every size and month style, also with two eras in one month.
TEST_F(CalendarDraw, EraYearFitsBesideTheMonthLabel) {
  const ColourValue kYellow = colourOfNumber(14), kGreen = colourOfNumber(10);
  // Where a text of the colour stands: pixels near it, so that the anti-aliased strokes of
  // a small era count too.
  const auto inkOf = [&](ColourValue colour, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const ColourValue p = canvas().pixel(x, y);
        if (std::abs(redOf(p) - redOf(colour)) + std::abs(greenOf(p) - greenOf(colour)) +
                std::abs(blueOf(p) - blueOf(colour)) <
            90)
          ink |= QRect(x, y, 1, 1);
      }
    return ink;
  };
  for (std::int16_t size = 1; size <= 4; ++size) {
    for (std::int16_t style = 1; style <= 4; ++style) {
      for (auto [y, m] : {std::pair{1989, 1}, {2027, 9}, {1912, 7}}) {
        canvas().fillBox(0, 0, 1023, 767, kWindowColour);
        CalendarSettings look = plainLook(y, m);
        look.sizeStep = size;
        look.monthStyle = style;
        showMonth(*s.studio, look, 0, 0, CalendarLook{});
        const QRect line(0, 0, 1024, 45 * size);
        const int westernLabelRight = inkOf(kGreen, line).right();
        canvas().fillBox(0, 0, 1023, 767, kWindowColour);
        showMonth(*s.studio, look, 0, 0, CalendarLook{0, -1, 1});
        const int boxRight = 145 * size + 32;
        const QRect year = inkOf(kYellow, line), label = inkOf(kGreen, line);
        SCOPED_TRACE(testing::Message() << y << "-" << m << " size " << size << " style " << style);
        ASSERT_FALSE(year.isNull());
        ASSERT_FALSE(label.isNull());
        EXPECT_LT(year.right() + 2, label.left()) << "a gap between era and label";
        // Inside the frame, unless the label is as long as the Western layout runs it.
        EXPECT_LE(label.right(), std::max(boxRight - 16, westernLabelRight));
        EXPECT_GE(year.left(), 16 + 5 * size);
      }
    }
  }
}

}  // namespace
}  // namespace cc
