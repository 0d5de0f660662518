/*
 * Exercises the real main window over a fresh temporary folder. The tests cover its title and
 * control geometry, the fit chooser, the holiday tooltips, where presses go, scaling on small
 * screens, and how panel clicks rewrite the TMP records and redraw the preview. Window creates the
 * folders and a default background, then builds, shows and loads the window with scripted dialogs;
 * each test reads back the files the window wrote there. The last tests check that a fatal stop
 * leaves the event loop, and that long work runs off the event thread while other events are
 * refused.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/bmp_file.h"
#include "tools/panel_layout.h"

namespace cc {
namespace {

// Members are destroyed in reverse order, so form goes before dialogs and before the folder it
// uses.
struct Window {
  Window() {
    for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
    // The default background, so the idle screen shows no placeholder.
    QImage background(64, 48, QImage::Format_RGB32);
    background.fill(Qt::darkGreen);
    // The test builds this path with forward slashes itself, while the program's own names use
    // backslashes.
    writeBmp24(background, dir.filePath("BMP/A.BMP"));
    form = std::make_unique<MainWindow>(dir.path(), &dialogs);
    form->show();
    EXPECT_TRUE(form->load());
  }
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> form;
};

TEST(MainWindow, WindowCanvasAndControls) {
  Window w;
  EXPECT_EQ(w.form->windowTitle(), QStringLiteral("calcanvas — カレンダー画像作成"));
  EXPECT_GE(w.form->width(), 1024);
  EXPECT_GE(w.form->height(), 768);
  EXPECT_EQ(w.form->canvasWidget().geometry(), QRect(0, 0, 1024, 768));
  // (400, 655) is the idle-screen point that the fit chooser test also keeps clear.
  EXPECT_EQ(w.form->studio().canvas.pixel(400, 655), kWindowColour);

  WidgetPanel& p = w.form->panel();
  EXPECT_EQ(p.button(Control::PlaceButton)->text(), QStringLiteral("カレンダ貼り付け"));
  EXPECT_EQ(p.widget(Control::PlaceButton)->geometry(), QRect(290, 370, 113, 25));
  EXPECT_EQ(p.widget(Control::ButtonTextButton)->size(), QSize(121, 25));
  EXPECT_EQ(p.widget(Control::SizeGroup)->size(), QSize(153, 57));
  EXPECT_EQ(p.optionButton(3, 4)->text(), QStringLiteral("日本（漢字）"));
  EXPECT_EQ(p.optionButton(3, 4)->geometry(), QRect(8, 120, 81, 33));
  // The year list runs from 1800 to 2200 inclusive: 2200 - 1800 + 1 = 401 rows.
  EXPECT_EQ(p.rowCount(1), 401);
  EXPECT_EQ(p.rowText(1, 0), QStringLiteral("1800"));
  EXPECT_EQ(p.rowText(1, 400), QStringLiteral("2200"));
  EXPECT_EQ(p.rowCount(2), 12);
  EXPECT_EQ(p.rowText(3, 12), QStringLiteral("96"));
  EXPECT_EQ(p.checkBox(7)->text(), QStringLiteral("土"));
  EXPECT_EQ(p.widget(Control::SaturdayCheck)->pos(), QPoint(228, 462));
  EXPECT_EQ(p.button(Control::SelectorButton)->text(), QStringLiteral("背景  [背景/貼り付け]画像"));
  EXPECT_EQ(p.widget(Control::TitleLabel)->pos(), QPoint(760, 16));
  // Every named font resolves to a font with Japanese glyphs.
  EXPECT_TRUE(QFontInfo(p.widget(Control::YearLabel)->font()).family().startsWith("IPA"));
}

// "写真の合わせ方": stands clear of every control on the canvas and of the point the real
// window's checks read the idle screen at, shows its three fits, stores a choice at once and
// is disabled while a tool works.
TEST(MainWindow, TheFitChooserStandsClearAndStoresTheFitAtOnce) {
  Window w;
  WidgetPanel& p = w.form->panel();
  const QRect fit = p.widget(Control::FitChooser)->geometry();
  EXPECT_EQ(fit, QRect(112, 592, 236, 24));
  for (int i = 0; i < kControlCount; ++i) {
    const QWidget* other = p.widget(static_cast<Control>(i));
    // Controls parked at kOffCanvas are not on the canvas, so they cannot overlap the chooser.
    if (static_cast<Control>(i) != Control::FitChooser && other->x() != kOffCanvas)
      EXPECT_FALSE(fit.intersects(other->geometry())) << "control " << i;
  }
  EXPECT_FALSE(fit.contains(400, 655));
  QComboBox* box = p.fitBox();
  ASSERT_EQ(box->count(), 3);
  EXPECT_EQ(box->itemText(1), QStringLiteral("切り抜いて全面に"));
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_GE(box->width(), box->sizeHint().width()) << "the longest entry fits";
  box->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's choice
  // would emit it.
  emit box->activated(1);
  QFile record(w.dir.filePath("TMP/FIT_VAL.TXT"));
  ASSERT_TRUE(record.open(QIODevice::ReadOnly));
  EXPECT_EQ(record.readAll(), QByteArray(" 1  500  500 \r\n"));
  EXPECT_TRUE(box->isEnabled());
  // Starting a tool moves the panel off the canvas, and the chooser is disabled with it.
  QTest::mouseClick(p.button(Control::TextButton), Qt::LeftButton);
  EXPECT_FALSE(box->isEnabled()) << "off the canvas with the panel";
}

TEST(MainWindow, HolidayOptionsShowTheHeadingOfTheirSetAsATooltip) {
  Window w;
  QFile set(w.dir.filePath("DATA/ADDITION_HOLIDAY_04.TXT"));
  ASSERT_TRUE(set.open(QIODevice::WriteOnly));
  // The first line of a set file is its heading, which the option's tooltip shows.
  set.write("追加休日4：見出し\r\n1月\r\n");
  set.close();
  // The idle screen is redrawn so the panel picks up the set file written above.
  showIdleScreen(w.form->studio());
  QRadioButton* four = w.form->panel().optionButton(5, 4);
  EXPECT_EQ(four->toolTip(), QStringLiteral("追加休日4：見出し"));
  // No file for set 0 is written here, and its tip names ADDITION_HOLIDAY_00.TXT.
  EXPECT_TRUE(w.form->panel().optionButton(5, 0)->toolTip().contains(
      QStringLiteral("ADDITION_HOLIDAY_00.TXT")));

  // An import rewrites the set while the window runs: the tip shown next is the new heading.
  ASSERT_TRUE(set.open(QIODevice::WriteOnly));
  set.write("取り込み: closing-days.ics（12日）\r\n1月\r\n");
  set.close();
  // A tooltip event makes the option read its set file again, so the tip follows the rewritten
  // heading.
  QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), four->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(four, &hover);
  EXPECT_EQ(four->toolTip(), QStringLiteral("取り込み: closing-days.ics（12日）"));
}

TEST(MainWindow, PressesOnLabelsAndFramesNeverReachTheCanvas) {
  Window w;
  QSignalSpy presses(&w.form->canvasWidget(), &CanvasWidget::pressed);
  WidgetPanel& p = w.form->panel();
  for (Control c : {Control::HolidayLabel, Control::YearLabel, Control::DriveLabel,
                    Control::FillDirectionGroup, Control::MonthStyleGroup}) {
    // Both buttons are pressed on every label and frame, and none of them may reach the canvas.
    QTest::mouseClick(p.widget(c), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(p.widget(c), Qt::RightButton, {}, QPoint(3, 3));
  }
  EXPECT_EQ(presses.count(), 0);
  // The canvas reports a press with its own coordinates as floats, for the right button as well.
  QTest::mouseClick(&w.form->canvasWidget(), Qt::RightButton, {}, QPoint(900, 300));
  ASSERT_EQ(presses.count(), 1);
  EXPECT_EQ(presses[0][0].toFloat(), 900.0f);
  EXPECT_EQ(presses[0][1].toFloat(), 300.0f);
}

TEST(MainWindow, OnASmallScreenTheCanvasIsShownScaledAndPressesLandOnCanvasPixels) {
  Window w;
  // When the screen has room for 768 rows, no scaled view is made.
  w.form->fitTo(QSize(1366, 900));
  EXPECT_EQ(w.form->shownScale(), 1.0) << "a screen with room keeps the natural size";
  EXPECT_EQ(w.form->findChild<QGraphicsView*>(), nullptr);

  // 676 / 768 ≈ 0.8802 is the scale at which the canvas just fits this height.
  w.form->fitTo(QSize(1366, 676));
  const double s = w.form->shownScale();
  EXPECT_DOUBLE_EQ(s, 676.0 / 768.0);
  EXPECT_LE(w.form->height(), 676);
  auto* view = w.form->findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(w.form->canvasWidget().size(), QSize(1024, 768)) << "the canvas keeps its size";
  // A press on the view lands on the canvas pixel under it, and a control still gets its
  // click: the selector button switches.
  QSignalSpy presses(&w.form->canvasWidget(), &CanvasWidget::pressed);
  // 900 * s ≈ 792.19, so the view point is (793, 265). Dividing by s and flooring gives the canvas
  // pixel (900, 301).
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    QPoint(int(900 * s) + 1, int(300 * s) + 1));
  ASSERT_EQ(presses.count(), 1);
  EXPECT_EQ(presses[0][0].toFloat(), std::floor((int(900 * s) + 1) / s));
  EXPECT_EQ(presses[0][1].toFloat(), std::floor((int(300 * s) + 1) / s));
  QPushButton* selector = w.form->panel().button(Control::SelectorButton);
  const QPoint centre = selector->geometry().center();
  // The click goes through the scaled view to the control under it, not to the canvas.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    QPoint(int(centre.x() * s), int(centre.y() * s)));
  EXPECT_EQ(selector->text(), QStringLiteral("貼付  [背景/貼り付け]画像"));
  // A larger window (the desktop maximised it) shows the canvas larger, never above 1.
  w.form->resize(2000, 1000);
  EXPECT_DOUBLE_EQ(w.form->shownScale(), 1.0);
  // Here the width is the limit: 800 / 1024 = 0.78125, which is below 700 / 768 ≈ 0.911.
  w.form->resize(800, 700);
  EXPECT_DOUBLE_EQ(w.form->shownScale(), 800.0 / 1024.0);
}

TEST(MainWindow, NoticeButtonShowsTheNotice) {
  Window w;
  QTest::mouseClick(w.form->panel().button(Control::NoticeButton), Qt::LeftButton);
  ASSERT_EQ(w.dialogs.shown().size(), 1u);
  EXPECT_EQ(w.dialogs.shown()[0].title, QStringLiteral(" "));
}

// Returns an empty array when the file is missing, so a check on its contents then simply fails.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(MainWindow, PanelClicksChangeTheRecordAndThePreview) {
  Window w;
  WidgetPanel& p = w.form->panel();
  const QString record = w.dir.filePath("TMP/VALK10.TXT");
  // This is the preview area from (695, 380) to (1023, 767): 329 by 388 pixels.
  auto preview = [&] { return w.form->studio().canvas.image().copy(695, 380, 329, 388); };

  QImage before = preview();
  QTest::mouseClick(p.checkBox(1), Qt::LeftButton, {}, QPoint(5, 16));
  EXPECT_TRUE(p.checkBox(1)->isChecked());
  // The line of check states now shows check 1 set.
  EXPECT_TRUE(readFile(record).endsWith(" 0  1  0  0  0  0  0  0 \r\n"));
  EXPECT_NE(preview(), before) << "Sundays turn red";

  before = preview();
  QTest::mouseClick(p.optionButton(2, 1), Qt::LeftButton, {}, QPoint(5, 16));
  EXPECT_TRUE(readFile(record).contains("  1800  1  1  0  1  4 ")) << readFile(record).data();
  EXPECT_NE(preview(), before) << "a smaller calendar";

  before = preview();
  QListWidget* years = p.list(1);
  // The row must be scrolled into view before its rectangle can take a click.
  years->scrollToItem(years->item(5));
  QTest::mouseClick(years->viewport(), Qt::LeftButton, {},
                    years->visualItemRect(years->item(5)).center());
  EXPECT_EQ(years->currentRow(), 5);
  EXPECT_TRUE(readFile(record).contains("  1805  1  1 ")) << readFile(record).data();
  // F_LIST.TXT holds one row index per list, and the year list is now at row 5.
  EXPECT_EQ(readFile(w.dir.filePath("TMP/F_LIST.TXT")), QByteArray(" 5 \r\n 0 \r\n 0 \r\n"));
  EXPECT_NE(preview(), before);
}

// The calendar conventions: each check writes its field of TMP\CALE_EX_VAL.TXT and the
// preview follows; a restart sets the checks from the record again.
TEST(MainWindow, ConventionChecksWriteTheirRecordAndThePreviewFollows) {
  const QString record = QStringLiteral("TMP/CALE_EX_VAL.TXT");
  {
    Window w;
    WidgetPanel& p = w.form->panel();
    const auto preview = [&] { return w.form->studio().canvas.image().copy(695, 380, 329, 388); };
    // Loading alone must not create the record.
    EXPECT_FALSE(QFile::exists(w.dir.filePath(record))) << "only a click writes it";
    // Row 0 is 1800, so row 2027 - 1800 = 227 selects 2027.
    p.selectRow(1, 2027 - 1800);  // a year the era can name
    const struct {
      int check;
      const char* stored;
    } clicks[] = {{8, " 1 -1  0 \r\n"}, {9, " 1  16711680  0 \r\n"}, {10, " 1  16711680  1 \r\n"}};
    for (const auto& c : clicks) {
      const QImage before = preview();
      QCheckBox* box = p.checkBox(c.check);
      ASSERT_NE(box->x(), kOffCanvas);
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
      EXPECT_TRUE(box->isChecked()) << c.check;
      EXPECT_EQ(readFile(w.dir.filePath(record)), QByteArray(c.stored)) << c.check;
      EXPECT_NE(preview(), before) << c.check;
    }
    // The window again on the same folder.
    w.form.reset();
    w.form = std::make_unique<MainWindow>(w.dir.path(), &w.dialogs);
    w.form->show();
    ASSERT_TRUE(w.form->load());
    for (int n : {8, 9, 10}) EXPECT_TRUE(w.form->panel().checkBox(n)->isChecked()) << n;
    // Loading the record again leaves its contents as they were.
    EXPECT_EQ(readFile(w.dir.filePath(record)), QByteArray(" 1  16711680  1 \r\n"));
  }
}

// The marks: 週番号 and 予定 write TMP\EVENTS_VAL.TXT, the preview follows, and a restart
// sets the checks from the record.
TEST(MainWindow, MarkChecksWriteTheirRecordAndThePreviewFollows) {
  const QString record = QStringLiteral("TMP/EVENTS_VAL.TXT");
  Window w;
  QFile events(w.dir.filePath("DATA/EVENTS.TXT"));
  ASSERT_TRUE(events.open(QIODevice::WriteOnly));
  // The first line of the events file is its heading.
  events.write("予定\r\n");
  // An event every day, whichever month the preview shows.
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 28; ++d)
      events.write("*/" + QByteArray::number(m) + "/" + QByteArray::number(d) + ",x\r\n");
  events.close();
  WidgetPanel& p = w.form->panel();
  const auto preview = [&] { return w.form->studio().canvas.image().copy(695, 380, 329, 388); };
  const struct {
    int check;
    const char* stored;
  } clicks[] = {{11, " 0  1  16776960 \r\n"}, {12, " 1  1  16776960 \r\n"}};
  for (const auto& c : clicks) {
    const QImage before = preview();
    QCheckBox* box = p.checkBox(c.check);
    ASSERT_NE(box->x(), kOffCanvas);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_TRUE(box->isChecked()) << c.check;
    EXPECT_EQ(readFile(w.dir.filePath(record)), QByteArray(c.stored)) << c.check;
    EXPECT_NE(preview(), before) << c.check;
  }
  w.form.reset();
  w.form = std::make_unique<MainWindow>(w.dir.path(), &w.dialogs);
  w.form->show();
  ASSERT_TRUE(w.form->load());
  for (int n : {11, 12}) EXPECT_TRUE(w.form->panel().checkBox(n)->isChecked()) << n;
}

TEST(MainWindow, AFatalStopEndsTheEventLoopCleanly) {
  Window w;
  bool after = false;
  w.form->handle([&] {
    // after must stay false: endProgram does not return to the rest of the handler.
    w.form->studio().dialogs.message("x", Icon::Stop, std::nullopt);
    endProgram();
    after = true;
  });
  EXPECT_FALSE(after);
  // If the loop has not ended after five seconds, the guard exits it with 7. A result of 0 shows
  // that the stop, not the guard, ended the loop.
  QTimer::singleShot(5000, qApp, [] { QApplication::exit(7); });  // guard
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// The event loop the window runs while a long job works: it paints and fires timers, but a
// press or click handled meanwhile is dropped, and a close waits for the end of the event.
TEST(MainWindow, LongWorkRunsOffTheEventThreadAndNothingElseStartsMeanwhile) {
  Window w;
  const bool quits = qApp->quitOnLastWindowClosed();
  // Without this the close below would quit the application. The setting is put back at the end of
  // the test.
  qApp->setQuitOnLastWindowClosed(false);
  ASSERT_NE(w.form->studio().background, nullptr);
  // offThread and timerFired are written or read on the worker thread, so they are atomic.
  std::atomic<bool> timerFired = false, offThread = false;
  bool handledMeanwhile = false, workingMeanwhile = false;
  // A zero timer fires only while an event loop runs, so it fires during the long job.
  QTimer::singleShot(0, [&] {
    workingMeanwhile = w.form->working();
    // This handle comes while work is running, so it must be dropped.
    w.form->handle([&] { handledMeanwhile = true; });
    // The close is held until the outer event ends.
    w.form->close();
    timerFired = true;
  });
  w.form->handle([&] {
    // runLong runs the job on another thread and keeps the window's event loop turning until the
    // job ends. Without that loop the timer would never set timerFired.
    w.form->studio().runLong([&] {
      offThread = QThread::currentThread() != qApp->thread();
      // The event loop must run while the job waits, or this never ends.
      while (!timerFired) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
  });
  EXPECT_TRUE(offThread);
  EXPECT_TRUE(workingMeanwhile);
  EXPECT_FALSE(handledMeanwhile);
  EXPECT_FALSE(w.form->working());
  EXPECT_TRUE(w.form->isVisible()) << "the close waits for the event's end";
  // The held close takes effect once events run again.
  QTest::qWait(50);
  EXPECT_FALSE(w.form->isVisible());
  bool handledAfter = false;
  // Now that the work is over, a new event is handled at once.
  w.form->handle([&] { handledAfter = true; });
  EXPECT_TRUE(handledAfter);
  qApp->setQuitOnLastWindowClosed(quits);
}

}  // namespace
}  // namespace cc
