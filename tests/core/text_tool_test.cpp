/*
 * Walks the text tool through its steps: font menu, size plus text dialog, colour chooser, then
 * placing or saving. The tests check the mode after each press, the text record F_MOJI_VAL.TXT and
 * the saved picture. They also check that every menu font resolves to an installed family, and
 * that a missing, unreadable or deleted background leaves the screen alone or falls back to the
 * placeholder. TextSession starts the idle screen and the tool so that each test begins at the
 * font step.
 */
#include "tools/text_tool.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>

#include "draw/free_text.h"
#include "draw/selection_menu.h"
#include "files/text_record.h"
#include "platform/bmp_file.h"
#include "platform/fonts.h"
#include "shell/dispatch.h"
#include "shell/start_up.h"
#include "shell/tool_start.h"
#include "support/placement_scene.h"

namespace cc {
namespace {

using test::PlacementScene;
constexpr ColourValue kBack = PlacementScene::kBackground;
constexpr float kMenuY = 680;  // row 43
// A background snapshot file that several tests require to be absent after the tool finishes or
// refuses to start.
const QString kFixed = QStringLiteral("TMP\\FIXEDTMP.BMP");

// Whether any pixel of the rectangle has exactly the colour.
bool holds(const QImage& image, QRect r, ColourValue colour) {
  // The rectangle is clipped to the image so that pixel() is only asked for points inside it.
  r &= image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (fromQRgb(image.pixel(x, y)) == colour) return true;
  return false;
}

// The idle screen over a chosen one-colour background, the text tool started.
struct TextSession : PlacementScene {
  TextSession() {
    EXPECT_TRUE(startUp(*studio));
    // Dialogs from start-up are dropped so that tests count only what the tool shows.
    dialogs.clear();
    startTextTool(*studio);
  }
  void press(float x, float y) { dispatchPress(*studio, {x, y}); }
  // Font entry at x, size entry k (1..9), the answers, colour number j: ready to place.
  void upToPlacing(float fontX, int size, const QStringList& answers, int colourNumber) {
    press(fontX, kMenuY);
    // Answers are queued before the size press, because that press is the one that asks for the
    // text.
    for (const QString& a : answers) dialogs.answer(a);
    // Size entries are 24 pixels wide from x 0: size 1 is pressed at x 4 and size 3 at x 52.
    press(24.0f * (size - 1) + 4, kMenuY);
    // Colour cells are 16 pixels wide on the row at y 696, so colour number 12 is pressed at x
    // 200.
    press(colourNumber * 16.0f + 8, 696);
  }
  TextSettings record() { return readTextSettings(*studio); }
};

TEST(TextTool, TheFirstPressOnTheSaveCellSavesTheTextAtTheOrigin) {
  TextSession s;
  s.upToPlacing(100, 2, {"Ab"}, 0);
  ASSERT_EQ(s.studio->mode, Mode::TextPlace);
  // The first press on the cell at (16, 16) saves the picture with the text at the origin as
  // Z00002.BMP and ends the tool.
  s.press(16, 16);
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  const QImage saved = decodeBmp24Fast(s.read("BMP\\Z00002.BMP"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_TRUE(holds(saved, QRect(0, 0, 40, 32), 0)) << "black text at (0, 0)";
  EXPECT_FALSE(holds(saved, QRect(0, 40, 1024, 728), 0));
  EXPECT_FALSE(QFile::exists(s.host(kFixed)));
  EXPECT_FALSE(QFile::exists(s.host(kMenuSnapshot)));
}

// Presses one pixel past the save cell in either direction place the text there instead. The
// record takes the press point as left and top, and nothing is saved.
TEST(TextTool, PressesBesideTheSaveCellPlaceTheText) {
  for (auto [x, y] : {std::pair{17.0f, 0.0f}, {0.0f, 17.0f}}) {
    TextSession s;
    s.upToPlacing(100, 1, {"W"}, 0);
    s.press(x, y);
    EXPECT_EQ(s.studio->mode, Mode::TextPlace);
    EXPECT_EQ(std::pair(s.record().left, s.record().top), std::pair(x, y));
    EXPECT_FALSE(QFile::exists(s.host("BMP\\Z00002.BMP")));
  }
}

// Presses that miss every entry leave both mode and canvas unchanged at each of the three steps.
// The only dialog shown is the text question.
TEST(TextTool, PressesThatPickNothingLeaveTheStep) {
  TextSession s;
  const QImage menu = s.studio->canvas.image().copy();
  s.press(600, kMenuY);  // right of the last font
  s.press(10, 300);
  EXPECT_EQ(s.studio->mode, Mode::TextFont);
  EXPECT_EQ(s.studio->canvas.image(), menu);
  s.press(20, kMenuY);
  s.press(960, kMenuY);  // right of "32"
  EXPECT_EQ(s.studio->mode, Mode::TextSizeAndText);
  s.dialogs.answer("x");
  s.press(4, kMenuY);
  s.press(600, 300);  // not on the chooser
  s.press(300, 696);  // the caption, right of the colour numbers
  EXPECT_EQ(s.studio->mode, Mode::TextColour);
  EXPECT_EQ(s.dialogs.shown().size(), 1u);
}

TEST(TextTool, TheRecordKeepsTextsWholeAndMapsTwoFontNames) {
  struct {
    float fontX;
    const char* text;
    const char* stored;
  } cases[] = {
      {10, "ABC", "ＭＳ Ｐゴシック"},     {100, "春,夏,秋", "ＭＳ 明朝"},
      {200, " 前後に空白 ", "TT -仙草M"}, {300, "a,b", "DFまるもじ体W3"},
      {500, "謹賀新年", "ＤＨＰ行書体"},
  };
  for (const auto& c : cases) {
    TextSession s;
    s.upToPlacing(c.fontX, 3, {QString::fromUtf8(c.text)}, 12);
    s.press(123.5f, 456);
    // The record is the text line, the stored font name, then size, colour value, left and top
    // separated by spaces, each line ending in CRLF. Commas and surrounding spaces in the text
    // survive, and 123.5 keeps its fraction.
    EXPECT_EQ(s.read("TMP\\F_MOJI_VAL.TXT"),
              QByteArray(c.text) + "\r\n" + c.stored + "\r\n 3  255  123.5  456 \r\n");
    const TextSettings t = s.record();
    EXPECT_EQ(t.text, QString::fromUtf8(c.text));
    EXPECT_EQ(t.font, QString::fromUtf8(c.stored));
  }
}

TEST(TextTool, EveryFontOfTheMenuDrawsRealGlyphsFromItsInstalledFont) {
  // Requires every menu font to be installed, because the checks below compare resolved families.
  ASSERT_TRUE(missingFonts().isEmpty()) << missingFonts().join(", ").toStdString();
  const std::pair<const char*, const char*> fonts[] = {
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ 明朝", "IPAMincho"},
      {"TT -仙草M", "MotoyaLCedar"},
      {"DFまるもじ体W3", "MotoyaLMaru"},
      {"ＤＨＰ行書体", "KouzanBrushFontGyousyo"},
  };
  for (auto [name, family] : fonts) {
    PlacementScene s;
    Canvas& c = s.studio->canvas;
    c.fillBox(0, 0, 1023, 767, colourOfNumber(15));
    drawFreeText(s.studio->canvas, QStringLiteral("永和"), 100, 100, QString::fromUtf8(name), 4, 0);
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(name))).family(), QString::fromUtf8(family));
    EXPECT_TRUE(holds(c.image(), QRect(100, 100, 140, 70), 0)) << name;
    EXPECT_FALSE(holds(c.image(), QRect(0, 0, 100, 768), 0)) << "nothing left of the text";
    // Drawing free text must restore the canvas's own face, which is the first menu font.
    EXPECT_EQ(c.font().name, QStringLiteral("ＭＳ Ｐゴシック")) << "the face is set back";
  }
}

TEST(TextTool, WithoutABackgroundPictureThePanelStays) {
  PlacementScene s;
  ASSERT_TRUE(startUp(*s.studio));
  // An empty background record means no background is chosen.
  s.write("TMP\\VALK_10_GA.TXT", "");  // no background chosen: the default name, no file
  const QImage idle = s.studio->canvas.image().copy();
  s.dialogs.clear();
  startTextTool(*s.studio);
  EXPECT_EQ(s.dialogs.prompts(), QStringList{QStringLiteral("画像が選択されていません。")});
  // This message carries no title, unlike the notices elsewhere.
  EXPECT_FALSE(s.dialogs.shown()[0].title.has_value());
  EXPECT_EQ(s.studio->canvas.image(), idle);
  EXPECT_EQ(s.panel.left(Control::PlaceButton), 290);
  EXPECT_EQ(s.studio->mode, Mode::TextFont)
      << "the tool's first mode, whatever the first step found";
  // With no menu shown, a press picks nothing and draws nothing.
  dispatchPress(*s.studio, {20, kMenuY});
  EXPECT_EQ(s.studio->mode, Mode::TextFont);
  EXPECT_EQ(s.studio->canvas.image(), idle);
  EXPECT_FALSE(QFile::exists(s.host(kFixed)));
}

TEST(TextTool, AnUnreadableBackgroundIsToldByNameAndThePanelStays) {
  // Checks plain text and a four-byte file that starts like a BMP but is truncated.
  for (const QByteArray& bytes : {QByteArray("plain text"), QByteArray("BM\x10\x00", 4)}) {
    PlacementScene s;
    ASSERT_TRUE(startUp(*s.studio));
    s.write(PlacementScene::kBackgroundName, bytes);
    const QImage idle = s.studio->canvas.image().copy();
    s.dialogs.clear();
    startTextTool(*s.studio);
    ASSERT_EQ(s.dialogs.shown().size(), 1u);
    EXPECT_TRUE(s.dialogs.prompts()[0].contains(s.host(PlacementScene::kBackgroundName)));
    EXPECT_EQ(s.studio->canvas.image(), idle);
    EXPECT_EQ(s.panel.left(Control::TextButton), 290);
    EXPECT_FALSE(QFile::exists(s.host(kFixed)));
  }
}

// A background deleted after it was chosen is replaced by the dark-blue placeholder in the
// picture record, the user is told which picture is gone, and the tool starts on that.
TEST(TextTool, ADeletedBackgroundStartsOnThePlaceholder) {
  PlacementScene s;
  ASSERT_TRUE(startUp(*s.studio));
  QFile::remove(s.host(PlacementScene::kBackgroundName));
  s.dialogs.clear();
  startTextTool(*s.studio);
  ASSERT_EQ(s.dialogs.prompts().size(), 1);
  EXPECT_TRUE(s.dialogs.prompts()[0].contains(PlacementScene::kBackgroundName));
  EXPECT_EQ(s.studio->mode, Mode::TextFont);
  // The placeholder fills the canvas with colour number 1, and the record is rewritten to name it
  // with a CRLF ending.
  EXPECT_EQ(s.studio->canvas.pixel(500, 300), colourOfNumber(1));
  EXPECT_EQ(s.read("TMP\\VALK_10_GA.TXT"), QByteArray("BMP\\Z99999.BMP\r\n"));
}

}  // namespace
}  // namespace cc
