/*
 * Tests of the year plan: a record file with one entry per year and month, written by
 * recordPlanEntry and read by readYearPlan or parseYearPlan, and the window's grid of month cells
 * that shows saved months and reloads one on a press. PlacementScene supplies a studio with a
 * scratch working folder, and placeAndSave drives placing mode through dispatchPress so that
 * saving a picture also records that month's entry. The tests check that paths with spaces and
 * Japanese come back unchanged and that a bad record is named by its kind, line and value. They
 * also check that a refused write, or a write over a damaged file, leaves the file's bytes exactly
 * as they were.
 */
#include "tools/year_plan.h"

#include <gtest/gtest.h>

#include <QFile>

#include "draw/plan_cells.h"
#include "files/fit_record.h"
#include "files/list_rows.h"
#include "platform/bmp_file.h"
#include "shell/dispatch.h"
#include "shell/start_up.h"
#include "support/placement_scene.h"
#include "tools/calendar_placement.h"

namespace cc {
namespace {

using test::PlacementScene;

// Only year, month, photo path and calendar position are set; look, fit and holiday flags keep
// their defaults, which is why the March entry in the first test fills them in by hand before
// checking them.
PlanEntry entryOf(int year, int month, const QString& path, float x, float y) {
  PlanEntry e;
  e.settings.year = static_cast<std::int16_t>(year);
  e.settings.month = static_cast<std::int16_t>(month);
  e.settings.backgroundPath = path;
  e.settings.calendarX = x;
  e.settings.calendarY = y;
  return e;
}

// The numbers line of a valid entry of 2027-03, for the bad inputs to change.
const QByteArray kNumbers =
    " 2027  3  40.5  60  2  0  1  16  1  255  8388608  1  4  1  0  0  0  0  0  1  1  16711680  1 "
    " 1  100  900 ";

// The 2028 entry is written first, yet the file ends up starting with 2027, so entries are kept in
// year and month order rather than in the order they were written.
TEST(PlanRecord, EntriesComeBackWithPathsOfSpacesAndJapaneseAndALaterSaveReplaces) {
  PlacementScene s;
  PlanEntry march = entryOf(2027, 3, QStringLiteral("BMP_01\\夏の 写真.jpg"), 40.5f, 60);
  march.look = {1, kSaturdayBlue, 1};
  march.fit = {FitMode::Fill, 100, 900};
  march.settings.holidayFlags = {4, 1, 0, 0, 0, 0, 0, 1};
  ASSERT_EQ(recordPlanEntry(*s.studio, entryOf(2028, 1, QStringLiteral("BMP\\A.BMP"), 1, 2)),
            PlanWrite::Written);
  ASSERT_EQ(recordPlanEntry(*s.studio, entryOf(2027, 3, QStringLiteral("BMP\\OLD.BMP"), 0, 0)),
            PlanWrite::Written);
  // This has the same year and month as the OLD.BMP entry, so it replaces that entry and the plan
  // holds two entries, not three.
  ASSERT_EQ(recordPlanEntry(*s.studio, march), PlanWrite::Written);

  const YearPlan plan = readYearPlan(*s.studio);
  ASSERT_FALSE(plan.problem);
  ASSERT_EQ(plan.entries.size(), 2u);
  const PlanEntry* read = plan.find(2027, 3);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->settings.backgroundPath, march.settings.backgroundPath);
  EXPECT_EQ(read->settings.calendarX, 40.5f);
  EXPECT_EQ(read->settings.holidayFlags, march.settings.holidayFlags);
  EXPECT_EQ(read->look.saturdayColour, kSaturdayBlue);
  EXPECT_EQ(read->look.weekStart, 1);
  EXPECT_EQ(read->fit, march.fit);
  // Serialising the parsed plan gives back the file byte for byte, so reading drops nothing the
  // writer stored and writing is deterministic.
  EXPECT_EQ(yearPlanBytes(plan), s.read(kYearPlanFile)) << "written in order, read back alike";
  EXPECT_TRUE(s.read(kYearPlanFile).startsWith(" 2027 ")) << "ordered by year and month";
}

TEST(PlanRecord, ABadRecordIsNamedByItsProblemAndLine) {
  using Kind = PlanProblem::Kind;
  const QByteArray good = kNumbers + "\r\nBMP\\A.BMP\r\n";
  // value carries the offending number (13, 0, 1799, 1001) for the Outside kinds and stays 0 for
  // the others.
  struct Case {
    const char* what;
    QByteArray bytes;
    Kind kind;
    int line;
    qint64 value;
  } cases[] = {
      {"no path after the numbers", good + kNumbers + "\r\n", Kind::CutShort, 4, 0},
      {"numbers cut short", good + kNumbers.left(40) + "\r\nBMP\\A.BMP\r\n", Kind::CutShort, 3, 0},
      {"month 13", QByteArray(kNumbers).replace(" 3 ", " 13 ") + "\r\nX\r\n", Kind::MonthOutside, 1,
       13},
      {"month 0", QByteArray(kNumbers).replace(" 3 ", " 0 ") + "\r\nX\r\n", Kind::MonthOutside, 1,
       0},
      {"year 1799", QByteArray(kNumbers).replace("2027", "1799") + "\r\nX\r\n", Kind::YearOutside,
       1, 1799},
      {"focus 1001", QByteArray(kNumbers).replace(" 900 ", " 1001 ") + "\r\nX\r\n",
       Kind::ValueOutside, 1, 1001},
      // A path with a line break leaves its second half where the next numbers should be.
      {"a path with a line break", good + kNumbers + "\r\nBMP\\a\r\nb.BMP\r\n" + kNumbers,
       Kind::Garbled, 5, 0},
      {"a number too many", kNumbers + " 7\r\nX\r\n", Kind::Garbled, 1, 0},
      {"an empty path", kNumbers + "\r\n  \r\n", Kind::EmptyPath, 2, 0},
  };
  // Every case also expects an empty plan, so one bad record discards every entry, including the
  // good ones before it.
  for (const Case& c : cases) {
    const YearPlan plan = parseYearPlan(c.bytes);
    EXPECT_EQ(plan.problem.kind, c.kind) << c.what;
    EXPECT_EQ(plan.problem.line, c.line) << c.what;
    EXPECT_EQ(plan.problem.value, c.value) << c.what;
    EXPECT_TRUE(plan.empty()) << c.what;
  }
  // Blank lines before and after a record are skipped and are not taken as a cut-short record.
  const YearPlan blankLines = parseYearPlan("\r\n" + good + "\r\n");
  EXPECT_FALSE(blankLines.problem);
  EXPECT_EQ(blankLines.entries.size(), 1u);
}

// A line break in a path would split the record over three lines, as in the Garbled case above, so
// the write is refused before the file is even created.
TEST(PlanRecord, APathWithALineBreakOrADamagedRecordLeavesTheRecordAsItWas) {
  PlacementScene s;
  EXPECT_EQ(recordPlanEntry(*s.studio, entryOf(2027, 3, QStringLiteral("BMP\\a\nb.BMP"), 0, 0)),
            PlanWrite::PathHasLineBreak);
  EXPECT_FALSE(QFile::exists(s.host(kYearPlanFile)));
  // A numbers line with no path is CutShort. The write of 2027-04 is then refused as RecordDamaged
  // instead of rebuilding the file from what could be read.
  const QByteArray damaged = kNumbers + "\r\n";
  s.write(kYearPlanFile, damaged);
  EXPECT_EQ(recordPlanEntry(*s.studio, entryOf(2027, 4, QStringLiteral("BMP\\A.BMP"), 0, 0)),
            PlanWrite::RecordDamaged);
  EXPECT_EQ(s.read(kYearPlanFile), damaged);
}

// A second photo for the window's sessions.
const QString kSecondPhoto = QStringLiteral("BMP\\二枚目 の写真.BMP");
// The second photo is filled with this one colour so that June's thumbnail can be recognised from
// a single pixel.
constexpr ColourValue kSecondColour = colourFromParts(200, 40, 40);

void writeSecondPhoto(PlacementScene& s) {
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(toQRgb(kSecondColour));
  writeBmp24(picture, s.host(kSecondPhoto));
}

// Places the calendar of the settings at `at` and saves.
void placeAndSave(PlacementScene& s, QPointF at) {
  // The press at (5,5) is expected to end placing. ASSERT_EQ in a void helper only returns from
  // the helper, so the calling test goes on even if the mode is not Idle.
  startPlacing(*s.studio);
  dispatchPress(*s.studio, at);
  dispatchPress(*s.studio, {5, 5});
  ASSERT_EQ(s.studio->mode, Mode::Idle);
}

// Cells run six to a row, 29 px wide and 30 px tall, from the top-left of kPlanCells; the point is
// 14 across and 10 down inside the cell. For example, month 8 gives column 1 and row 1, so the
// point is (left + 43, top + 40).
QPointF cellOf(int month) {
  return {kPlanCells.left() + ((month - 1) % 6) * 29 + 14.0,
          kPlanCells.top() + ((month - 1) / 6) * 30 + 10.0};
}

TEST(YearPlanWindow, SavedMonthsAreShownAndAPressLoadsTheirComposition) {
  PlacementScene s;
  s.connectHandlers();
  writeSecondPhoto(s);
  // The year row is counted from 1800, as the later selectRow(1, 2024 - 1800) shows, so 224 is
  // 2024.
  writeListRows(*s.studio, {224, 4, 2});  // 2024, May, 16 as start-up selects them
  ASSERT_TRUE(startUp(*s.studio));
  EXPECT_FALSE(QFile::exists(s.host(kYearPlanFile)));
  // With no plan file yet, the cell area is still plain window colour.
  EXPECT_EQ(s.studio->canvas.pixel(kPlanCells.left(), kPlanCells.top()), kWindowColour)
      << "no plan, no cells";

  placeAndSave(s, {200, 150});  // May 2024 on the first photo
  // Month rows count from zero, so 4 is May and 5 is June.
  s.panel.selectRow(2, 5);      // June
  CalendarSettings june = s.settings();
  june.backgroundPath = kSecondPhoto;
  writeSettings(*s.studio, june);
  // June is saved with size option 1 (sizeStep 1). May keeps option 2, which the panel must show
  // again after May is loaded.
  s.panel.setOption(2, 1, true);  // 小
  writeCalendarLook(*s.studio, {1, kSaturdayBlue, 1});
  writePhotoFit(*s.studio, {FitMode::Fill, 200, 800});
  placeAndSave(s, {400, 300});

  const YearPlan plan = readYearPlan(*s.studio);
  ASSERT_EQ(plan.entries.size(), 2u) << s.read(kYearPlanFile).toStdString();
  ASSERT_NE(plan.find(2024, 6), nullptr) << s.read(kYearPlanFile).toStdString();
  EXPECT_EQ(plan.find(2024, 6)->settings.calendarX, 400);
  EXPECT_EQ(plan.find(2024, 6)->fit, (PhotoFit{FitMode::Fill, 200, 800}));
  EXPECT_EQ(plan.find(2024, 6)->settings.sizeStep, 1);

  // The idle screen shows the year: May and June framed in dark blue, March in grey.
  const Canvas& c = s.studio->canvas;
  // The sampled pixel lies on the left border of a month's cell, 5 px down: saved months are
  // framed in colourOfNumber(1) and unsaved ones in grey.
  const auto frame = [&](int month) {
    return c.pixel(kPlanCells.left() + ((month - 1) % 6) * 29,
                   kPlanCells.top() + ((month - 1) / 6) * 30 + 5);
  };
  EXPECT_EQ(frame(5), colourOfNumber(1));
  EXPECT_EQ(frame(6), colourOfNumber(1));
  EXPECT_EQ(frame(3), colourFromParts(128, 128, 128));
  EXPECT_EQ(c.pixel(cellOf(6).x(), cellOf(6).y()), kSecondColour) << "June's thumbnail";

  // A press on May brings May back: its photo, place, size, look and fit.
  dispatchPress(*s.studio, cellOf(5));
  // A press on a saved month raises no prompt that mentions the plan.
  EXPECT_TRUE(s.dialogs.prompts().filter(QStringLiteral("計画")).isEmpty());
  const CalendarSettings may = s.settings();
  EXPECT_EQ(may.month, 5);
  EXPECT_EQ(may.backgroundPath, PlacementScene::kBackgroundName);
  EXPECT_EQ(may.calendarX, 200);
  EXPECT_EQ(may.calendarY, 150);
  EXPECT_EQ(may.sizeStep, 2);
  // May was saved before June's look and fit were written, so loading May must put back the
  // default look and fit, not keep June's.
  EXPECT_EQ(readCalendarLook(*s.studio).weekStart, 0);
  EXPECT_EQ(readPhotoFit(*s.studio), PhotoFit{});
  EXPECT_EQ(readListRow(*s.studio, PanelList::Month), 4) << "start-up selects May again";
  EXPECT_TRUE(s.panel.option(2, 2) && !s.panel.option(2, 1)) << "the panel shows May's size";

  // The cells follow the year chosen in the list.
  s.panel.selectRow(1, 2025 - 1800);
  EXPECT_EQ(frame(5), colourFromParts(128, 128, 128)) << "nothing planned in 2025";
  s.panel.selectRow(1, 2024 - 1800);
  EXPECT_EQ(frame(5), colourOfNumber(1));

  // A month whose photo is gone is told and changes nothing.
  QFile::remove(s.host(kSecondPhoto));
  // TMP\VALK10.TXT is compared before and after the press, which shows that a month whose photo is
  // missing changes nothing there; the prompt names the missing path.
  const QByteArray before = s.read(QStringLiteral("TMP\\VALK10.TXT"));
  dispatchPress(*s.studio, cellOf(6));
  EXPECT_TRUE(s.dialogs.prompts().last().contains(kSecondPhoto));
  EXPECT_EQ(s.read(QStringLiteral("TMP\\VALK10.TXT")), before);
  EXPECT_EQ(s.studio->mode, Mode::Idle);
}

TEST(YearPlanWindow, ADamagedPlanIsToldTheRecordKeptAndThePictureStillSaved) {
  PlacementScene s;
  ASSERT_TRUE(startUp(*s.studio));
  const QByteArray damaged = QByteArray(kNumbers).replace(" 3 ", " 13 ") + "\r\nX\r\n";
  s.write(kYearPlanFile, damaged);
  placeAndSave(s, {200, 150});
  EXPECT_TRUE(QFile::exists(s.host(QStringLiteral("BMP\\Z00002.BMP"))));
  EXPECT_TRUE(s.dialogs.prompts().last().contains(QStringLiteral("YEAR_PLAN.TXT の 1 行目")));
  EXPECT_EQ(s.read(kYearPlanFile), damaged);
}

}  // namespace
}  // namespace cc
