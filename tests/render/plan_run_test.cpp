/*
 * Checks the render command's --plan option against plain runs in a scratch working directory
 * whose records and photos the fixture sets. Each expected picture comes from a plain run with the
 * records set to one plan entry. A planned run must give those same bytes with one or several
 * workers and report a month with no entry as an error. When the plan file cannot be read, it must
 * exit with the plan's error code and write no picture, neither into --out nor as a numbered save.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "files/calendar_look_record.h"
#include "files/fit_record.h"
#include "files/output_record.h"
#include "files/plan_record.h"
#include "platform/bmp_file.h"
#include "render/render_run.h"
#include "support/placement_scene.h"

namespace cc {
namespace {

// Keeps the lines a run prints, so tests can count errors and match their text; run() clears both
// lists first, so they hold the latest run's lines only.
class RecordingConsole : public RenderConsole {
 public:
  void out(const QString& line) override { outs << line; }
  void error(const QString& line) override { errors << line; }
  QStringList outs, errors;
};

struct PlanScratch : test::PlacementScene {
  PlanScratch() {
    // Two photos of different sizes, one wide and one tall, so a month drawn on the wrong photo
    // gives other bytes.
    writePhoto(kFirst, 160, 90, 0);
    writePhoto(kSecond, 90, 120, 80);
  }

  // A photo whose pixels differ everywhere, so a shifted or refitted one shows.
  void writePhoto(const QString& name, int w, int h, int seed) {
    QImage photo(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) photo.setPixel(x, y, qRgb(x + seed, y * 2, (x ^ y) & 255));
    writeBmp24(photo, host(name));
  }

  int run(const QString& args, int workers = 2) {
    console.outs.clear();
    console.errors.clear();
    // The date is fixed, so options that depend on today read the same on any day.
    const ParsedCommand p =
        parseRenderArguments(args.split(QLatin1Char(' '), Qt::SkipEmptyParts), QDate(2027, 5, 1));
    EXPECT_EQ(p.command, Command::Render) << p.error.toStdString();
    RenderOptions options = p.options;
    // A relative --out folder is placed inside the scratch directory, so the run's files land
    // where the fixture reads them.
    options.dir = dir.path();
    if (!options.out.isEmpty()) options.out = dir.filePath(options.out);
    return runRender(options, console, workers);
  }

  void setRecords(const PlanEntry& e) {
    writeSettings(*studio, e.settings);
    writeCalendarLook(*studio, e.look);
    writePhotoFit(*studio, e.fit);
  }

  // The month's picture of a run without the plan, the records set to the entry.
  QByteArray pictureOf(const PlanEntry& e, const QString& out) {
    setRecords(e);
    EXPECT_EQ(run(QStringLiteral("--year %1 --month %2 --out %3")
                      .arg(e.settings.year)
                      .arg(e.settings.month)
                      .arg(out)),
              kExitOk);
    // The file is named by the year and the zero-padded month under the folder: out "e3" and March
    // 2027 give e3\2027-03.bmp.
    return read(QStringLiteral("%1\\%2-%3.bmp")
                    .arg(out)
                    .arg(e.settings.year)
                    .arg(e.settings.month, 2, 10, QLatin1Char('0')));
  }

  // A name with non-ASCII letters and a space, so the plan must keep such a photo path intact.
  static inline const QString kFirst = QStringLiteral("BMP\\春の 写真.BMP");
  static inline const QString kSecond = QStringLiteral("BMP\\SECOND.BMP");
  RecordingConsole console;
};

// Starting from the base record means every field not set here matches the records, so a planned
// month differs from a plain run only in its photo, place and what the caller changes afterwards.
PlanEntry entry(const CalendarSettings& base, int month, const QString& photo, float x, float y) {
  PlanEntry e;
  e.settings = base;
  e.settings.year = 2027;
  e.settings.month = static_cast<std::int16_t>(month);
  e.settings.backgroundPath = photo;
  e.settings.calendarX = x;
  e.settings.calendarY = y;
  return e;
}

TEST(PlanRun, EachPlannedMonthOnItsOwnPhotoPlaceAndLookTheOthersFromTheRecords) {
  PlanScratch w;
  const CalendarSettings now = w.settings();
  PlanEntry march = entry(now, 3, PlanScratch::kFirst, 40, 60);
  march.fit = {FitMode::Fill, 100, 900};
  march.look = {1, kSaturdayBlue, 0};
  PlanEntry april = entry(now, 4, PlanScratch::kSecond, 500, 300);
  april.settings.sizeStep = 1;
  april.fit = {FitMode::Whole, 500, 500};
  // May keeps the current photo and place and never goes into the plan.
  PlanEntry may = entry(now, 5, now.backgroundPath, now.calendarX, now.calendarY);

  const QByteArray expectedMay = w.pictureOf(may, QStringLiteral("e5"));
  const QByteArray expectedMarch = w.pictureOf(march, QStringLiteral("e3"));
  const QByteArray expectedApril = w.pictureOf(april, QStringLiteral("e4"));
  // The expected pictures must differ, or the comparisons below could pass with months swapped.
  ASSERT_NE(expectedMarch, expectedApril);
  ASSERT_NE(expectedMarch, expectedMay);
  // The records back as they were; the plan holds March and April.
  w.pictureOf(may, QStringLiteral("e5"));
  ASSERT_EQ(recordPlanEntry(*w.studio, march), PlanWrite::Written);
  ASSERT_EQ(recordPlanEntry(*w.studio, april), PlanWrite::Written);

  for (int workers : {1, 3}) {
    const QString out = QStringLiteral("plan%1").arg(workers);
    ASSERT_EQ(w.run(QStringLiteral("--plan --year 2027 --months 3-5 --out ") + out, workers),
              kExitOk);
    EXPECT_EQ(w.read(out + QStringLiteral("\\2027-03.bmp")), expectedMarch);
    EXPECT_EQ(w.read(out + QStringLiteral("\\2027-04.bmp")), expectedApril);
    EXPECT_EQ(w.read(out + QStringLiteral("\\2027-05.bmp")), expectedMay);
    // Only May, which has no plan entry, is reported, and the run still exits with kExitOk.
    ASSERT_EQ(w.console.errors.size(), 1) << w.console.errors.join('\n').toStdString();
    EXPECT_TRUE(w.console.errors[0].startsWith(QStringLiteral("2027-05")))
        << "the month not planned";
  }

  ASSERT_EQ(w.run(QStringLiteral("--plan --year 2027 --months 3-5 --format pdf --out pdf")),
            kExitOk);
  // A PDF run gives one file named by the first and last month.
  EXPECT_TRUE(QFile::exists(w.host(QStringLiteral("pdf\\2027-03_2027-05.pdf"))));

  // Numbered saves too, each month with its own photo, and so are their large pictures: the
  // same as those of a run without the plan over the records of the entry.
  writeOutputSize(*w.studio, QSize(640, 480));
  ASSERT_EQ(w.run(QStringLiteral("--plan --year 2027 --months 3-4")), kExitOk);
  // Without --out the planned months become numbered saves in order; the two plain runs below make
  // Z00004 and Z00005, so large pictures 2 and 4, and 3 and 5, must match.
  EXPECT_EQ(w.read(QStringLiteral("BMP\\Z00002.BMP")), expectedMarch);
  EXPECT_EQ(w.read(QStringLiteral("BMP\\Z00003.BMP")), expectedApril);
  w.setRecords(march);
  ASSERT_EQ(w.run(QStringLiteral("--year 2027 --month 3")), kExitOk);
  w.setRecords(april);
  ASSERT_EQ(w.run(QStringLiteral("--year 2027 --month 4")), kExitOk);
  const auto large = [&](int n) {
    return w.read(QStringLiteral("BMP\\Z%1_640x480.png").arg(n, 5, 10, QLatin1Char('0')));
  };
  ASSERT_FALSE(large(2).isEmpty());
  EXPECT_EQ(large(2), large(4));
  EXPECT_EQ(large(3), large(5));
  EXPECT_NE(large(2), large(3));
}

TEST(PlanRun, WithoutAPlanThePicturesAreThoseOfARunWithoutTheOption) {
  PlanScratch w;
  ASSERT_EQ(w.run(QStringLiteral("--year 2027 --months 1-2 --out plain")), kExitOk);
  ASSERT_EQ(w.run(QStringLiteral("--plan --year 2027 --months 1-2 --out planned")), kExitOk);
  // Each run clears the errors, so both come from the planned run, one for each month without an
  // entry.
  EXPECT_EQ(w.console.errors.size(), 2);
  for (const char* m : {"01", "02"}) {
    const QString name = QStringLiteral("\\2027-%1.bmp").arg(QLatin1String(m));
    EXPECT_EQ(w.read(QStringLiteral("plain") + name), w.read(QStringLiteral("planned") + name));
  }
  EXPECT_FALSE(QFile::exists(w.host(kYearPlanFile))) << "a run never writes the plan";
}

TEST(PlanRun, ABadPlanIsToldByNameWithItsExitCodeAndNothingIsWritten) {
  PlanScratch w;
  const CalendarSettings now = w.settings();
  const QByteArray good = yearPlanBytes([&] {
    YearPlan p;
    p.entries[202703] = entry(now, 3, PlanScratch::kFirst, 40, 60);
    return p;
  }());
  // The good plan's first line without its line break, used to add lines that break the plan.
  const QByteArray numbers = good.left(good.indexOf('\r'));
  struct Case {
    const char* what;
    QByteArray bytes;
    int code;
    QString says;
  } cases[] = {
      {"cut short", good.left(good.indexOf('\r') + 2), kExitBadSettings,
       QStringLiteral("YEAR_PLAN.TXT の 2 行目")},
      {"month 13", QByteArray(good).replace(" 3 ", " 13 "), kExitBadSettings, QStringLiteral("13")},
      {"a path with a line break", good + numbers + "\r\nBMP\\a\r\nb.BMP\r\n" + numbers,
       kExitBadSettings, QStringLiteral("YEAR_PLAN.TXT の 5 行目")},
      {"a deleted photo", QByteArray(good).replace("春の 写真", "gone"), kExitBadBackground,
       QStringLiteral("BMP\\gone.BMP")},
  };
  for (const Case& c : cases) {
    w.write(kYearPlanFile, c.bytes);
    EXPECT_EQ(w.run(QStringLiteral("--plan --year 2027 --months 3-4 --out bad")), c.code) << c.what;
    ASSERT_FALSE(w.console.errors.isEmpty()) << c.what;
    EXPECT_TRUE(w.console.errors.last().contains(c.says))
        << c.what << ": " << w.console.errors.last().toStdString();
    // A bad plan leaves the --out folder empty, and the run without --out makes no numbered save.
    EXPECT_TRUE(QDir(w.host(QStringLiteral("bad"))).isEmpty()) << c.what;
    EXPECT_EQ(w.run(QStringLiteral("--plan --year 2027 --months 3-4")), c.code) << c.what;
    EXPECT_FALSE(QFile::exists(w.host(QStringLiteral("BMP\\Z00002.BMP")))) << c.what;
  }
}

}  // namespace
}  // namespace cc
