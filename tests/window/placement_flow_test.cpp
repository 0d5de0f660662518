#include <gtest/gtest.h>

#include <QTest>

#include "app/main_window.h"
#include "support/placement_scene.h"

namespace cc {
namespace {

constexpr ColourValue kBack = test::PlacementScene::kBackground;

struct PlacementWindow {
  PlacementWindow() {
    form = std::make_unique<MainWindow>(scene.dir.path(), &scene.dialogs);
    form->show();
    EXPECT_TRUE(form->load());
    scene.dialogs.clear();
  }
  void press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&form->canvasWidget(), button, {}, QPoint(x, y));
  }
  void clickCalendarButton() {
    QTest::mouseClick(form->panel().button(Control::PlaceButton), Qt::LeftButton);
  }
  ColourValue shown(int x, int y) {  // what the window shows, not only the canvas image
    return fromQRgb(form->canvasWidget().grab().toImage().pixel(x, y));
  }

  test::PlacementScene scene;  // background chosen, May 2024 at (300, 200)
  std::unique_ptr<MainWindow> form;
};

TEST(PlacementFlow, ButtonThreePressesAndTheSaveCellGiveOneSavedCalendarPicture) {
  PlacementWindow w;
  Studio& studio = w.form->studio();
  w.clickCalendarButton();
  EXPECT_EQ(studio.mode, Mode::Placing);
  EXPECT_FALSE(w.form->panel()
                   .widget(Control::PlaceButton)
                   ->geometry()
                   .intersects(w.form->canvasWidget().rect()));
  EXPECT_EQ(w.shown(300, 200), 0) << "the calendar at its stored place";
  EXPECT_EQ(w.shown(0, 0), colourOfNumber(12));

  w.press(120, 90, Qt::RightButton);
  w.press(600, 120, Qt::MiddleButton);
  w.press(450, 330);
  EXPECT_EQ(w.shown(450, 330), 0);
  EXPECT_EQ(w.shown(120, 90), kBack) << "one calendar at a time";
  EXPECT_EQ(w.shown(1000, 695), colourOfNumber(1)) << "the status line";
  EXPECT_TRUE(w.scene.dialogs.shown().empty());

  w.press(8, 8);
  const QImage saved(w.scene.host("BMP\\Z00002.BMP"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(fromQRgb(saved.pixel(450, 330)), 0) << "the box frame at the third point";
  EXPECT_EQ(fromQRgb(saved.pixel(449, 329)), kBack);
  EXPECT_EQ(fromQRgb(saved.pixel(900, 100)), kBack);
  EXPECT_EQ(fromQRgb(saved.pixel(120, 90)), kBack);
  EXPECT_EQ(fromQRgb(saved.pixel(0, 0)), kBack) << "no save cell";
  EXPECT_EQ(fromQRgb(saved.pixel(16, 16)), kBack);
  EXPECT_EQ(fromQRgb(saved.pixel(1000, 695)), kBack) << "no status line";
  const CalendarSettings rec = w.scene.settings();
  EXPECT_EQ(std::pair(rec.calendarX, rec.calendarY), std::pair(450.0f, 330.0f));
  EXPECT_EQ(w.scene.dialogs.prompts(),
            QStringList{QStringLiteral("BMP\\Z00002.BMPの　名前で保存されました。\n\n")});

  EXPECT_EQ(studio.mode, Mode::Idle);
  EXPECT_EQ(w.form->panel().widget(Control::PlaceButton)->pos(), QPoint(290, 370));
  EXPECT_EQ(w.shown(600, 620), kWindowColour) << "the idle screen again";
}

// A month the list cannot show, written behind the panel's back, reads as January: the
// calendar button places the calendar instead of the program stopping.
// The record's 0 is "not set": the button says so, the panel stays and the mode is 30; a
// press then says it again and draws nothing.
TEST(PlacementFlow, AnUnsetMonthIsToldAndNothingIsPlaced) {
  PlacementWindow w;
  Studio& studio = w.form->studio();
  CalendarSettings rec = w.scene.settings();
  rec.month = 0;
  writeSettings(*w.scene.studio, rec);

  w.clickCalendarButton();
  EXPECT_EQ(w.scene.dialogs.prompts(), QStringList{QStringLiteral("月が未設定")});
  EXPECT_EQ(studio.mode, Mode::Placing);
  EXPECT_NE(w.shown(300, 200), 0) << "nothing placed";
  EXPECT_EQ(w.scene.settings().month, 0);
}

}  // namespace
}  // namespace cc
