/*
 * Drives the real main window with mouse clicks, first through the button-text tool and then
 * through the paste tool. After each step it checks the mode, the canvas as shown, and the picture
 * and files the tool leaves behind. ToolWindow builds, shows and loads the window over a
 * PlacementScene, then clears the scripted dialogs, so prompts() holds only what a flow raised.
 * Presses choose menu entries by their position, so the coordinates follow the panel layout.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "app/main_window.h"
#include "draw/selection_menu.h"
#include "files/paste_record.h"
#include "platform/bmp_file.h"
#include "support/placement_scene.h"
#include "tools/button_text_tool.h"
#include "tools/paste_tool.h"

namespace cc {
namespace {

// Any pixel a tool did not draw on should keep this colour, on screen and in the saved picture.
constexpr ColourValue kBack = test::PlacementScene::kBackground;

// The real window over a scene with a one-colour background chosen.
struct ToolWindow {
  ToolWindow() {
    form = std::make_unique<MainWindow>(scene.dir.path(), &scene.dialogs);
    form->show();
    EXPECT_TRUE(form->load());
    // This drops the prompts raised while loading, so a test compares only the prompts of its own
    // flow.
    scene.dialogs.clear();
  }
  void press(int x, int y) {
    QTest::mouseClick(&form->canvasWidget(), Qt::LeftButton, {}, QPoint(x, y));
  }
  void click(Control c) { QTest::mouseClick(form->panel().button(c), Qt::LeftButton); }
  ColourValue shown(int x, int y) {
    // grab() renders the widget as it is shown, so this reads the screen rather than the canvas
    // buffer.
    return fromQRgb(form->canvasWidget().grab().toImage().pixel(x, y));
  }
  QImage saved(const char* name) { return decodeBmp24Fast(scene.read(name)); }

  test::PlacementScene scene;
  std::unique_ptr<MainWindow> form;
};

TEST(ButtonToolFlow, EveryChoiceThenTwoPlacesAndTheSaveCellGiveOneSavedButtonPicture) {
  ToolWindow w;
  Studio& studio = w.form->studio();
  w.click(Control::ButtonTextButton);
  EXPECT_EQ(studio.mode, Mode::ButtonFont);
  w.press(160, 680);  // ＭＳ 明朝: the first entry, eight characters and a blank, is 144 wide
  // This is the scripted reply to the text prompt checked at the end of the test.
  w.scene.dialogs.answer("決定");
  w.press(30, 680);  // size 2
  w.press(60, 680);  // frame width 8: "0" and "4" take 24 pixels each
  w.press(60, 680);  // "↓"
  EXPECT_EQ(studio.mode, Mode::ButtonTextColour);
  // The cells are 16 pixels wide, so n * 16 + 8 is the middle of cell n: colour 15 is pressed at x
  // = 248.
  for (int n : {15, 12, 1}) w.press(n * 16 + 8, 696);  // text white, fill light red to dark blue
  EXPECT_EQ(studio.mode, Mode::ButtonPlace);
  EXPECT_EQ(w.shown(0, 0), colourOfNumber(12)) << "the save cell";
  w.press(100, 100);
  w.press(400, 300);
  EXPECT_EQ(w.shown(400, 300), 0) << "the button's outline at the second place";
  // The second press moves the button, and its first place goes back to the background.
  EXPECT_EQ(w.shown(100, 100), kBack) << "one button at a time";
  // This press is on the save cell, which was checked at (0, 0) above.
  w.press(10, 10);
  EXPECT_EQ(studio.mode, Mode::Idle);
  EXPECT_EQ(w.shown(600, 620), kWindowColour) << "the idle screen again";

  // The reference picture draws the same button directly, with the same text, font, size, frame
  // and colours, on a fresh canvas filled with the background.
  test::Scratch expected;
  expected.studio->canvas.fillBox(0, 0, 1023, 767, kBack);
  showButton(*expected.studio, "決定", 400, 300, "ＭＳ 明朝", 2, 8, colourOfNumber(15),
             colourOfNumber(12), colourOfNumber(1), 1);
  EXPECT_EQ(w.saved("BMP\\Z00002.BMP"), expected.studio->canvas.image());
  EXPECT_EQ(w.scene.dialogs.prompts(),
            (QStringList{"表示ボタン文字 を指定下さい。 (ヌル：前回値)  (  大きさ=2  )",
                         "BMP\\Z00002.BMPの　名前で保存されました。\n\n"}));
  // The tool's temporary pictures are removed once it has saved.
  for (const char* gone : {"TMP\\FIXEDTMP.BMP", "TMP\\SELA_DSP.BMP", "TMP\\GUDANITMP.BMP"})
    EXPECT_FALSE(QFile::exists(w.scene.host(gone))) << gone;
}

TEST(PasteToolFlow, FormMagnificationPlaceAndSaveGiveOneSavedPastePicture) {
  ToolWindow w;
  QImage pic(120, 80, QImage::Format_RGB32);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) pic.setPixel(x, y, x < 60 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
  writeBmp24(pic, w.scene.host("BMP\\PASTE.BMP"));
  PasteSettings p;
  p.path = "BMP\\PASTE.BMP";
  // The settings must name the picture before the tool starts, because the tool reads them.
  writePasteSettings(w.form->studio(), p);
  Studio& studio = w.form->studio();

  w.click(Control::PasteButton);
  EXPECT_EQ(studio.mode, Mode::PasteMenu);
  EXPECT_EQ(w.shown(1020, 680), colourOfNumber(4)) << "the step menu";
  w.press(150, 680);  // 形態
  w.press(70, 680);   // 左右逆
  w.press(200, 680);  // 倍率
  w.press(540, 680);  // 200: nine entries of 32 pixels, then six of 40
  w.press(10, 680);   // 位置
  EXPECT_EQ(studio.mode, Mode::PastePlace);
  w.press(500, 100);
  w.press(16, 16);  // the end cell: back to the step menu
  EXPECT_EQ(studio.mode, Mode::PasteMenu);
  w.press(300, 680);  // [保存]
  EXPECT_EQ(studio.mode, Mode::Idle);
  EXPECT_EQ(w.form->panel().widget(Control::PasteButton)->pos(), QPoint(290, 460));

  const QImage saved = w.saved("BMP\\Z00002.BMP");
  ASSERT_FALSE(saved.isNull());
  // At 200% the picture covers 240 by 160. After the left-right flip, the pixel near the left edge
  // takes the colour of the right half, and the pixel at offset 237 takes the colour of the left
  // half.
  EXPECT_EQ(fromQRgb(saved.pixel(500 + 16 + 2, 100 + 16 + 2)), colourOfNumber(9)) << "mirrored";
  EXPECT_EQ(fromQRgb(saved.pixel(500 + 16 + 237, 100 + 16 + 2)), colourOfNumber(12));
  EXPECT_EQ(fromQRgb(saved.pixel(500 + 32 + 240 - 1, 100 + 32 + 160 - 1)), 0) << "frame corner";
  // The step menu and the chooser rows are drawn only on screen and must not appear in the saved
  // file.
  for (auto [x, y] : {std::pair{0, 0}, {8, 8}, {1020, 680}, {1020, 695}, {1020, 710}})
    EXPECT_EQ(fromQRgb(saved.pixel(x, y)), kBack) << x << "," << y;
  const PasteSettings after = readPasteSettings(studio);
  // The stored place is the press at (500, 100), together with the chosen form and magnification.
  EXPECT_EQ(std::tuple(after.left, after.top, after.form, after.magnification),
            std::tuple(500.0f, 100.0f, std::int16_t(1), std::int16_t(200)));
}

}  // namespace
}  // namespace cc
