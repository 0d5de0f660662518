/*
 * Tests the picture information panel: the background and paste thumbnails with their frames and
 * captions, path shortening, and the file-name check dialog. Each test gets a fresh Scratch folder
 * whose record file, TMP\VALK_10_GA.TXT for the background or TMP\VALK_80_GA.TXT for the paste,
 * names the picture. Helpers write one-colour BMPs with a chosen header size, and draw the
 * expected caption on a second Studio's untouched canvas so rows of pixels can be compared
 * exactly.
 */
#include "draw/picture_info.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "draw/menu_grid.h"
#include "platform/bmp_file.h"
#include "shell/picture_selection.h"
#include "support/scratch_dir.h"
#include "tools/picture_paths.h"

namespace cc {
namespace {

using test::Scratch;

// The one fill colour of every written picture, so a thumbnail pixel equal to it shows the picture
// itself was drawn there.
constexpr ColourValue kGreen = 32768;

// A BMP of the size in its header (a negative height: a top-down picture), one colour.
void writePicture(Scratch& s, const QString& name, int width, int height) {
  // The image always has |height| rows; only the header gets the sign.
  QImage image(width, std::abs(height), QImage::Format_RGB32);
  image.fill(toQRgb(kGreen));
  QByteArray bytes = encodeBmp24(image);
  // Bytes 22 to 25 of a BMP are the little-endian height after the 14-byte file header, the header
  // size and the width. For -480 they become 20 FE FF FF, which marks a top-down picture without
  // changing the stored rows.
  for (int i = 0; i < 4; ++i)
    bytes[22 + i] = static_cast<char>((quint32(height) >> (8 * i)) & 0xFF);
  s.write(name, bytes);
}

// The caption as printCaptionLines draws it on an untouched canvas, compared inside the area
// from (x, y) to the bottom-right corner.
void expectCaption(Scratch& s, const QString& caption, float x, float y,
                   QPoint bottomRight = {Canvas::kWidth - 1, Canvas::kHeight - 1}) {
  // Shares dialogs, panel and folder with the scratch studio, but its canvas is untouched, so only
  // the caption lands on it.
  Studio reference(s.dialogs, s.panel, s.studio->dir);
  printCaptionLines(reference.canvas, caption, x, y);
  // Only this area is compared, so the thumbnail above the caption cannot affect the result.
  const QRect rows(QPoint(int(x), int(y)), bottomRight);
  EXPECT_EQ(s.studio->canvas.image().copy(rows), reference.canvas.image().copy(rows))
      << caption.toStdString();
}

// The caption as printCaptionLines draws it, but for a size line too wide for the space left of
// `right`: that is drawn in the largest type, in half points from 10 down, that fits.
void expectFittedCaption(Scratch& s, const QString& title, const QString& name,
                         const QString& sizeLine, float x, float y, float right) {
  Studio reference(s.dialogs, s.panel, s.studio->dir);
  Canvas& c = reference.canvas;
  printCaptionLines(c, title + "%" + name, x, y);
  double size = 10;
  // Tries 10, 9.5, … down to 6.5 and stops at the first that fits. If none fits, the loop leaves
  // size at 6, which is used without being measured.
  for (; size > 6; size -= 0.5) {
    c.font().size = size;
    if (c.textSize(sizeLine).width() <= right - x) break;
  }
  // The size line is the third caption line, 30 pixels below the first; the comparison covers 45
  // rows from y.
  printSizedText(c, sizeLine, x, y + 30, size, colourOfNumber(1));
  const QRect rows(QPoint(int(x), int(y)), QPoint(Canvas::kWidth - 1, int(y) + 45));
  EXPECT_EQ(s.studio->canvas.image().copy(rows), c.image().copy(rows)) << sizeLine.toStdString();
}

TEST(PictureInfo, BackgroundThumbnailFrameAndCaption) {
  struct {
    const char* what;
    int width, height;  // 0: no picture file
    const char* sizeLine;
  } cases[] = {
      {"canvas size", 1024, 768, "元サイズ=1024X768  ( 横/縦=1.333333) 標準:1.3333333"},
      {"square", 800, 800, "元サイズ=800X800  ( 横/縦=1) 標準:1.3333333"},
      {"top-down", 640, -480, "元サイズ=640X480  ( 横/縦=1.333333) 標準:1.3333333"},
      {"no file", 0, 0, "元サイズ=0X0"},
  };
  for (const auto& k : cases) {
    Scratch s;
    s.write("TMP\\VALK_10_GA.TXT", "BMP\\BG.BMP\r\n");
    if (k.width) writePicture(s, "BMP\\BG.BMP", k.width, k.height);
    // A stale fill over the whole box, so each checked pixel proves the panel redrew it.
    s.studio->canvas.fillBox(700, 80, 999, 304, 255);  // an earlier thumbnail
    showPictureInfo(*s.studio, PictureRole::Background);
    const Canvas& c = s.studio->canvas;
    // A picture that vanished is replaced by the dark-blue placeholder first.
    const QString name = k.width ? "BMP\\BG.BMP" : "BMP\\Z99999.BMP";
    const ColourValue inside = k.width ? kGreen : 8388608;
    // Top-left inside, bottom-right corner and middle: the thumbnail fills 700..999 by 80..304,
    // 300 x 225, whatever the picture's shape.
    for (auto [x, y] : {std::pair{701, 81}, {999, 304}, {850, 190}})
      EXPECT_EQ(c.pixel(x, y), inside) << k.what << " " << x << "," << y;
    // The frame reaches 8 pixels beyond the thumbnail on each side, with black outer corners and
    // sides in colours 15 and 8.
    EXPECT_EQ(c.pixel(692, 72), 0) << k.what;
    EXPECT_EQ(c.pixel(1008, 313), 0) << k.what;
    EXPECT_EQ(c.pixel(694, 190), colourOfNumber(15)) << k.what;
    EXPECT_EQ(c.pixel(1006, 190), colourOfNumber(8)) << k.what;
    // With no file, the size line shows 1024X768, the placeholder's size, not 0X0.
    const QString size = QString::fromUtf8(k.width ? k.sizeLine
                                                   : "元サイズ=1024X768  ( 横/縦=1.333333) "
                                                     "標準:1.3333333");
    // The size line, wider than the 324 pixels right of the thumbnail, is drawn smaller.
    expectFittedCaption(s, QStringLiteral("背景画像(1024X768の大きさに調整して表示)"), name, size,
                        700, 320, Canvas::kWidth);
  }
}

TEST(PictureInfo, BackgroundWithoutASizeShowsZeroByZeroAndAnEmptyFrame) {
  struct {
    const char* what;
    QByteArray record, content;  // content null: no picture file
  } cases[] = {
      {"default name, no file", QByteArray(), QByteArray()},
      {"not a BMP", "BMP\\BAD.BMP\r\n", "hello"},
      // No nonsense size from a width below 1 (a photo under a BMP name gives its own size).
      {"negative width", "BMP\\BAD.BMP\r\n",
       QByteArray("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\xf6\xff\xff\xff\x0a\0\0\0", 26)},
  };
  for (const auto& k : cases) {
    Scratch s;
    // Without a record the default name BMP\Z00000.BMP is shown, and unlike the vanished-file case
    // no placeholder is made.
    if (!k.record.isNull()) s.write("TMP\\VALK_10_GA.TXT", k.record);
    if (!k.content.isNull()) s.write("BMP\\BAD.BMP", k.content);
    s.studio->canvas.fillBox(700, 80, 999, 304, 255);
    showPictureInfo(*s.studio, PictureRole::Background);
    EXPECT_EQ(s.studio->canvas.pixel(850, 190), kWindowColour) << k.what;
    EXPECT_EQ(s.studio->canvas.pixel(692, 72), 0) << k.what;
    const QString name = k.record.isNull() ? "BMP\\Z00000.BMP" : "BMP\\BAD.BMP";
    expectCaption(s, "背景画像(1024X768の大きさに調整して表示)%" + name + "%元サイズ=0X0", 700,
                  320);
    // None of these cases may raise a dialog.
    EXPECT_TRUE(s.dialogs.shown().empty()) << k.what;
  }
}

// The thumbnail keeps the picture's shape inside 244 wide by 325 tall. For 100 x 400 the height
// limit gives a factor of 325/400 = 0.8125 and a width of 81; for 1024 x 768 the width gives
// 244/1024 = 0.2382812 and a height of 183.
TEST(PictureInfo, PasteThumbnailKeepsTheShapeAndFitsTheBox) {
  struct {
    const char* what;
    int width, height;
    int tw, th;  // thumbnail size
    const char* sizeLine;
  } cases[] = {
      {"canvas size", 1024, 768, 244, 183, "元サイズ=1024X768   (倍率=0.2382812)"},
      {"small, enlarged", 100, 100, 244, 244, "元サイズ=100X100   (倍率=2.44)"},
      {"tall", 100, 400, 81, 325, "元サイズ=100X400   (倍率=0.8125)"},
      {"top-down", 640, -480, 244, 183, "元サイズ=640X480   (倍率=0.38125)"},
      {"no size", 0, 0, 244, 183, "元サイズ=0X0"},  // an empty frame of the canvas shape
  };
  for (const auto& k : cases) {
    Scratch s;
    s.write("TMP\\VALK_80_GA.TXT", "BMP_01\\P.BMP\r\n");
    QDir(s.dir.path()).mkpath("BMP_01");
    if (k.width)
      writePicture(s, "BMP_01\\P.BMP", k.width, k.height);
    else
      s.write("BMP_01\\P.BMP", "BM");                   // too short for a size
    s.studio->canvas.fillBox(430, 380, 690, 721, 255);  // an earlier, larger thumbnail
    showPictureInfo(*s.studio, PictureRole::Paste);
    const Canvas& c = s.studio->canvas;
    const ColourValue inside = k.width ? kGreen : kWindowColour;
    // The thumbnail's top-left corner is at (438, 388).
    EXPECT_EQ(c.pixel(439, 389), inside) << k.what;
    EXPECT_EQ(c.pixel(438 + k.tw - 1, 388 + k.th - 1), inside) << k.what;
    EXPECT_EQ(c.pixel(430, 380), 0) << k.what;
    EXPECT_EQ(c.pixel(430 + k.tw + 16, 380 + k.th + 16), 0) << k.what;
    // A corner of the stale larger fill that any thumbnail leaves uncovered, so it must have been
    // cleared.
    EXPECT_EQ(c.pixel(689, 720), kWindowColour) << k.what << ": area cleared";
    // The caption starts 26 pixels below the thumbnail's height, so it moves with the shape.
    expectCaption(
        s, "貼り付け画像(大きさは相似形で変換可能)%BMP_01\\P.BMP%" + QString::fromUtf8(k.sizeLine),
        438, 380 + k.th + 26);
  }
}

TEST(PictureInfo, ALongPathLosesTheMiddleOfItsFoldersAndKeepsTheFileName) {
  Scratch s;
  Canvas& c = s.studio->canvas;
  const QString far = QStringLiteral(
      "/home/hanako/写真/旅行/2025年/夏休み/北海道/とても長い名前の"
      "フォルダ/IMG_0001.BMP");
  struct {
    QString path;
    int width;
    QString expectedStart;  // "" for a path shown whole
  } cases[] = {
      {"BMP\\A.BMP", 324, ""},
      {far, 324, "/home/"},
      {far, 252, "/home/"},
      {QString(far).replace('/', '\\'), 324, "\\home\\"},
      {"/a/" + QString(40, u'長') + ".BMP", 324, "…"},  // the file name alone is too wide
  };
  for (const auto& k : cases) {
    const QString shown = shownPicturePath(c, k.path, k.width);
    // Takes the text after the last separator of either kind, so both slash styles keep their file
    // name.
    const QString file =
        k.path.mid(std::max(k.path.lastIndexOf('/'), k.path.lastIndexOf('\\')) + 1);
    if (k.expectedStart.isEmpty()) {
      EXPECT_EQ(shown, k.path);
      continue;
    }
    EXPECT_TRUE(shown.startsWith(k.expectedStart) && shown.contains(QStringLiteral("…")) &&
                shown.endsWith(file))
        << shown.toStdString();
    // When even the file name alone is too wide, the shown text cannot fit, so the width is not
    // checked.
    if (k.expectedStart != QStringLiteral("…")) {
      // Measured at size 10, the size the panel draws the path in.
      c.font().size = 10;
      EXPECT_LE(c.textSize(shown).width(), k.width) << shown.toStdString();
    }
  }

  // On the panel: the background's path line is that shortened path, drawn as printSizedText
  // draws it.
  const QString folder = s.dir.path() + "/" + QString(3, u'長') + "写真/旅行/2025年/夏休み/北海道";
  QDir().mkpath(folder);
  writePicture(s, folder + "/IMG_0001.BMP", 64, 48);
  s.write("TMP\\VALK_10_GA.TXT", (folder + "/IMG_0001.BMP\r\n").toUtf8());
  showPictureInfo(*s.studio, PictureRole::Background);
  Studio reference(s.dialogs, s.panel, s.studio->dir);
  printSizedText(reference.canvas,
                 shownPicturePath(reference.canvas, folder + "/IMG_0001.BMP", 324), 700, 335, 10,
                 colourOfNumber(1));
  // The path line's row: 324 pixels wide and 15 tall, at 700, 335.
  const QRect row(700, 335, 324, 15);
  EXPECT_EQ(c.image().copy(row), reference.canvas.image().copy(row));
}

TEST(FileNameCheck, ShowsBothNamesAndTheDeletedBackgroundsPlaceholder) {
  Scratch s;
  s.write("TMP\\VALK_10_GA.TXT", "BMP\\BG.BMP\r\n");
  writePicture(s, "BMP\\BG.BMP", 64, 48);
  s.write("TMP\\VALK_80_GA.TXT", "BMP\\P.BMP\r\n");
  writePicture(s, "BMP\\P.BMP", 64, 48);
  showPicturePaths(*s.studio);
  // Exactly one dialog, with neither icon nor title.
  ASSERT_EQ(s.dialogs.shown().size(), 1u);
  EXPECT_EQ(s.dialogs.shown()[0].prompt,
            QStringLiteral("背景画像=BMP\\BG.BMP\n\n貼り付け画像=BMP\\P.BMP"));
  EXPECT_EQ(s.dialogs.shown()[0].icon, Icon::None);
  EXPECT_FALSE(s.dialogs.shown()[0].title.has_value());

  QFile::remove(s.host("BMP\\BG.BMP"));
  const QImage before = s.studio->canvas.image().copy();
  showPicturePaths(*s.studio);
  // The second call adds two dialogs: first the not-found message, then both names with the
  // placeholder's.
  ASSERT_EQ(s.dialogs.shown().size(), 3u);
  EXPECT_TRUE(s.dialogs.shown()[1].prompt.contains("BMP\\BG.BMP が見つかりません"))
      << "the vanished picture is named once";
  EXPECT_EQ(s.dialogs.shown()[2].prompt,
            QStringLiteral("背景画像=BMP\\Z99999.BMP\n\n貼り付け画像=BMP\\P.BMP"));
  EXPECT_TRUE(QFile::exists(s.host("BMP\\Z99999.BMP")));
  // Replacing the vanished picture only creates a file; nothing is drawn.
  EXPECT_EQ(s.studio->canvas.image(), before) << "the screen is left as it was";
}

}  // namespace
}  // namespace cc
