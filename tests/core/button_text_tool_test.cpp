/*
 * Tests for the button-text tool. rightmostWhite finds how far drawn text reaches by scanning a
 * probe area for white pixels. showButton sizes a bevelled box to that measured text and draws the
 * text inside it. probedRightEnd measures the same text on its own with drawFreeText so the tests
 * can check that sizing. ButtonSession drives the tool through its menu presses, text prompt and
 * colour chooser until the record in TMP\F_BUMO_VAL.TXT is written. The sessions rely on
 * PlacementScene's background and on fake dialogs that answer prompts and record what was shown.
 */
#include "tools/button_text_tool.h"

#include <gtest/gtest.h>

#include <QFile>

#include "draw/button.h"
#include "draw/free_text.h"
#include "draw/palette.h"
#include "files/button_record.h"
#include "platform/bmp_file.h"
#include "shell/dispatch.h"
#include "shell/start_up.h"
#include "shell/tool_start.h"
#include "support/placement_scene.h"

namespace cc {
namespace {

using test::PlacementScene;
// Untouched pixels keep this colour, which tells them apart from the box and its outline.
constexpr ColourValue kBack = PlacementScene::kBackground;
constexpr float kMenuY = 680;

// The rightmost column holding exact white in the rectangle, pixel by pixel; -1 for none.
int whiteEdge(const Canvas& c, QRect r) {
  // Walking columns from the right and returning at the first white pixel in any row gives the
  // rightmost white column.
  for (int x = r.right(); x >= r.left(); --x)
    for (int y = r.top(); y <= r.bottom(); ++y)
      if (c.pixel(x, y) == colourOfNumber(15)) return x;
  return -1;
}

// Where a text's white pixels end when drawn as the probe draws it, found independently.
int probedRightEnd(const QString& text, std::int16_t size) {
  // Uses a scratch studio of its own, so the measurement never touches the canvas under test.
  test::Scratch s;
  // Fills the whole canvas with colour 1, so the only white left afterwards is the text's.
  s.studio->canvas.fillBox(0, 0, 1023, 767, colourOfNumber(1));
  drawFreeText(s.studio->canvas, text, 100, 100, QStringLiteral("ＭＳ Ｐゴシック"), size,
               colourOfNumber(15));
  // From x 100 a width of 924 reaches x 1023; size * 16 + 1 rows cover the text height.
  return whiteEdge(s.studio->canvas, QRect(100, 100, 924, size * 16 + 1));
}

TEST(ButtonText, TheRightmostWhiteColumnOfTheProbeAreaCountsAndNothingOffTheCanvas) {
  Canvas c;
  c.fillBox(0, 0, 1023, 767, colourOfNumber(1));
  c.fillBox(131, 105, 131, 105, colourOfNumber(15));
  c.fillBox(120, 110, 120, 110, colourOfNumber(15));
  c.fillBox(140, 99, 140, 99, colourOfNumber(15));  // above the probe area
  // The white pixel at (131, 105) lies inside the 48 by 16 area from (100, 100); the one at (140,
  // 99) lies above it and is not counted.
  EXPECT_EQ(rightmostWhite(c, 100, 100, 48, 16), 131.0f) << "W would be 4 * 4 + 32 = 48";
  // The fractional start is kept: 100.25 plus the 31 columns up to the white one.
  EXPECT_EQ(rightmostWhite(c, 100.25f, 100, 48, 16), 131.25f) << "XS plus the column count";
  EXPECT_EQ(rightmostWhite(c, 100, 106, 48, 16), 120.0f);
  // Starting right of every white pixel gives the start minus one, here 131.
  EXPECT_EQ(rightmostWhite(c, 132, 100, 48, 16), 131.0f) << "none: XS - 1";
  c.fillBox(1023, 300, 1023, 300, colourOfNumber(15));
  // The area is clipped at x 1023, so a width of 5000 still finds the pixel in column 1023.
  EXPECT_EQ(rightmostWhite(c, 1000, 290, 5000, 32), 1023.0f) << "past x = 1023 nothing counts";
  EXPECT_EQ(rightmostWhite(c, 2000, 290, 50, 32), 1999.0f);
  // Even an area far larger than the canvas only reports columns on the canvas.
  EXPECT_EQ(rightmostWhite(c, -500, -500, 100000, 100000), 1023.0f);
}

TEST(ButtonText, TheBoxIsSizedToTheDrawnTextAndTheTextSitsTwoFrameWidthsIn) {
  struct {
    const char* text;
    std::int16_t frameWidth;
  } cases[] = {{"田中", 4}, {"AB", 8}, {"AB  ", 8}, {"   ", 4}};
  for (const auto& k : cases) {
    test::Scratch s;
    Canvas& c = s.studio->canvas;
    c.fillBox(0, 0, 1023, 767, kBack);
    const QString text = QString::fromUtf8(k.text);
    showButton(*s.studio, text, 100, 100, QStringLiteral("ＭＳ Ｐゴシック"), 1, k.frameWidth,
               colourOfNumber(0), colourOfNumber(14), colourOfNumber(14), 0);
    const int right = probedRightEnd(text, 1);  // -1 for blanks only
    // For example, frame width 4 with blanks only gives a width of 16, and a frame width of 8 adds
    // 32 to the measured text width.
    const int width = 4 * k.frameWidth + (right < 0 ? 0 : right - 100 + 1),
              height = 4 * k.frameWidth + 16;
    // Outline at 100 + width and background one column past it, so the box covers exactly width +
    // 1 columns from x 100.
    EXPECT_EQ(c.pixel(100 + width, 110), 0) << k.text << ": the black outline at the right";
    EXPECT_EQ(c.pixel(101 + width, 110), kBack) << k.text;
    EXPECT_EQ(c.pixel(110, 100 + height), 0) << k.text;
    EXPECT_EQ(c.pixel(110, 101 + height), kBack) << k.text;
    EXPECT_EQ(c.pixel(99, 110), kBack) << k.text;
    // The probe picture TMP\GUDANITMP.BMP is deleted once measuring is done.
    EXPECT_FALSE(QFile::exists(s.host("TMP\\GUDANITMP.BMP"))) << "only there while measuring";
    if (QByteArray(k.text) == "   ") EXPECT_EQ(width, 16) << "four frame widths, no text";
  }
  EXPECT_EQ(probedRightEnd("AB  ", 1), probedRightEnd("AB", 1)) << "trailing blanks add nothing";
}

TEST(ButtonText, FrameWidthZeroDrawsTheTextAloneAtThePoint) {
  test::Scratch s, expected;
  for (test::Scratch* x : {&s, &expected}) x->studio->canvas.fillBox(0, 0, 1023, 767, kBack);
  // With frame width 0 the box colours and direction are unused; the result equals the text drawn
  // by drawFreeText alone.
  showButton(*s.studio, "Ok", 300.5f, 200, QStringLiteral("ＭＳ 明朝"), 2, 0, colourOfNumber(4),
             colourOfNumber(14), colourOfNumber(9), 1);
  drawFreeText(expected.studio->canvas, "Ok", 300.5f, 200, QStringLiteral("ＭＳ 明朝"), 2,
               colourOfNumber(4));
  EXPECT_EQ(s.studio->canvas.image(), expected.studio->canvas.image());
}

// A fill direction the box cannot take ends the program before the probe file is written
// or anything is drawn; without a frame there is no box and no check.
TEST(ButtonText, ABadFillDirectionEndsTheProgramBeforeDrawing) {
  test::Scratch s;
  const QImage before = s.studio->canvas.image();
  // Fill direction 2 with frame width 4 throws ProgramEnd after a stop-icon "Sub NIJIBOX 2"
  // message, leaving the canvas and the probe file untouched.
  EXPECT_THROW(showButton(*s.studio, "Ok", 100, 100, QStringLiteral("ＭＳ 明朝"), 2, 4,
                          colourOfNumber(4), colourOfNumber(14), colourOfNumber(9), 2),
               ProgramEnd);
  ASSERT_EQ(s.dialogs.prompts(), QStringList{"Sub NIJIBOX 2"});
  EXPECT_EQ(s.dialogs.shown()[0].icon, Icon::Stop);
  EXPECT_EQ(s.studio->canvas.image(), before);
  EXPECT_FALSE(QFile::exists(s.host("TMP\\GUDANITMP.BMP")));

  s.dialogs.clear();
  // The same direction with frame width 0 draws and shows no message.
  showButton(*s.studio, "Ok", 100, 100, QStringLiteral("ＭＳ 明朝"), 2, 0, colourOfNumber(4),
             colourOfNumber(14), colourOfNumber(9), 2);
  EXPECT_TRUE(s.dialogs.prompts().isEmpty());
  EXPECT_NE(s.studio->canvas.image(), before);
}

// The idle screen over a chosen one-colour background, the button-text tool started.
struct ButtonSession : PlacementScene {
  ButtonSession() {
    // Start-up must succeed; clearing the dialogs leaves only the tool's own prompts for the tests
    // to check.
    EXPECT_TRUE(startUp(*studio));
    dialogs.clear();
    startButtonTool(*studio);
  }
  void press(float x, float y) { dispatchPress(*studio, {x, y}); }
  // Font 1, size 1, the answer, frame width 4 ("4" is the second entry), direction "→".
  void upToColours(const QString& answer) {
    press(10, kMenuY);
    // Queued before the next press so that the text prompt, which already knows size 1, gets this
    // answer.
    dialogs.answer(answer);
    press(4, kMenuY);
    press(30, kMenuY);
    press(10, kMenuY);
  }
  // Reads back the settings the tool last stored.
  ButtonSettings record() { return readButtonSettings(*studio); }
};

TEST(ButtonText, AnEmptyAnswerTakesTheLastTextAndSampleAtFirst) {
  ButtonSession s;
  s.upToColours("");
  EXPECT_EQ(s.record().text, QStringLiteral("SAMPLE"));
  // The empty answer falls back to SAMPLE, which is also written as the last text, ending in CRLF.
  EXPECT_EQ(s.read("TMP\\F_BUMO_STR_VAL.TXT"), QByteArray("SAMPLE\r\n"));
  EXPECT_EQ(s.studio->mode, Mode::ButtonTextColour);
  EXPECT_EQ(s.dialogs.prompts(),
            QStringList{"表示ボタン文字 を指定下さい。 (ヌル：前回値)  (  大きさ=1  )"});
  EXPECT_EQ(s.dialogs.shown()[0].title, QStringLiteral("表示ボタン文字"));

  QString last = "ボタン";
  writeLastButtonText(*s.studio, last);
  last.clear();
  // After an empty write the stored text is still "ボタン", which the new session picks up for an
  // empty answer.
  writeLastButtonText(*s.studio, last);  // an empty text is not stored
  ButtonSession again;
  again.write("TMP\\F_BUMO_STR_VAL.TXT", s.read("TMP\\F_BUMO_STR_VAL.TXT"));
  again.upToColours("");
  EXPECT_EQ(again.record().text, QStringLiteral("ボタン"));
}

TEST(ButtonText, TheRecordAndTheThreeColourCaptions) {
  ButtonSession s;
  s.upToColours("押す,ここ");
  const auto chooserShows = [&](const QString& caption) {
    test::Scratch ref;
    drawColourChooser(ref.studio->canvas, 43, caption);
    // Compares the 33-pixel strip from y 672 across the whole width with a chooser drawn alone
    // with the caption.
    return s.studio->canvas.image().copy(0, 672, 1024, 33) ==
           ref.studio->canvas.image().copy(0, 672, 1024, 33);
  };
  EXPECT_TRUE(chooserShows("文字色を指定。  ( 大きさ＝1)  [ 文字列＝押す,ここ ]"));
  // Colour cell n is 16 pixels wide, so n * 16 + 8 presses its middle at y 696.
  s.press(12 * 16 + 8, 696);  // text colour: number 12
  EXPECT_TRUE(chooserShows("開始色（背景）を指定。 ( 大きさ＝1)  [ 文字列＝押す,ここ ]"));
  s.press(14 * 16 + 8, 696);  // start: number 14
  EXPECT_TRUE(chooserShows("背景の終了色を指定。 ( 大きさ＝1)  [ 文字列＝押す,ここ ]"));
  // A press outside the chooser leaves the mode as it was.
  s.press(600, 300);  // off the chooser
  EXPECT_EQ(s.studio->mode, Mode::ButtonEndColour);
  s.press(9 * 16 + 8, 696);  // end: number 9
  EXPECT_EQ(s.studio->mode, Mode::ButtonPlace);
  s.press(250.5f, 120);
  // After the text and font lines, one line of numbers holds size 1, colour 255, frame width 4,
  // direction 0, the start and end colours and the pressed point 250.5, 120.
  EXPECT_EQ(s.read("TMP\\F_BUMO_VAL.TXT"), QByteArray("押す,ここ\r\nＭＳ Ｐゴシック\r\n") + " 0" +
                                               QByteArray(12, ' ') +
                                               " 1  255  4  0  65535  16711680  250.5  120 \r\n");
  const ButtonSettings b = s.record();
  EXPECT_EQ(b.text, QStringLiteral("押す,ここ"));
  EXPECT_EQ(
      std::tuple(b.sizeStep, b.frameWidth, b.fillDirection, b.colour, b.startColour, b.endColour),
      std::tuple(std::int16_t(1), std::int16_t(4), std::int16_t(0), 255, 65535, 16711680));
}

TEST(ButtonText, TheFirstPressOnTheSaveCellSavesTheButtonAtTheOrigin) {
  ButtonSession s;
  s.upToColours("AB");
  for (int n : {0, 14, 9}) s.press(n * 16 + 8, 696);
  ASSERT_EQ(s.studio->mode, Mode::ButtonPlace);
  // The first press in the save cell stores the button as BMP\Z00002.BMP and returns to idle.
  s.press(16, 16);
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  const QImage saved = decodeBmp24Fast(s.read("BMP\\Z00002.BMP"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(fromQRgb(saved.pixel(0, 0)), 0) << "the box's outline at (0, 0)";
  EXPECT_EQ(fromQRgb(saved.pixel(1020, 695)), kBack) << "no status strip";
  for (const char* gone : {"TMP\\FIXEDTMP.BMP", "TMP\\SELA_DSP.BMP", "TMP\\GUDANITMP.BMP"})
    EXPECT_FALSE(QFile::exists(s.host(gone))) << gone;
}

TEST(ButtonText, WithoutABackgroundPictureThePanelStays) {
  PlacementScene s;
  ASSERT_TRUE(startUp(*s.studio));
  // With TMP\VALK_10_GA.TXT emptied, the tool shows the no-picture message yet still enters
  // ButtonFont, and its control keeps x 290.
  s.write("TMP\\VALK_10_GA.TXT", "");
  s.dialogs.clear();
  startButtonTool(*s.studio);
  EXPECT_EQ(s.dialogs.prompts(), QStringList{QStringLiteral("画像が選択されていません。")});
  EXPECT_EQ(s.panel.left(Control::ButtonTextButton), 290);
  EXPECT_EQ(s.studio->mode, Mode::ButtonFont);
}

}  // namespace
}  // namespace cc
