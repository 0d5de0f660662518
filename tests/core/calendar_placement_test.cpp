#include "tools/calendar_placement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/safe_file.h"
#include "shell/dispatch.h"
#include "shell/start_up.h"
#include "support/placement_scene.h"
#include "tools/preview.h"

namespace cc {
namespace {

using test::PlacementScene;
constexpr ColourValue kBack = PlacementScene::kBackground;

TEST(CalendarButton, PaintsBackgroundCalendarSaveCellAndStatusLineOverAHiddenPanel) {
  PlacementScene s;
  ASSERT_TRUE(startUp(*s.studio));
  startPlacing(*s.studio);
  EXPECT_TRUE(s.dialogs.shown().empty());
  EXPECT_EQ(s.studio->mode, Mode::Placing);
  for (Control gone :
       {Control::PlaceButton, Control::YearList, Control::TitleLabel, Control::NoticeButton})
    EXPECT_EQ(s.panel.left(gone), kOffCanvas) << int(gone);
  const Canvas& c = s.studio->canvas;
  EXPECT_EQ(c.pixel(900, 100), kBack);
  EXPECT_EQ(c.pixel(299, 199), kBack);
  EXPECT_EQ(c.pixel(300, 200), 0) << "the calendar stands at its stored place";
  EXPECT_EQ(c.pixel(0, 0), colourOfNumber(12));
  EXPECT_EQ(c.pixel(16, 16), colourOfNumber(12));
  EXPECT_EQ(c.pixel(17, 17), kBack);
  EXPECT_EQ(c.pixel(1000, 695), colourOfNumber(1)) << "the status line";
}

// A year or month of 0 (or any value outside the panel's lists) written into the record
// behind the panel's back reads as the record's default: placing goes on with it, where the
// month drawing would otherwise stop the program.
TEST(CalendarButton, AYearOrMonthOutsideTheListsReadsAsTheDefault) {
  struct Case {
    std::int16_t year, month;
  } cases[] = {{-100, 13}, {32767, -5}, {1799, 5}, {2024, 13}};
  for (const Case& c : cases) {
    PlacementScene s;
    ASSERT_TRUE(startUp(*s.studio));
    CalendarSettings rec = s.settings();
    rec.year = c.year;
    rec.month = c.month;
    writeSettings(*s.studio, rec);
    s.dialogs.clear();
    startPlacing(*s.studio);
    EXPECT_TRUE(s.dialogs.shown().empty()) << c.year << "/" << c.month;
    EXPECT_EQ(s.studio->mode, Mode::Placing);
    EXPECT_EQ(s.studio->canvas.pixel(300, 200), 0) << "the calendar at its place";
    const CalendarSettings read = s.settings();
    EXPECT_EQ(read.year, c.year >= 1800 && c.year <= 2200 ? c.year : 2000);
    EXPECT_EQ(read.month, c.month >= 1 && c.month <= 12 ? c.month : 1);
  }
}

// 0 is the record's "not set": the calendar button, a placing press and the save cell each
// say which is missing, and none of them draws, saves or ends the program.
TEST(CalendarButton, AnUnsetYearOrMonthIsToldAtEveryStepAndNothingIsDrawnOrSaved) {
  const QString noYear = QStringLiteral("年が未設定"), noMonth = QStringLiteral("月が未設定");
  struct Case {
    std::int16_t year, month;
    QStringList told;
  } cases[] = {{0, 5, {noYear}}, {2024, 0, {noMonth}}, {0, 0, {noYear, noMonth}}};
  for (const Case& c : cases) {
    PlacementScene s;
    ASSERT_TRUE(startUp(*s.studio));
    CalendarSettings rec = s.settings();
    rec.year = c.year;
    rec.month = c.month;
    writeSettings(*s.studio, rec);
    EXPECT_EQ(s.settings().year, c.year) << "0 is kept";
    EXPECT_EQ(s.settings().month, c.month) << "0 is kept";
    const QByteArray record = s.read("TMP\\VALK10.TXT");
    s.dialogs.clear();
    showPreview(*s.studio);
    EXPECT_TRUE(s.dialogs.shown().empty()) << "the preview says nothing";
    const QImage preview = s.studio->canvas.image().copy(695, 380, 329, 388);
    QImage empty(preview.size(), preview.format());
    empty.fill(toQRgb(kWindowColour));
    EXPECT_EQ(preview, empty) << "and draws nothing";
    const QImage idle = s.studio->canvas.image().copy();
    for (const QPointF press : {QPointF(-1, -1), QPointF(400, 300), QPointF(8, 8)}) {
      s.dialogs.clear();
      if (press.x() < 0)
        startPlacing(*s.studio);
      else
        dispatchPress(*s.studio, {press.x(), press.y()});
      EXPECT_EQ(s.dialogs.prompts(), c.told) << c.year << "/" << c.month << " " << press.x();
      EXPECT_EQ(s.studio->mode, Mode::Placing);
      EXPECT_EQ(s.studio->canvas.image(), idle) << "nothing drawn";
      EXPECT_EQ(s.panel.left(Control::PlaceButton), 290) << "the panel stays";
    }
    EXPECT_EQ(s.read("TMP\\VALK10.TXT"), record) << "nothing moved";
    EXPECT_FALSE(QFile::exists(s.host("BMP\\Z00002.BMP"))) << "nothing saved";
  }
}

TEST(CalendarPlacing, OnlyOneCalendarAndTheSavedPictureIsRebuiltFromTheRecord) {
  PlacementScene s;
  ASSERT_TRUE(startUp(*s.studio));
  startPlacing(*s.studio);
  dispatchPress(*s.studio, {100, 100});
  dispatchPress(*s.studio, {500, 400});
  const Canvas& c = s.studio->canvas;
  EXPECT_EQ(c.pixel(500, 400), 0);
  EXPECT_EQ(c.pixel(100, 100), kBack) << "the earlier calendar is painted over";
  EXPECT_EQ(c.pixel(0, 0), colourOfNumber(12));
  EXPECT_EQ(c.pixel(1000, 695), colourOfNumber(1));

  dispatchPress(*s.studio, {5, 5});
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  const QImage saved = decodeBmp24Fast(s.read("BMP\\Z00002.BMP"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(fromQRgb(saved.pixel(500, 400)), 0);
  EXPECT_EQ(fromQRgb(saved.pixel(0, 0)), kBack) << "no save cell";
  EXPECT_EQ(fromQRgb(saved.pixel(1000, 695)), kBack) << "no status line";
  EXPECT_EQ(s.dialogs.prompts().last(),
            QStringLiteral("BMP\\Z00002.BMPの　名前で保存されました。\n\n"));
}

// A press puts the background back only where the last press drew; the canvas must still be
// what a full paint gives, and the window must be told of every pixel that changed. Places
// over the save cell, the status line and past the edges, on a background of noise.
TEST(CalendarPlacing, PressesInARowLeaveWhatOnePressAtTheLastPlaceLeavesAndTellEveryChange) {
  PlacementScene s;
  writeBmp24(test::calmCornersPicture(), s.host(PlacementScene::kBackgroundName));
  ASSERT_TRUE(startUp(*s.studio));
  startPlacing(*s.studio);
  const QPointF presses[] = {{420, 280}, {150, 120}, {17, 17},   {600, 690}, {900, 700},
                             {-80, 500}, {150, 120}, {150, 120}, {700, 20}};
  for (const QPointF& at : presses) {
    const QImage before = s.studio->canvas.image().copy();
    s.studio->canvas.takeDirty();
    dispatchPress(*s.studio, at);
    const QImage after = s.studio->canvas.image();
    const QRegion told = s.studio->canvas.takeDirty();
    if (at == QPointF(150, 120))
      EXPECT_FALSE(told.contains(QPoint(1010, 600))) << "far from both calendars: not repainted";
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (before.pixel(x, y) != after.pixel(x, y))
          ASSERT_TRUE(told.contains(QPoint(x, y)))
              << "pixel " << x << "," << y << " after a press at " << at.x() << "," << at.y();

    // A fresh window pressed once at the same place paints everything.
    PlacementScene fresh;
    writeBmp24(test::calmCornersPicture(), fresh.host(PlacementScene::kBackgroundName));
    ASSERT_TRUE(startUp(*fresh.studio));
    startPlacing(*fresh.studio);
    dispatchPress(*fresh.studio, at);
    ASSERT_EQ(after, fresh.studio->canvas.image())
        << "after a press at " << at.x() << "," << at.y();
  }
  // The saved picture has neither the save cell nor the status line, whatever the canvas
  // showed under them.
  dispatchPress(*s.studio, {5, 5});
  const QImage saved = decodeBmp24Fast(s.read("BMP\\Z00002.BMP"));
  ASSERT_FALSE(saved.isNull());
  const QImage noise = test::calmCornersPicture();
  EXPECT_EQ(saved.pixel(1000, 695), noise.pixel(1000, 695)) << "no status line";
  EXPECT_EQ(saved.pixel(3, 3), noise.pixel(3, 3)) << "no save cell";
}

TEST(CalendarPlacing, ASaveRightAfterTheButtonUsesTheStoredPlace) {
  PlacementScene s(40, 60);
  ASSERT_TRUE(startUp(*s.studio));
  startPlacing(*s.studio);
  dispatchPress(*s.studio, {16, 16});
  const QImage saved = decodeBmp24Fast(s.read("BMP\\Z00002.BMP"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(fromQRgb(saved.pixel(40, 60)), 0);
  EXPECT_EQ(fromQRgb(saved.pixel(39, 59)), kBack);
  EXPECT_EQ(std::pair(s.settings().calendarX, s.settings().calendarY), std::pair(40.0f, 60.0f));
}

// Ways a chosen background can stop being readable, each turning the file named into
// something the picture reader refuses.
struct Breakage {
  const char* what;
  void (*breakFile)(PlacementScene&, const QString& name);
};
const Breakage kBreakages[] = {
    {"deleted", [](PlacementScene& s, const QString& n) { QFile::remove(s.host(n)); }},
    {"not a picture", [](PlacementScene& s, const QString& n) { s.write(n, "plain text"); }},
    {"cut short", [](PlacementScene& s, const QString& n) { s.write(n, s.read(n).left(1000)); }},
};

TEST(CalendarPlacing, AnUnreadableBackgroundIsToldAndNothingChanges) {
  for (const Breakage& b : {kBreakages[1], kBreakages[2]}) {
    for (auto [x, y] : {std::pair{400.0f, 300.0f}, {8.0f, 8.0f}}) {
      PlacementScene s;
      ASSERT_TRUE(startUp(*s.studio));
      startPlacing(*s.studio);
      b.breakFile(s, PlacementScene::kBackgroundName);
      s.dialogs.clear();
      const QImage before = s.studio->canvas.image().copy();
      const QByteArray record = s.read("TMP\\VALK10.TXT");

      dispatchPress(*s.studio, {x, y});
      const QString where = QStringLiteral("%1 at %2").arg(b.what).arg(x);
      ASSERT_EQ(s.dialogs.shown().size(), 1u) << where.toStdString();
      EXPECT_TRUE(s.dialogs.prompts()[0].contains(s.host(PlacementScene::kBackgroundName)));
      EXPECT_EQ(s.studio->canvas.image(), before) << where.toStdString();
      EXPECT_EQ(s.studio->mode, Mode::Placing);
      EXPECT_EQ(s.read("TMP\\VALK10.TXT"), record);
      EXPECT_TRUE(s.read("BMP\\Z00002.BMP").isEmpty()) << "nothing saved";
      EXPECT_TRUE(s.read("TMP\\BMPSAVEAUTO_VAL.TXT").isEmpty()) << "no number used up";
    }
  }
}

// A background deleted while placing is told once and gives way to the placeholder, in both
// records, and placing goes on over it: the calendar can still be moved and saved.
// Placing draws the background the settings record names. The picture record is the
// calendar button's; losing it afterwards changes nothing, and a background file that is
// gone is told, with the calendar and the record left where they were.
TEST(CalendarPlacing, PlacingTakesTheBackgroundOfTheSettingsRecord) {
  {
    PlacementScene s;
    ASSERT_TRUE(startUp(*s.studio));
    startPlacing(*s.studio);
    QFile::remove(s.host("TMP\\VALK_10_GA.TXT"));
    s.dialogs.clear();
    dispatchPress(*s.studio, {400, 300});
    EXPECT_TRUE(s.dialogs.shown().empty());
    EXPECT_EQ(s.studio->canvas.pixel(400, 300), 0) << "moved";
    EXPECT_EQ(s.studio->canvas.pixel(900, 100), PlacementScene::kBackground);
    EXPECT_EQ(s.settings().backgroundPath, PlacementScene::kBackgroundName);
    dispatchPress(*s.studio, {8, 8});
    EXPECT_EQ(s.studio->mode, Mode::Idle);
    const QImage saved = decodeBmp24Fast(s.read("BMP\\Z00002.BMP"));
    EXPECT_EQ(fromQRgb(saved.pixel(400, 300)), 0);
    EXPECT_EQ(fromQRgb(saved.pixel(900, 100)), PlacementScene::kBackground);
  }
  {
    PlacementScene s;
    ASSERT_TRUE(startUp(*s.studio));
    startPlacing(*s.studio);
    QFile::remove(s.host(PlacementScene::kBackgroundName));
    const QImage before = s.studio->canvas.image().copy();
    for (const QPointF press : {QPointF(400, 300), QPointF(8, 8)}) {
      s.dialogs.clear();
      dispatchPress(*s.studio, {press.x(), press.y()});
      ASSERT_EQ(s.dialogs.prompts().size(), 1);
      EXPECT_TRUE(s.dialogs.prompts()[0].contains(s.host(PlacementScene::kBackgroundName)))
          << s.dialogs.prompts()[0].toStdString();
      EXPECT_EQ(s.studio->canvas.image(), before);
      EXPECT_EQ(s.studio->mode, Mode::Placing);
    }
    EXPECT_EQ(s.settings().backgroundPath, PlacementScene::kBackgroundName) << "the choice is kept";
    EXPECT_EQ(s.settings().calendarX, 300);
    EXPECT_FALSE(QFile::exists(s.host("BMP\\Z00002.BMP")));
  }
}

// The button reads the background record, which puts a placeholder in for a deleted file;
// what it cannot read is a file that is there but broken, or the default name when the
// record is empty. The idle screen stays usable, so the mode stays too.
TEST(CalendarButton, AnUnreadableBackgroundIsToldAndTheIdleScreenStays) {
  const Breakage emptyRecord = {"empty record", [](PlacementScene& s, const QString&) {
                                  s.write("TMP\\VALK_10_GA.TXT", "");
                                }};
  for (const Breakage& b : {kBreakages[1], kBreakages[2], emptyRecord}) {
    PlacementScene s;
    ASSERT_TRUE(startUp(*s.studio));
    b.breakFile(s, PlacementScene::kBackgroundName);
    const QImage before = s.studio->canvas.image().copy();
    s.dialogs.clear();
    startPlacing(*s.studio);
    ASSERT_EQ(s.dialogs.shown().size(), 1u) << b.what;
    const QString named = b.breakFile == emptyRecord.breakFile ? QStringLiteral("BMP\\Z00000.BMP")
                                                               : PlacementScene::kBackgroundName;
    EXPECT_TRUE(s.dialogs.prompts()[0].contains(s.host(named))) << b.what;
    EXPECT_EQ(s.studio->canvas.image(), before) << b.what;
    EXPECT_EQ(s.panel.left(Control::PlaceButton), 290);
    EXPECT_EQ(s.panel.left(Control::TitleLabel), 760);
    EXPECT_EQ(s.studio->mode, Mode::Idle);
  }
}

// A save that fails (here a folder stands where the picture should go) is told and placing
// goes on, so the calendar can be saved once the way is clear.
TEST(CalendarPlacing, AFailedSaveKeepsThePlacement) {
  PlacementScene s;
  ASSERT_TRUE(startUp(*s.studio));
  startPlacing(*s.studio);
  dispatchPress(*s.studio, {400, 300});
  // A folder where the picture is written: the write fails.
  const QString sibling = siblingPathOf(s.host("BMP\\numbered"));
  ASSERT_TRUE(QDir().mkpath(sibling));
  s.dialogs.clear();
  dispatchPress(*s.studio, {8, 8});
  QDir().rmdir(sibling);
  EXPECT_EQ(s.studio->mode, Mode::Placing);
  ASSERT_EQ(s.dialogs.prompts().size(), 1);
  EXPECT_TRUE(s.dialogs.prompts()[0].contains("保存できませんでした"));
  EXPECT_EQ(s.studio->canvas.pixel(400, 300), 0) << "the calendar where it was";
  EXPECT_EQ(s.studio->canvas.pixel(0, 0), colourOfNumber(12)) << "the save cell, to try again";
  dispatchPress(*s.studio, {8, 8});
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  EXPECT_EQ(fromQRgb(decodeBmp24Fast(s.read("BMP\\Z00003.BMP")).pixel(400, 300)), 0);
}

}  // namespace
}  // namespace cc
