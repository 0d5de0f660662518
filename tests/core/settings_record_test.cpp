/*
 * Checks the calendar settings record and the list rows record, both through their read and write
 * functions and through start-up and the panel handlers. The Settings fixture runs copyShippedData
 * and connectHandlers before each test, so panel changes rewrite the records. Reads fall back
 * field by field: a missing record is written with kDefaults, and broken, missing or out-of-range
 * fields read as their defaults while the other fields keep their values. Start-up selects list
 * rows from the rows record and sets checks and options from the settings.
 */
#include "files/settings_record.h"

#include <gtest/gtest.h>

#include "calendar/calendar_draw.h"
#include "files/list_rows.h"
#include "platform/bmp_file.h"
#include "shell/panel_handlers.h"
#include "shell/start_up.h"
#include "support/scratch_dir.h"

namespace cc {
namespace {

using HolidayFlagsOf = std::array<std::int16_t, 8>;

using test::Scratch;

const QString kRecord = QStringLiteral("TMP\\VALK10.TXT");
const QString kRows = QStringLiteral("TMP\\F_LIST.TXT");
// Path line, twelve numbers, then eight holiday flags.
const QByteArray kDefaults =
    "BMP\\A.BMP\r\n 100  100  2000  1  2  0  1  16  1  255  8388608  1 \r\n"
    " 0  0  0  0  0  0  0  0 \r\n";

struct Settings : ::testing::Test {
  Settings() {
    s.copyShippedData();
    s.connectHandlers();
  }
  CalendarSettings read() { return readSettings(*s.studio); }
  Scratch s;
};

// Reading a missing record writes it and the background picture record. After the round trip, the
// line starting 100.5 -3  2000 shows that floats are written without trailing zeros.
TEST_F(Settings, MissingRecordIsWrittenWithItsDefaults) {
  const CalendarSettings c = read();
  EXPECT_EQ(s.read(kRecord), kDefaults);
  EXPECT_EQ(s.read("TMP\\VALK_10_GA.TXT"), QByteArray("BMP\\A.BMP\r\n"));
  EXPECT_EQ(c.year, 2000);
  EXPECT_EQ(c.endColour, 8388608);

  CalendarSettings round = c;
  round.backgroundPath = QStringLiteral("/home/u/写真 1\\a b.bmp");
  round.calendarX = 100.5f;
  round.calendarY = -3;
  round.holidayFlags = {4, 1, 0, 0, 0, 0, 0, 1};
  writeSettings(*s.studio, round);
  const CalendarSettings back = read();
  EXPECT_EQ(back.backgroundPath, round.backgroundPath);
  EXPECT_EQ(back.calendarX, 100.5f);
  EXPECT_EQ(back.calendarY, -3.0f);
  EXPECT_EQ(back.holidayFlags, round.holidayFlags);
  EXPECT_TRUE(s.read(kRecord).contains("\r\n 100.5 -3  2000 "));
}

TEST_F(Settings, ShortBrokenAndBlankRecordsFallBackFieldByField) {
  // 'abc' fails only the year, so the 7 after it still lands in month. Fields past the end take
  // their defaults, all eight holiday flags included.
  s.write(kRecord, "   \r\n 50  60  abc  7 \r\n");
  CalendarSettings c = read();
  EXPECT_EQ(c.backgroundPath, QStringLiteral("BMP\\A.BMP"));
  EXPECT_EQ(c.calendarX, 50.0f);
  EXPECT_EQ(c.calendarY, 60.0f);
  EXPECT_EQ(c.year, 2000) << "not a number: default";
  EXPECT_EQ(c.month, 7);
  EXPECT_EQ(c.frameWidth, 16) << "missing: default";
  EXPECT_EQ(c.holidayFlags, (HolidayFlags{}));

  // Blanks around the path are trimmed.
  s.write(kRecord, "  C:\\pics\\x.bmp  \r\n");
  EXPECT_EQ(read().backgroundPath, QStringLiteral("C:\\pics\\x.bmp"));
}

TEST_F(Settings, ListRowsRecordReadsAndResets) {
  std::int16_t row = readListRow(*s.studio, PanelList::FrameWidth);  // missing file: 0
  EXPECT_EQ(row, 0);
  EXPECT_EQ(s.read(kRows), QByteArray(" 0 \r\n 0 \r\n 0 \r\n"));
  EXPECT_TRUE(s.dialogs.shown().empty());

  // Two lines instead of three, or a non-number, both reset the whole record to three zero rows.
  for (const QByteArray& broken : {QByteArray(" 5 \r\n 6 \r\n"), QByteArray("x\r\n")}) {
    s.write(kRows, broken);
    row = readListRow(*s.studio, PanelList::FrameWidth);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(s.read(kRows), QByteArray(" 0 \r\n 0 \r\n 0 \r\n"));
  }

  // Month's row is the second line, and writing it replaces only that line.
  s.write(kRows, " 224 \r\n 4 \r\n 3 \r\n");
  EXPECT_EQ(readListRow(*s.studio, PanelList::Month), 4);
  writeListRow(*s.studio, PanelList::Month, 11);
  EXPECT_EQ(s.read(kRows), QByteArray(" 224 \r\n 11 \r\n 3 \r\n"));
}

// Rows that are all 0 select the first row of each list, so start-up stores year 1800, month 1 and
// frame width 4 in place of the kDefaults values. Each option group shows the stored number; for
// example, sizeStep 2 is option 2 of group 2.
TEST_F(Settings, FirstStartSelectsFirstRowsAndShowsTheDefaults) {
  ASSERT_TRUE(startUp(*s.studio));
  const CalendarSettings c = read();
  EXPECT_EQ(c.year, 1800);
  EXPECT_EQ(c.month, 1);
  EXPECT_EQ(c.frameWidth, 4);
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(s.panel.check(n), 0);
  for (auto [group, on] : {std::pair{1, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 0}})
    EXPECT_TRUE(s.panel.option(group, on)) << group;
  EXPECT_FALSE(s.panel.option(1, 0));
  EXPECT_EQ(s.panel.selectedRow(1), 0);
  EXPECT_EQ(s.read(kRows), QByteArray(" 0 \r\n 0 \r\n 0 \r\n"));
  EXPECT_NE(s.studio->canvas.pixel(695, 380), kWindowColour) << "preview drawn";
}

// Year, month and frame width come from the rows record: row 224 gives 1800 + 224 = 2024 and month
// row 4 gives 5, replacing 1999 and 1. Check n shows holidayFlags[n], and group 5 shows
// holidayFlags[0].
TEST_F(Settings, RestartShowsWhatWasStored) {
  s.write(kRecord,
          "BMP\\B.BMP\r\n 10  20  1999  1  4  0  3  16  0  65280  16711680  2 \r\n"
          " 2  1  0  0  0  0  1  1 \r\n");
  s.write(kRows, " 224 \r\n 4 \r\n 3 \r\n");
  writeBmp24(QImage(64, 48, QImage::Format_RGB32), s.host("BMP\\B.BMP"));
  ASSERT_TRUE(startUp(*s.studio));
  const CalendarSettings c = read();
  EXPECT_EQ(c.year, 2024);
  EXPECT_EQ(c.month, 5);
  EXPECT_EQ(c.frameWidth, 24);
  EXPECT_EQ(c.backgroundPath, QStringLiteral("BMP\\B.BMP"));
  EXPECT_EQ(c.calendarX, 10.0f);
  EXPECT_EQ(c.startColour, 65280);
  const int checks[7] = {1, 0, 0, 0, 0, 1, 1};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(s.panel.check(n), checks[n - 1]) << n;
  for (auto [group, on] : {std::pair{1, 0}, {2, 4}, {3, 3}, {4, 2}, {5, 2}})
    EXPECT_TRUE(s.panel.option(group, on)) << group;
  EXPECT_EQ(c.holidayFlags, (HolidayFlags{2, 1, 0, 0, 0, 0, 1, 1}));
}

// Rows that are not rows of their lists select the first row; values that no option or
// drawing can take read as their defaults, and the options show those.
TEST_F(Settings, OutOfRangeRowsAndValuesReadAsDefaults) {
  // Size 9, month style 7, fill direction 5, weekday style 7 and holiday set 9 lie outside their
  // options, and the holiday flags -1 and 2 lie outside 0 and 1, so all of them read as defaults.
  s.write(kRecord,
          "BMP\\A.BMP\r\n 100  100  2000  1  9  0  7  16  5  255  8388608  7 \r\n"
          " 9 -1  0  0  0  0  0  2 \r\n");
  // Year row 500 and month row -1 are not rows of their lists and select row 0; frame width row 12
  // is kept and gives 96.
  s.write(kRows, " 500 \r\n -1 \r\n 12 \r\n");
  writeBmp24(QImage(64, 48, QImage::Format_RGB32), s.host("BMP\\A.BMP"));
  ASSERT_TRUE(startUp(*s.studio));
  EXPECT_TRUE(s.dialogs.shown().empty()) << "no fatal stop at start-up";
  EXPECT_EQ(s.panel.selectedRow(1), 0);
  EXPECT_EQ(s.panel.selectedRow(2), 0);
  EXPECT_EQ(s.panel.selectedRow(3), 12);
  EXPECT_TRUE(s.panel.option(2, 2)) << "size 9 reads as 中";
  EXPECT_TRUE(s.panel.option(3, 1)) << "month style 7 reads as 日本(数字)";
  EXPECT_TRUE(s.panel.option(1, 1)) << "fill direction 5 reads as ↓";
  EXPECT_TRUE(s.panel.option(4, 1)) << "weekday style 7 reads as 日";
  EXPECT_TRUE(s.panel.option(5, 0)) << "holiday set 9 reads as 無し";
  const CalendarSettings c = read();
  EXPECT_EQ(std::tuple(c.sizeStep, c.monthStyle, c.fillDirection, c.weekdayStyle),
            std::tuple(std::int16_t(2), std::int16_t(1), std::int16_t(1), std::int16_t(1)));
  EXPECT_EQ(c.frameWidth, 96);
  EXPECT_EQ(c.holidayFlags, (HolidayFlagsOf{0, 0, 0, 0, 0, 0, 0, 0}));
}

// Far-off places, years and months that the drawing cannot take read as the defaults too.
TEST_F(Settings, ValuesNoDrawingCanTakeReadAsDefaults) {
  // The fields in order are positions -1e30 and -5e7, year 32767, month 13, size -5, month style
  // 0, frame width 30000, start colour at the int32 minimum and end colour 99999999. Each must
  // equal the value in a default-built CalendarSettings.
  s.write(kRecord,
          "BMP\\A.BMP\r\n-1e30 -5e7  32767  13  -5  0  0  30000  1 -2147483648  99999999  1 \r\n"
          " 0  0  0  0  0  0  0  0 \r\n");
  const CalendarSettings c = read();
  const CalendarSettings d;
  EXPECT_EQ(std::tuple(c.calendarX, c.calendarY, c.year, c.month, c.sizeStep, c.monthStyle,
                       c.frameWidth, c.startColour, c.endColour),
            std::tuple(d.calendarX, d.calendarY, d.year, d.month, d.sizeStep, d.monthStyle,
                       d.frameWidth, d.startColour, d.endColour));
}

// With the handlers connected, each panel change rewrites one field. List 1 row 0 gives year 1800
// and a first rows line of 0, and check 3 sets holidayFlags[3]. Option groups 2, 1 and 5 set
// sizeStep, fillDirection and holidayFlags[0]. The path written first survives every rewrite, and
// the background picture record holds it too.
TEST_F(Settings, HandlersChangeOneFieldAndKeepThePath) {
  CalendarSettings c = read();
  c.backgroundPath = QStringLiteral("/pics\\keep.bmp");
  writeSettings(*s.studio, c);

  s.panel.selectRow(1, 0);
  EXPECT_EQ(read().year, 1800);
  EXPECT_TRUE(s.read(kRows).startsWith(" 0 \r\n"));
  s.panel.setCheck(3, 1);
  EXPECT_EQ(read().holidayFlags[3], 1);  // TuesdayCheck is Tuesday
  s.panel.setOption(2, 4, true);
  EXPECT_EQ(read().sizeStep, 4);
  s.panel.setOption(1, 0, true);
  EXPECT_EQ(read().fillDirection, 0);
  s.panel.setOption(5, 3, true);
  EXPECT_EQ(read().holidayFlags[0], 3);
  EXPECT_EQ(read().backgroundPath, QStringLiteral("/pics\\keep.bmp"));
  EXPECT_EQ(s.read("TMP\\VALK_10_GA.TXT"), QByteArray("/pics\\keep.bmp\r\n"));
}

}  // namespace
}  // namespace cc
