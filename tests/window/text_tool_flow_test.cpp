/*
 * Drives the text tool through the main window from start to finish. The text button opens the
 * font menu, a press picks the font, queued input answers supply the text, a size press leads to
 * the colour chooser, and a colour press leads to placing. Two places are pressed, and the save
 * cell returns the window to idle. The test then checks the prompts, the text record and the saved
 * picture. That picture must match a scratch canvas holding only the background and the text at
 * the last place.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "app/main_window.h"
#include "draw/free_text.h"
#include "draw/selection_menu.h"
#include "platform/bmp_file.h"
#include "support/placement_scene.h"
#include "tools/text_tool.h"

namespace cc {
namespace {

constexpr ColourValue kBack = test::PlacementScene::kBackground;

TEST(TextToolFlow, FontSizeTextColourTwoPlacesAndTheSaveCellGiveOneSavedTextPicture) {
  test::PlacementScene scene;  // a one-colour background chosen
  MainWindow form(scene.dir.path(), &scene.dialogs);
  form.show();
  ASSERT_TRUE(form.load());
  scene.dialogs.clear();
  Studio& studio = form.studio();
  // The `shown` helper below grabs the widget, so both helpers work on what the window shows
  // rather than on the canvas image alone.
  const auto press = [&](int x, int y) {
    QTest::mouseClick(&form.canvasWidget(), Qt::LeftButton, {}, QPoint(x, y));
  };
  const auto shown = [&](int x, int y) {
    return fromQRgb(form.canvasWidget().grab().toImage().pixel(x, y));
  };

  QTest::mouseClick(form.panel().button(Control::TextButton), Qt::LeftButton);
  EXPECT_EQ(studio.mode, Mode::TextFont);
  EXPECT_FALSE(
      form.panel().widget(Control::TextButton)->geometry().intersects(form.canvasWidget().rect()));
  EXPECT_EQ(shown(1020, 680), colourOfNumber(4)) << "the font menu";
  EXPECT_EQ(shown(500, 300), kBack);

  press(100, 680);  // 明朝
  EXPECT_EQ(studio.mode, Mode::TextSizeAndText);
  // The answers are queued before the size press. The empty one makes the box ask again, which is
  // why the same prompt appears twice in the check further down.
  scene.dialogs.answer("");
  scene.dialogs.answer("ABC");
  press(50, 680);  // size 3
  EXPECT_EQ(studio.mode, Mode::TextColour);
  EXPECT_EQ(shown(8, 680), colourFromParts(63, 63, 63)) << "the colour chooser";

  // Colour cells are 16 pixels wide, so 9*16+8 = 152 is the middle of cell 9.
  press(9 * 16 + 8, 696);  // colour number 9, blue
  EXPECT_EQ(studio.mode, Mode::TextPlace);
  EXPECT_EQ(shown(1020, 680), kBack) << "the chooser is gone";
  EXPECT_EQ(shown(0, 0), colourOfNumber(12)) << "the save cell";
  press(200, 150);
  press(520, 380);
  EXPECT_EQ(studio.mode, Mode::TextPlace);
  EXPECT_EQ(shown(1020, 695), colourOfNumber(2)) << "the placing prompt";

  // The save cell is also hit at (16, 16), not only at (8, 8) as in the calendar flow.
  press(16, 16);
  EXPECT_EQ(studio.mode, Mode::Idle);
  EXPECT_EQ(form.panel().widget(Control::TextButton)->pos(), QPoint(290, 400));
  EXPECT_EQ(shown(600, 620), kWindowColour) << "the idle screen again";

  const QString prompt = QStringLiteral("表示文字 を指定下さい。 (  大きさ=3  )");
  EXPECT_EQ(scene.dialogs.prompts(),
            (QStringList{prompt, prompt, "BMP\\Z00002.BMPの　名前で保存されました。\n\n"}));
  EXPECT_EQ(scene.dialogs.shown()[0].title, QStringLiteral("表示文字"));
  // The record holds the text, the font, then the size, the colour value and the second place 520,
  // 380; the first place does not remain.
  EXPECT_EQ(scene.read("TMP\\F_MOJI_VAL.TXT"),
            QByteArray("ABC\r\nＭＳ 明朝\r\n 3  16711680  520  380 \r\n"));
  // The save leaves neither the temporary picture nor the menu snapshot behind.
  EXPECT_FALSE(QFile::exists(scene.host("TMP\\FIXEDTMP.BMP")));
  EXPECT_FALSE(QFile::exists(scene.host(kMenuSnapshot)));

  // Exactly the background and the text at the second place: nothing of the menus, the
  // chooser, the save cell or the first place.
  test::Scratch expected;
  // Corners 0,0 and 1023,767 are inclusive, so the fill covers the whole 1024x768 canvas.
  expected.studio->canvas.fillBox(0, 0, 1023, 767, kBack);
  drawFreeText(expected.studio->canvas, "ABC", 520, 380, QStringLiteral("ＭＳ 明朝"), 3,
               colourOfNumber(9));
  const QImage saved = decodeBmp24Fast(scene.read("BMP\\Z00002.BMP"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved, expected.studio->canvas.image());
  EXPECT_EQ(fromQRgb(saved.pixel(0, 0)), kBack);
}

}  // namespace
}  // namespace cc
