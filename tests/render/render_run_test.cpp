#include "render/render_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "calendar/calm_calendar.h"
#include "calendar/month_data.h"
#include "draw/composition.h"
#include "files/calendar_look_record.h"
#include "files/fit_record.h"
#include "files/numbered_save.h"
#include "platform/bmp_file.h"
#include "platform/pictures.h"
#include "platform/safe_file.h"
#include "support/placement_scene.h"
#include "tools/calendar_placement.h"

namespace cc {
namespace {

class RecordingConsole : public RenderConsole {
 public:
  void out(const QString& line) override { outs << line; }
  void error(const QString& line) override { errors << line; }
  QStringList outs, errors;
};

// A working directory whose settings use every style: English weekday glyphs, holiday set
// 4 with Sunday and Saturday, a horizontal gradient, a large calendar, the second month
// label style, over a background that has to be stretched.
struct RenderScratch : test::PlacementScene {
  RenderScratch() : PlacementScene(120, 90) {
    CalendarSettings s = settings();
    s.weekdayStyle = 2;
    s.monthStyle = 2;
    s.sizeStep = 3;
    s.fillDirection = 0;
    s.frameWidth = 10;
    s.startColour = colourFromParts(250, 240, 10);
    s.endColour = colourFromParts(10, 20, 90);
    s.holidayFlags = {4, 1, 0, 0, 0, 0, 0, 1};
    writeSettings(*studio, s);
  }

  int run(const char* args, int workers = 2) {
    const ParsedCommand p = parseRenderArguments(
        QString::fromUtf8(args).split(QLatin1Char(' '), Qt::SkipEmptyParts), QDate(2027, 5, 1));
    EXPECT_EQ(p.command, Command::Render) << p.error.toStdString();
    RenderOptions options = p.options;
    options.dir = dir.path();
    if (!options.out.isEmpty()) options.out = dir.filePath(options.out);
    return runRender(options, console, workers);
  }

  // Every file under the working directory, relative to it.
  QStringList files() const {
    QStringList names;
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) names << QDir(dir.path()).relativeFilePath(it.next());
    names.sort();
    return names;
  }

  RecordingConsole console;
};

TEST(RenderRun, AYearAsPngDecodesToTheSamePicturesAsTheBmpsWhateverTheWorkerCount) {
  RenderScratch w;
  ASSERT_EQ(w.run("--year 2027 --months 1-12 --out bmp1", 1), kExitOk);
  ASSERT_EQ(w.run("--year 2027 --months 1-12 --out bmp3", 3), kExitOk);
  ASSERT_EQ(w.run("--year 2027 --months 1-12 --format png --out png"), kExitOk);
  EXPECT_TRUE(w.console.errors.isEmpty()) << w.console.errors.join('\n').toStdString();
  ASSERT_EQ(w.console.outs.size(), 36);
  EXPECT_EQ(w.console.outs[0], w.dir.filePath("bmp1/2027-01.bmp"));

  QByteArray previous;
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const QString name = QStringLiteral("2027-%1").arg(m, 2, 10, QLatin1Char('0'));
    const QByteArray bmp = w.read(QStringLiteral("bmp1\\") + name + ".bmp");
    EXPECT_EQ(bmp, w.read(QStringLiteral("bmp3\\") + name + ".bmp"));
    EXPECT_EQ(bmp.size(), 54 + 1024 * 768 * 3);
    const QImage png = decodePicture(w.read(QStringLiteral("png\\") + name + ".png"));
    EXPECT_EQ(png, decodePicture(bmp));
    EXPECT_NE(bmp, previous) << "each month is its own picture";
    previous = bmp;
  }
  EXPECT_FALSE(w.files().join(' ').contains(QStringLiteral(".part")));
}

TEST(RenderRun, OutputSizesJpegAndTheCanvasSizeUnchanged) {
  RenderScratch w;
  ASSERT_EQ(w.run("--year 2027 --months 3-3 --out one"), kExitOk);
  ASSERT_EQ(w.run("--year 2027 --months 3-3 --size 1024x768 --out same"), kExitOk);
  ASSERT_EQ(w.run("--year 2027 --months 3-4 --size 1920x1080 --format jpg --out hd"), kExitOk);
  ASSERT_EQ(w.run("--year 2027 --months 3-3 --size picture --format png --out own"), kExitOk);
  EXPECT_TRUE(w.console.errors.isEmpty()) << w.console.errors.join('\n').toStdString();
  EXPECT_EQ(w.read("same\\2027-03.bmp"), w.read("one\\2027-03.bmp"));
  const QByteArray jpeg = w.read("hd\\2027-04.jpg");
  ASSERT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
  const QImage hd = QImage::fromData(jpeg);
  EXPECT_EQ(hd.size(), QSize(1920, 1080));
  // The box's outline at (120 * 1.875, 90 * 1.40625), give or take the JPEG.
  EXPECT_LT(qGray(hd.pixel(225, 127 + 50)), 40);
  EXPECT_GT(qGray(hd.pixel(221, 127 + 50)), 60);
  EXPECT_EQ(QImage::fromData(w.read("own\\2027-03.png")).size(), QSize(64, 48));
  // A paper size at a resolution: the PNG says its dots per metre.
  ASSERT_EQ(w.run("--year 2027 --months 3-3 --size a4 --dpi 50 --format png --out paper"), kExitOk);
  const QImage paper = QImage::fromData(w.read("paper\\2027-03.png"));
  EXPECT_EQ(paper.size(), QSize(585, 413));
  EXPECT_EQ(paper.dotsPerMeterX(), 1969);
}

TEST(RenderRun, AYearAsOnePdfOfTwelvePagesWithBleedAndMarks) {
  RenderScratch w;
  ASSERT_EQ(w.run("--year 2027 --months 1-12 --format pdf --size a4 --dpi 60 --out pdf"), kExitOk);
  ASSERT_EQ(w.run("--year 2027 --months 1-12 --format pdf --size a4 --dpi 60 --bleed 3 --out bled"),
            kExitOk);
  ASSERT_EQ(w.console.outs, QStringList({w.dir.filePath("pdf/2027-01_2027-12.pdf"),
                                         w.dir.filePath("bled/2027-01_2027-12.pdf")}));
  const auto info = [&](const QString& name) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {w.dir.filePath(name)});
    EXPECT_TRUE(pdfinfo.waitForFinished(30000));
    EXPECT_EQ(pdfinfo.exitCode(), 0);
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
  };
  const QString plain = info(QStringLiteral("pdf/2027-01_2027-12.pdf"));
  EXPECT_TRUE(plain.contains(QRegularExpression(QStringLiteral("Pages:\\s+12\n"))))
      << plain.toStdString();
  EXPECT_TRUE(
      plain.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))))
      << plain.toStdString();
  EXPECT_TRUE(plain.contains(QRegularExpression(QStringLiteral("Creator:\\s+calcanvas-render "))));
  EXPECT_TRUE(
      plain.contains(QRegularExpression(QStringLiteral("Title:\\s+カレンダー 2027-01_2027-12\n"))));
  // 297 x 210 mm (in whole pixels at 60 dpi) and 3 mm of bleed and 10 mm for the marks on
  // every side: about 323 x 236 mm.
  const QString bled = info(QStringLiteral("bled/2027-01_2027-12.pdf"));
  EXPECT_TRUE(bled.contains(QRegularExpression(QStringLiteral("Pages:\\s+12\n"))));
  EXPECT_TRUE(
      bled.contains(QRegularExpression(QStringLiteral("Page size:\\s+91[4-7] x 66[7-9] pts"))))
      << bled.toStdString();
  EXPECT_FALSE(w.files().join(' ').contains(QStringLiteral(".part")));
}

TEST(RenderRun, APhotoBackgroundIsRenderedUprightAndATransparentOneOnWhite) {
  // The fixtures are 16 x 8, red then blue; the PNG's right half is transparent.
  const struct {
    const char* fixture;
    const char* name;
    QRgb right;
  } cases[] = {{"photo.heic", "BMP\\PHOTO.HEIC", qRgb(0, 0, 255)},
               {"photo.avif", "BMP\\PHOTO.avif", qRgb(0, 0, 255)},
               {"photo.png", "BMP\\PHOTO.png", qRgb(255, 255, 255)}};
  for (const auto& c : cases) {
    RenderScratch w;
    QFile fixture(QStringLiteral(CALCANVAS_SOURCE_DIR "/tests/data/photos/") + c.fixture);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    w.write(c.name, fixture.readAll());
    CalendarSettings s = w.settings();
    s.backgroundPath = c.name;
    writeSettings(*w.studio, s);
    ASSERT_EQ(w.run("--months 5-5 --out one"), kExitOk)
        << c.fixture << w.console.errors.join("").toStdString();
    const QImage picture(w.host(QStringLiteral("one\\2024-05.bmp")));
    ASSERT_EQ(picture.size(), QSize(1024, 768)) << c.fixture;
    for (const auto& [at, colour] :
         {std::pair{QPoint(20, 20), qRgb(255, 0, 0)}, std::pair{QPoint(1000, 20), c.right}}) {
      const QRgb p = picture.pixel(at);
      EXPECT_LE(std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                    std::abs(qBlue(p) - qBlue(colour)),
                8)
          << c.fixture << " at " << at.x() << "," << at.y() << ": " << std::hex << p;
    }
  }
}

TEST(RenderRun, NumberedSaveAdvancesTheCounterBeforeEachPictureAndWrapsAfter32000) {
  RenderScratch w;
  ASSERT_EQ(w.run("--months 1-12"), kExitOk);
  std::int16_t number = readSaveCounter(*w.studio);
  EXPECT_EQ(number, 13) << "a missing counter reads as 1, then every picture adds one";
  EXPECT_EQ(w.console.outs.first(), w.host(QStringLiteral("BMP\\Z00002.BMP")));
  EXPECT_EQ(w.console.outs.last(), w.host(QStringLiteral("BMP\\Z00013.BMP")));
  // Numbers follow the months: April is the fourth picture.
  ASSERT_EQ(w.run("--months 4-4 --out one"), kExitOk);
  EXPECT_EQ(w.read(QStringLiteral("BMP\\Z00005.BMP")), w.read(QStringLiteral("one\\2024-04.bmp")));

  number = 31999;
  writeSaveCounter(*w.studio, number);
  w.console.outs.clear();
  ASSERT_EQ(w.run("--year 2030 --months 1-3"), kExitOk);
  // Z00002 is there from the first run: the count goes on at the next free number.
  EXPECT_EQ(w.console.outs, (QStringList{w.host(QStringLiteral("BMP\\Z32000.BMP")),
                                         w.host(QStringLiteral("BMP\\Z00001.BMP")),
                                         w.host(QStringLiteral("BMP\\Z00014.BMP"))}));
  number = readSaveCounter(*w.studio);
  EXPECT_EQ(number, 14);
}

TEST(RenderRun, YearAndMonthComeFromTheRecordAndAMissingRecordIsReadAsDefaultsWithoutWritingIt) {
  RenderScratch w;
  ASSERT_EQ(w.run("--out a"), kExitOk);
  EXPECT_EQ(w.console.outs, QStringList{w.dir.filePath("a/2024-05.bmp")});

  QFile::remove(w.host(QStringLiteral("TMP\\VALK10.TXT")));
  QFile::copy(w.host(test::PlacementScene::kBackgroundName), w.host(QStringLiteral("BMP\\A.BMP")));
  w.console.outs.clear();
  ASSERT_EQ(w.run("--out b"), kExitOk);
  EXPECT_EQ(w.console.outs, QStringList{w.dir.filePath("b/2000-01.bmp")});
  EXPECT_FALSE(QFile::exists(w.host(QStringLiteral("TMP\\VALK10.TXT"))));
}

// A year the record cannot hold (0 or out of 1800..2200) reads as the record's default,
// as it does for the program.
// A year or month the record cannot hold reads as the record's default, as it does for the
// program; 0, the record's "not set", is told.
TEST(RenderRun, AYearOrMonthOutOfRangeReadsAsTheDefaultAndAnUnsetOneIsTold) {
  struct Case {
    std::int16_t year, month;
    const char* args;
    int code;
    const char* made;     // the picture written, if any
    const char* message;  // the error told, if any
  } cases[] = {
      {1799, 5, "--month 3 --out out", kExitOk, "out/2000-03.bmp", nullptr},
      {2024, 13, "--out out", kExitOk, "out/2024-01.bmp", nullptr},
      {0, 5, "--month 3 --out out", kExitBadSettings, nullptr, "年が未設定です（TMP\\VALK10.TXT）"},
      {2024, 0, "--out out", kExitBadSettings, nullptr, "月が未設定です（TMP\\VALK10.TXT）"},
  };
  for (const Case& c : cases) {
    RenderScratch w;
    CalendarSettings s = w.settings();
    s.year = c.year;
    s.month = c.month;
    writeSettings(*w.studio, s);
    EXPECT_EQ(w.run(c.args), c.code) << c.year << "/" << c.month;
    if (c.made) EXPECT_TRUE(QFile::exists(w.host(c.made))) << c.made;
    if (c.message) {
      ASSERT_FALSE(w.console.errors.isEmpty());
      EXPECT_TRUE(w.console.errors.last().contains(QString::fromUtf8(c.message)))
          << w.console.errors.last().toStdString();
    }
  }
}

// The calendar conventions come from TMP\CALE_EX_VAL.TXT; the options override them for
// the run, and the defaults, written or given, draw what a folder without the record does.
TEST(RenderRun, CalendarConventionsFromTheRecordAndTheOptions) {
  RenderScratch w;
  ASSERT_EQ(w.run("--month 2 --out plain"), 0);
  const QByteArray plain = w.read("plain\\2024-02.bmp");
  w.write("TMP\\CALE_EX_VAL.TXT", " 1  16711680  1 \r\n");
  ASSERT_EQ(w.run("--month 2 --out record"), 0);
  EXPECT_NE(w.read("record\\2024-02.bmp"), plain);
  ASSERT_EQ(w.run("--month 2 --week-start sunday --saturday none --western --out overridden"), 0);
  EXPECT_EQ(w.read("overridden\\2024-02.bmp"), plain);
  QFile::remove(w.host("TMP\\CALE_EX_VAL.TXT"));
  ASSERT_EQ(w.run("--month 2 --week-start monday --out monday"), 0);
  EXPECT_NE(w.read("monday\\2024-02.bmp"), plain);
  EXPECT_FALSE(QFile::exists(w.host("TMP\\CALE_EX_VAL.TXT"))) << "the run writes no record";
}

// The marks come from TMP\EVENTS_VAL.TXT and the options; off, written or given, with an
// events file there, draw the picture of a folder without them, at any size. (The pictures
// without marks come first: in one process, large text drawn after the small titles may be
// shaded a few levels apart at its edges.)
TEST(RenderRun, EventsAndWeekNumbersFromTheRecordAndTheOptions) {
  RenderScratch w;
  const std::string size = "--month 2 --size 2048x1536 --format png ";
  ASSERT_EQ(w.run((size + "--out plain").c_str()), 0);
  const QByteArray plain = w.read("plain\\2024-02.png");
  w.write("DATA\\EVENTS.TXT", "予定\r\n*1990/2/14,花子\r\n");
  ASSERT_EQ(w.run((size + "--out off").c_str()), 0);
  EXPECT_EQ(w.read("off\\2024-02.png"), plain);
  w.write("TMP\\EVENTS_VAL.TXT", " 1  1  16776960 \r\n");
  ASSERT_EQ(w.run((size + "--events off --week-numbers off --out given").c_str()), 0);
  EXPECT_EQ(w.read("given\\2024-02.png"), plain);
  ASSERT_EQ(w.run((size + "--out record").c_str()), 0);
  const QByteArray marked = w.read("record\\2024-02.png");
  EXPECT_NE(marked, plain);
  QFile::remove(w.host("TMP\\EVENTS_VAL.TXT"));
  ASSERT_EQ(w.run((size + "--events on --week-numbers on --out on").c_str()), 0);
  EXPECT_EQ(w.read("on\\2024-02.png"), marked);
  EXPECT_FALSE(QFile::exists(w.host("TMP\\EVENTS_VAL.TXT"))) << "the run writes no record";
}

TEST(RenderRun, FailuresLeaveNoFileBehind) {
  struct Case {
    const char* what;
    std::function<void(RenderScratch&)> spoil;
    const char* args;
    int code;
    QString message;
  };
  const Case cases[] = {
      {"a picture in the way of its file",
       [](RenderScratch& w) { QDir(w.dir.path()).mkpath("out/2027-02.bmp"); },
       "--year 2027 --months 1-3 --out out", kExitWriteFailed, "書き込めません: "},
      {"a numbered picture that cannot be written",
       [](RenderScratch& w) { QDir().mkpath(siblingPathOf(w.host("BMP\\render-0"))); },
       "--months 1-2", kExitWriteFailed, "書き込めません: "},
      {"a PDF book that cannot be begun",
       [](RenderScratch& w) {
         QDir().mkpath(siblingPathOf(w.dir.filePath("out/2027-01_2027-03.pdf")) + "/x");
       },
       "--year 2027 --months 1-3 --format pdf --out out", kExitWriteFailed, "書き込めません: "},
      {"a PDF book that cannot take its name",
       [](RenderScratch& w) { QDir(w.dir.path()).mkpath("out/2027-01_2027-03.pdf/x"); },
       "--year 2027 --months 1-3 --format pdf --out out", kExitWriteFailed, "書き込めません: "},
      {"weekday glyph file missing",
       [](RenderScratch& w) { QFile::remove(w.host("DATA\\YE3.EXZ")); }, "--months 1-3 --out out",
       kExitBadSettings, "英語の曜日名のファイル DATA\\YE3.EXZ がありません"},
      {"background not a picture",
       [](RenderScratch& w) { w.write(test::PlacementScene::kBackgroundName, "BM not really"); },
       "--out out", kExitBadBackground, "画像として読み込めません: "},
      {"output folder blocked by a file", [](RenderScratch& w) { w.write("out", "x"); },
       "--out out/sub", kExitMissingFolder, "出力フォルダを作れません: "},
      {"no BMP folder", [](RenderScratch& w) { QDir(w.host("BMP")).removeRecursively(); }, "",
       kExitMissingFolder, "に BMP がありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderScratch w;
    c.spoil(w);
    const QStringList before = w.files();
    EXPECT_EQ(w.run(c.args), c.code);
    ASSERT_FALSE(w.console.errors.isEmpty());
    EXPECT_TRUE(w.console.errors.last().contains(c.message))
        << w.console.errors.last().toStdString();
    QStringList added = w.files();
    for (const QString& f : before) added.removeAll(f);
    // A picture written before the failing one stays whole, a number is used up as the
    // program uses it; nothing else appears.
    added.removeAll(QStringLiteral("out/2027-01.bmp"));
    added.removeAll(QStringLiteral("TMP/BMPSAVEAUTO_VAL.TXT"));
    EXPECT_EQ(added, QStringList());
  }
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

TEST(RenderRun, NumberedSavesWriteTheLargePictureOfTheOutputSizeWithTheSameNumber) {
  RenderScratch w;
  ASSERT_EQ(w.run("--year 2027 --months 3-4"), kExitOk);
  EXPECT_EQ(w.files().filter(QStringLiteral(".png")), QStringList()) << "1024x768: BMP only";
  w.write("TMP\\OUTPUT_VAL.TXT", " 1920  1080 \r\n");
  ASSERT_EQ(w.run("--year 2027 --months 3-4"), kExitOk);
  ASSERT_EQ(w.run("--year 2027 --months 3-4 --size 1920x1080 --format png --out hd"), kExitOk);
  EXPECT_TRUE(w.console.errors.isEmpty()) << w.console.errors.join('\n').toStdString();
  EXPECT_EQ(w.read("BMP\\Z00004.BMP"), w.read("BMP\\Z00002.BMP")) << "the BMP as before";
  EXPECT_EQ(w.read("BMP\\Z00004_1920x1080.png"), w.read("hd\\2027-03.png"));
  EXPECT_EQ(w.read("BMP\\Z00005_1920x1080.png"), w.read("hd\\2027-04.png"));
  EXPECT_FALSE(QFile::exists(w.host("BMP\\Z00002_1920x1080.png")));
  EXPECT_EQ(w.read("TMP\\BMPSAVEAUTO_VAL.TXT"), QByteArray(" 5 \r\n"));
  EXPECT_FALSE(w.files().join(' ').contains(QStringLiteral(".part")));
  // A number whose large picture is left from an earlier run is not used again: the month
  // goes to the next number free for both names, as the window's saves do.
  w.write("BMP\\Z00006_1920x1080.png", "taken");
  w.console.errors.clear();
  EXPECT_EQ(w.run("--year 2027 --months 3-3"), kExitOk);
  EXPECT_FALSE(QFile::exists(w.host("BMP\\Z00006.BMP")));
  EXPECT_EQ(w.read("BMP\\Z00006_1920x1080.png"), QByteArray("taken"));
  EXPECT_EQ(w.read("BMP\\Z00007.BMP"), w.read("BMP\\Z00002.BMP"));
  EXPECT_EQ(w.read("BMP\\Z00007_1920x1080.png"), w.read("hd\\2027-03.png"));
  EXPECT_EQ(w.read("TMP\\BMPSAVEAUTO_VAL.TXT"), QByteArray(" 7 \r\n"));
  EXPECT_TRUE(w.console.errors.isEmpty()) << w.console.errors.join('\n').toStdString();
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// The background's fit: without the record, with the record at stretch and with --fit
// stretch the pictures are what they always were (the whole picture stretched over the
// output, then the month); fill and whole follow the record, and the options override it.
TEST(RenderRun, WithoutTheFitRecordOrWithStretchThePicturesAreAsBefore) {
  RenderScratch w;
  QImage photo(200, 100, QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) photo.setPixel(x, y, qRgb(x, y * 2, (x ^ y) & 255));
  writeBmp24(photo, w.host("BMP\\BACK.BMP"));
  const CalendarSettings s = w.settings();
  const PreparedMonth month = prepareMonth(w.studio->dir, s, CalendarLook{});
  for (const QSize size : {QSize(1024, 768), QSize(640, 360)}) {
    Canvas before(size);
    drawCalendarComposition(before, backgroundForOutput(photo, size), s, month.extras,
                            OutputScale::forOutput(size));
    const QString sizeArg = QStringLiteral("--size %1x%2").arg(size.width()).arg(size.height());
    const auto picture = [&](const char* args, const char* out) {
      EXPECT_EQ(
          w.run(QStringLiteral("%1 %2 --format png --out %3").arg(args, sizeArg, out).toUtf8()),
          kExitOk);
      return decodePicture(w.read(QStringLiteral("%1\\2024-05.png").arg(out)))
          .convertToFormat(QImage::Format_RGB32);
    };
    QFile::remove(w.host("TMP\\FIT_VAL.TXT"));
    EXPECT_TRUE(picture("", "none") == before.image());
    EXPECT_FALSE(QFile::exists(w.host("TMP\\FIT_VAL.TXT"))) << "a run never writes the record";
    EXPECT_TRUE(picture("--fit stretch", "option") == before.image());
    writePhotoFit(*w.studio, {FitMode::Stretch, 100, 900});
    EXPECT_TRUE(picture("", "record") == before.image());
    writePhotoFit(*w.studio, {FitMode::Fill, 100, 900});
    const QImage filled = picture("", "fill");
    EXPECT_FALSE(filled == before.image());
    EXPECT_TRUE(picture("--fit stretch", "over") == before.image()) << "the option wins";
    EXPECT_TRUE(picture("--fit fill --focus 100,900 --size 640x360", "same") == filled);
    EXPECT_FALSE(picture("--focus 900,900", "moved") == filled);
    for (const char* out : {"none", "option", "record", "fill", "over", "same", "moved"})
      QDir(w.host(out)).removeRecursively();
  }
}

// On an upright A4 page (its photo filled to the page's own shape) the calendar keeps
// its shape (its lengths grow by the smaller factor).
TEST(RenderRun, AnUprightPaperIsTurnedAndTheCalendarKeepsItsShape) {
  RenderScratch w;
  writePhotoFit(*w.studio, {FitMode::Fill, 500, 500});
  ASSERT_EQ(w.run("--size a4 --orientation portrait --dpi 60 --format png --out page"), kExitOk);
  ASSERT_EQ(w.run("--size a4 --dpi 60 --format png --out wide"), kExitOk);
  const QImage page = QImage::fromData(w.read("page\\2024-05.png"));
  const QImage wide = QImage::fromData(w.read("wide\\2024-05.png"));
  ASSERT_EQ(page.size(), QSize(496, 702));
  ASSERT_EQ(wide.size(), QSize(702, 496));
  // The frame's outer outline: its left column and top row, then its width and height.
  const auto frame = [](const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 8) box |= QRect(x, y, 1, 1);
    return box;
  };
  const QRect upright = frame(page), across = frame(wide);
  // The same shape, each at its smaller factor: 496 / 1024 upright, 496 / 768 across.
  EXPECT_NEAR(double(upright.width()) / upright.height(), double(across.width()) / across.height(),
              0.02);
  EXPECT_NEAR(double(upright.width()) / across.width(), (496.0 / 1024) / (496.0 / 768), 0.02);
  // Its place moves with each side's own factor.
  EXPECT_NEAR(upright.left(), 120 * 496.0 / 1024, 2);
  EXPECT_NEAR(upright.top(), 90 * 702.0 / 768, 2);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// --place auto: each month's calendar at the calmest place of its background, the same place
// and picture the window's おまかせ配置 saves; without it (or with --place recorded) the
// recorded place, byte for byte.
TEST(RenderRun, PlaceAutoPutsEveryMonthInACalmCornerAsTheWindowsButtonDoes) {
  RenderScratch w;
  CalendarSettings s = w.settings();
  s.sizeStep = 2;
  s.frameWidth = 16;
  s.calendarX = 450;
  s.calendarY = 300;
  writeSettings(*w.studio, s);
  writeBmp24(test::calmCornersPicture(), w.host("BMP\\BACK.BMP"));

  ASSERT_EQ(w.run("--year 2024 --months 1-12 --place auto --out calm"), kExitOk);
  ASSERT_EQ(w.run("--year 2024 --months 1-12 --out recorded"), kExitOk);
  ASSERT_EQ(w.run("--year 2024 --months 1-12 --place recorded --out same"), kExitOk);
  EXPECT_TRUE(w.console.errors.isEmpty()) << w.console.errors.join('\n').toStdString();
  const BusyMap map(test::calmCornersPicture());
  for (int m = 1; m <= 12; ++m) {
    const auto name = [m](const char* out) {
      return QStringLiteral("%1\\2024-%2.bmp").arg(out).arg(m, 2, 10, QChar('0'));
    };
    s.month = static_cast<std::int16_t>(m);
    const QPointF at = calmCalendarPlace(map, s, CalendarLook{});
    EXPECT_TRUE(test::kCalmBottomRight.contains(
        calendarBox(s, {}, static_cast<float>(at.x()), static_cast<float>(at.y()))))
        << m;
    ASSERT_FALSE(w.read(name("calm")).isEmpty()) << m;
    EXPECT_NE(w.read(name("calm")), w.read(name("recorded"))) << m;
    EXPECT_EQ(w.read(name("same")), w.read(name("recorded"))) << m;
  }
  EXPECT_EQ(w.settings().calendarX, 450) << "a run never moves the record";

  // The window's button and save cell, in the same folder: the same picture.
  s.month = 5;
  writeSettings(*w.studio, s);
  startCalmPlacing(*w.studio);
  ASSERT_EQ(w.studio->mode, Mode::Placing);
  w.studio->mode = placingPress(*w.studio, QPointF(5, 5));
  ASSERT_EQ(w.studio->mode, Mode::Idle);
  const QStringList saved = QDir(w.host("BMP")).entryList({"Z0*.BMP"});
  ASSERT_EQ(saved.size(), 1);
  EXPECT_EQ(w.read(QStringLiteral("BMP\\") + saved[0]), w.read("calm\\2024-05.bmp"));
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// --colours auto: each month's box colours as おまかせ色 chooses them in the window, the
// saved picture the same; the records untouched by the run.
TEST(RenderRun, ColoursAutoMakesThePictureTheWindowsButtonAndSaveMake) {
  RenderScratch w;
  writeBmp24(test::calmCornersPicture(), w.host("BMP\\BACK.BMP"));
  CalendarSettings s = w.settings();
  s.sizeStep = 2;
  s.calendarX = 450;
  s.calendarY = 300;
  writeSettings(*w.studio, s);
  const QByteArray record = w.read("TMP\\VALK10.TXT");
  ASSERT_EQ(w.run("--year 2024 --months 5-5 --colours auto --out col"), kExitOk);
  ASSERT_EQ(w.run("--year 2024 --months 5-5 --colours recorded --out rec"), kExitOk);
  ASSERT_EQ(w.run("--year 2024 --months 5-5 --out plain"), kExitOk);
  EXPECT_EQ(w.read("TMP\\VALK10.TXT"), record);
  EXPECT_NE(w.read("col\\2024-05.bmp"), w.read("plain\\2024-05.bmp"));
  EXPECT_EQ(w.read("rec\\2024-05.bmp"), w.read("plain\\2024-05.bmp"));

  s.month = 5;
  writeSettings(*w.studio, s);
  chooseCalmColours(*w.studio);
  startPlacing(*w.studio);
  w.studio->mode = placingPress(*w.studio, QPointF(5, 5));
  ASSERT_EQ(w.studio->mode, Mode::Idle);
  const QStringList saved = QDir(w.host("BMP")).entryList({"Z0*.BMP"});
  ASSERT_EQ(saved.size(), 1);
  EXPECT_EQ(w.read(QStringLiteral("BMP\\") + saved[0]), w.read("col\\2024-05.bmp"));
}

}  // namespace
}  // namespace cc
