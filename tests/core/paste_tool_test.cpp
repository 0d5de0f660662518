/*
 * Tests the paste tool: a BMP picture placed on the canvas inside a bevelled frame, as set by the
 * paste record (picture, left, top, frame width, display form, magnification). rebuildPaste draws
 * from the record, while showPastedPicture draws from explicit values whose sizes are codes.
 * startPasteTool and dispatchPress lead through PasteMenu, PasteFrame, PastePlace and saving, with
 * each step's choices laid out on row 43. A picture in four coloured quadrants lets corner pixels
 * show where the picture stands and which way it faces.
 */
#include "tools/paste_tool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "draw/selection_menu.h"
#include "files/paste_record.h"
#include "platform/bmp_file.h"
#include "shell/dispatch.h"
#include "shell/start_up.h"
#include "shell/tool_start.h"
#include "support/placement_scene.h"

namespace cc {
namespace {

using test::PlacementScene;
constexpr ColourValue kBack = PlacementScene::kBackground;
constexpr ColourValue kRed = 255, kGreen = 65280, kBlue = 16711680, kYellow = 65535;
const QString kPaste = QStringLiteral("BMP\\PASTE.BMP");

// w x h in four quadrants: red top-left, green top-right, blue bottom-left, yellow
// bottom-right.
QImage quadrants(int w, int h) {
  // With an odd size the extra column and row go to the right and bottom quadrants, since x < w /
  // 2 picks the left.
  QImage pic(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pic.setPixel(x, y,
                   toQRgb(y < h / 2 ? (x < w / 2 ? kRed : kGreen) : (x < w / 2 ? kBlue : kYellow)));
  return pic;
}

// The box around every pixel that is not the background.
QRect drawnArea(const Canvas& c) {
  // The union stays empty when every pixel is the background.
  QRect r;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x)
      if (c.pixel(x, y) != kBack) r |= QRect(x, y, 1, 1);
  return r;
}

struct PasteScene : PlacementScene {
  // The canvas starts as background, so drawnArea sees only what the tool draws.
  explicit PasteScene(const QImage& picture = quadrants(200, 100)) {
    writeBmp24(picture, host(kPaste));
    studio->canvas.fillBox(0, 0, 1023, 767, kBack);
  }
  void setRecord(float x, float y, std::int16_t frameWidth, std::int16_t form, std::int16_t mag) {
    // The field order here is picture, left, top, frame width, form, magnification.
    PasteSettings p{kPaste, x, y, frameWidth, form, mag};
    writePasteSettings(*studio, p);
  }
  PasteSettings record() { return readPasteSettings(*studio); }
  ColourValue at(int x, int y) const { return studio->canvas.pixel(x, y); }
};

TEST(PasteTool, AMagnifiedPictureAndItsFrameStandWhereTheRecordSays) {
  PasteScene s;
  s.setRecord(50, 40, 16, 0, 250);
  rebuildPaste(*s.studio);
  // 200 x 100 at 250% is 500 x 250; a 16-pixel frame on each side makes 532 x 282, so the box runs
  // from 50,40 to 581,321.
  EXPECT_EQ(drawnArea(s.studio->canvas), QRect(QPoint(50, 40), QPoint(581, 321)));
  // 66,56 and 565,305 are the inner outline, 16 pixels in from the outer one.
  for (auto [x, y] : {std::pair{50, 40}, {581, 321}, {66, 56}, {565, 305}, {581, 40}})
    EXPECT_EQ(s.at(x, y), 0) << "black outlines, outer and inner, at " << x << "," << y;
  EXPECT_EQ(s.at(60, 45), colourOfNumber(15)) << "lit top ring";
  EXPECT_EQ(s.at(579, 300), colourOfNumber(8)) << "shaded right ring";
  EXPECT_EQ(s.at(67, 57), kRed) << "the picture's first pixels inside the inner outline";
  EXPECT_EQ(s.at(564, 57), kGreen);
  EXPECT_EQ(s.at(67, 304), kBlue);
  EXPECT_EQ(s.at(564, 304), kYellow);
}

TEST(PasteTool, EveryDisplayFormCoversTheSameRectangle) {
  const ColourValue corners[4][4] = {
      {kRed, kGreen, kBlue, kYellow},  // normal: top-left, top-right, bottom-left, bottom-right
      {kGreen, kRed, kYellow, kBlue},  // left and right exchanged
      {kBlue, kYellow, kRed, kGreen},  // upside down
      {kYellow, kBlue, kGreen, kRed},  // half a turn
  };
  for (std::int16_t form = 0; form < 4; ++form) {
    PasteScene s;
    // These values are left, top, width and height codes, form and frame width; a code above 10000
    // is a factor, so 10001.5 draws the picture at 1.5 times, 300 x 150, and left 100.4 starts at
    // column 100.
    showPastedPicture(*s.studio, kPaste, {100.4f, 200, 10001.5f, 10001.5f, form, 0});
    EXPECT_EQ(drawnArea(s.studio->canvas), QRect(100, 200, 300, 150)) << form;
    EXPECT_EQ(s.at(100, 200), corners[form][0]) << form;
    EXPECT_EQ(s.at(399, 200), corners[form][1]) << form;
    EXPECT_EQ(s.at(100, 349), corners[form][2]) << form;
    EXPECT_EQ(s.at(399, 349), corners[form][3]) << form;
  }
}

TEST(PasteTool, TenPercentIsASinglePrecisionFactorOfAbout0Point0996) {
  PasteScene s(quadrants(2000, 100));
  s.setRecord(10, 10, 0, 0, 10);
  rebuildPaste(*s.studio);
  // The 10% factor gives 199 columns for 2000, not 200.
  EXPECT_EQ(drawnArea(s.studio->canvas).width(), 199) << "2000 x 0.0996, not 200";

  // Size codes of 10000 and less are pixels; both 0 is the picture's own size.
  PasteScene t;
  // A width code of 30 is 30 pixels; a height code of 10000.5 halves 100 to 50.
  showPastedPicture(*t.studio, kPaste, {0, 0, 30, 10000.5f, 0, 0});
  EXPECT_EQ(drawnArea(t.studio->canvas), QRect(0, 0, 30, 50));
  PasteScene u;
  showPastedPicture(*u.studio, kPaste, {5, 5, 0, 0, 0, 0});
  EXPECT_EQ(drawnArea(u.studio->canvas), QRect(5, 5, 200, 100));
}

TEST(PasteTool, FirstUseWithoutARecordPastesTheDefaultPicture) {
  PlacementScene s;
  QDir().mkpath(s.host("BMP_01"));
  QFile::copy(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/BMP_01/A.BMP"), s.host("BMP_01\\A.BMP"));
  ASSERT_TRUE(startUp(*s.studio));
  // With the record gone, starting the tool writes its default record.
  QFile::remove(s.host("TMP\\VALK_80.TXT"));
  startPasteTool(*s.studio);
  EXPECT_EQ(s.studio->mode, Mode::PasteMenu);
  EXPECT_EQ(s.read("TMP\\VALK_80.TXT"), QByteArray("BMP_01\\A.BMP\r\n 100  100  16  0  100 \r\n"));
  EXPECT_EQ(s.studio->canvas.pixel(100, 100), 0) << "the frame's outer corner";
  // The far corner of the default frame: 2 * 16 of frame plus 320 x 240 of picture from 100,100.
  EXPECT_EQ(s.studio->canvas.pixel(100 + 2 * 16 + 320 - 1, 100 + 2 * 16 + 240 - 1), 0);
  EXPECT_EQ(s.studio->canvas.pixel(1020, 680), colourOfNumber(4)) << "the step menu";
}

struct PasteSession : PasteScene {
  PasteSession() {
    EXPECT_TRUE(startUp(*studio));
    setRecord(300, 200, 8, 0, 100);
    // Dialogs from start-up are dropped so that each test counts only its own.
    dialogs.clear();
    startPasteTool(*studio);
  }
  void press(float x, float y) { dispatchPress(*studio, {x, y}); }
};

TEST(PasteTool, TheStepsChangeTheRecordAndReturnToTheStepMenu) {
  PasteSession s;
  // Entries at 16 pixels a character with two blank characters after each: 位置 [0, 64),
  // 枠幅 [64, 128), 形態 [128, 192), 倍率 [192, 256), [保存] [256, 352).
  s.press(400, 680);  // beyond "[保存]": nothing
  EXPECT_EQ(s.studio->mode, Mode::PasteMenu);
  s.press(100, 680);
  EXPECT_EQ(s.studio->mode, Mode::PasteFrame);
  // x 30 lies in the second width choice, which is 8.
  s.press(30, 680);  // "8", the second width
  EXPECT_EQ(s.studio->mode, Mode::PasteMenu);
  s.press(150, 680);
  // x 70 picks form 1, left and right exchanged.
  s.press(70, 680);  // "左右逆"
  s.press(200, 680);
  s.press(140, 680);  // "50": 10, 20, 30 and 40 take 32 pixels each
  EXPECT_EQ(s.studio->mode, Mode::PasteMenu);
  const PasteSettings p = s.record();
  EXPECT_EQ(std::tuple(p.frameWidth, p.form, p.magnification),
            std::tuple(std::int16_t(8), std::int16_t(1), std::int16_t(50)));
  // The new frame is 8 wide, so its inner outline lies 8 in from 300,200.
  EXPECT_EQ(s.at(300 + 8, 200 + 8), 0) << "inner outline of the new frame";
  // Mirrored, the picture's top-left pixel comes from the green quadrant.
  EXPECT_EQ(s.at(300 + 8 + 2, 200 + 8 + 2), kGreen) << "mirrored: green on the left";
}

TEST(PasteTool, PlacingMovesTheFrameAndTheEndCellLeavesIt) {
  // While placing, a press sets the left and top unless it lies in the end cell at the top left:
  // 16,16 ends placing, while 17,0 and 0,17 still place.
  for (auto [x, y, placed] : {std::tuple{17.0f, 0.0f, true},
                              {0.0f, 17.0f, true},
                              {16.0f, 16.0f, false},
                              {600.0f, 500.0f, true}}) {
    PasteSession s;
    s.press(10, 680);  // 位置
    ASSERT_EQ(s.studio->mode, Mode::PastePlace);
    EXPECT_EQ(s.at(0, 0), colourOfNumber(14)) << "the end cell";
    // While placing, row 43 holds no choices.
    EXPECT_EQ(s.at(1020, 672), colourOfNumber(4)) << "a blank row 43";
    s.press(x, y);
    EXPECT_EQ(s.studio->mode, placed ? Mode::PastePlace : Mode::PasteMenu) << x << "," << y;
    const PasteSettings p = s.record();
    EXPECT_EQ(std::pair(p.left, p.top), placed ? std::pair(x, y) : std::pair(300.0f, 200.0f));
    // The frame is 8 wide, so 10 in from the placed corner shows the red quadrant.
    if (placed) EXPECT_EQ(s.at(int(x) + 10, int(y) + 10), kRed) << x << "," << y;
  }
}

TEST(PasteTool, SavingLeavesOnlyTheCompositionAndTheIdleScreenFollows) {
  PasteSession s;
  s.press(10, 680);
  // Places the frame's corner at 40,60, so the picture stands at 48,68 inside the 8-pixel frame.
  s.press(40, 60);
  s.press(8, 8);      // the end cell: back to the step menu
  s.press(300, 680);  // [保存]
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  // The idle panel returns with the paste button at its place.
  EXPECT_EQ(s.panel.left(Control::PasteButton), 290);
  const QImage saved = decodeBmp24Fast(s.read("BMP\\Z00002.BMP"));
  ASSERT_FALSE(saved.isNull());
  test::Scratch expected;
  expected.studio->canvas.fillBox(0, 0, 1023, 767, kBack);
  writeBmp24(quadrants(200, 100), expected.host(kPaste));
  showPastedPicture(*expected.studio, kPaste, {48, 68, 10001, 10001, 0, 8});
  // The saved picture matches a canvas holding only the pasted picture: no frame, no menu rows and
  // no end cell.
  EXPECT_EQ(saved, expected.studio->canvas.image()) << "no menu strips and no end cell";
  EXPECT_EQ(s.dialogs.prompts(),
            QStringList{QStringLiteral("BMP\\Z00002.BMPの　名前で保存されました。\n\n")});
}

TEST(PasteTool, APictureThatCannotBeReadIsToldAndItsFrameStillStands) {
  struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"not a picture", "plain text, long enough to have bytes where a header would be"},
      {"cut short", encodeBmp24(quadrants(200, 100)).left(3000)},
  };
  for (const auto& k : cases) {
    PasteScene s;
    s.write(kPaste, k.bytes);
    s.setRecord(50, 40, 16, 0, 250);
    // This rebuild also draws the step menu, which must appear even though the picture fails.
    rebuildPasteWithMenu(*s.studio);
    ASSERT_EQ(s.dialogs.shown().size(), 1u) << k.what;
    // The single dialog names the picture's host path.
    EXPECT_TRUE(s.dialogs.prompts()[0].contains(s.host(kPaste))) << k.what;
    EXPECT_EQ(s.at(50, 40), 0) << k.what << ": the frame's corner";
    EXPECT_EQ(s.at(1020, 680), colourOfNumber(4)) << k.what << ": the step menu";
  }
  PasteScene gone;
  gone.setRecord(50, 40, 16, 0, 250);
  QFile::remove(gone.host(kPaste));
  rebuildPaste(*gone.studio);
  EXPECT_EQ(gone.dialogs.shown().size(), 1u);
  // With the picture gone, a 16-pixel frame stands around an empty middle, 32 x 32 at 50,40.
  EXPECT_EQ(drawnArea(gone.studio->canvas), QRect(50, 40, 32, 32)) << "a frame around nothing";
}

}  // namespace
}  // namespace cc
