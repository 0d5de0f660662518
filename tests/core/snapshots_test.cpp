/*
 * Tests that save the canvas to a picture file and restore it, including the variants that delete
 * the file, the background snapshot kept at a fixed name, and stretching any picture over the
 * whole canvas. A scratch work folder supplies the studio and its canvas. The tests check the
 * written file's size, compare the canvas pixel for pixel before and after, and check the dialogs
 * that failures show. Colours are compared as ColourValue numbers: a blue palette entry reads back
 * as 16711680.
 */
#include "draw/snapshots.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "files/messages.h"
#include "platform/bmp_file.h"
#include "support/scratch_dir.h"

namespace cc {
namespace {

const QString kSnap = QStringLiteral("TMP\\SELA_DSP.BMP");

// Stripes three rows tall every seven rows, each in a colour that depends on y, so a shifted row
// or swapped channel would break the image comparison.
TEST(Snapshots, SaveDrawRestoreGivesTheCanvasBackAndFourAlsoDeletes) {
  test::Scratch s;
  Canvas& c = s.studio->canvas;
  for (int y = 0; y < 768; y += 7)
    c.fillBox(0, y, 1023, y + 2, colourFromParts(y % 256, 255 - y % 256, 7));
  const QImage before = c.image();

  saveSnapshot(*s.studio, kSnap);
  // 1024 × 768 pixels at three bytes each is 2359296, plus the 54-byte BMP header, gives 2359350.
  EXPECT_EQ(s.read(kSnap).size(), 2359350);
  // The canvas is spoiled before each restore so that equality can only come from the file being
  // read back.
  c.fillBox(100, 100, 900, 700, 255);
  restoreSnapshot(*s.studio, kSnap);
  EXPECT_EQ(c.image(), before);
  EXPECT_TRUE(QFile::exists(s.host(kSnap))) << "1 keeps the snapshot";

  c.fillBox(0, 0, 10, 10, 0);
  restoreAndDeleteSnapshot(*s.studio, kSnap);
  EXPECT_EQ(c.image(), before);
  EXPECT_FALSE(QFile::exists(s.host(kSnap))) << "4 removes it";
  EXPECT_TRUE(s.dialogs.shown().empty());
}

// Each loop rewrites the snapshot and then forces its modification time back to the same moment,
// so only the content tells one save from the next.
TEST(Snapshots, ASnapshotRewrittenWithTheSameSizeAndTimeIsReadAfresh) {
  test::Scratch s;
  Canvas& c = s.studio->canvas;
  // Rewrites within one tick of the file system clock look unchanged by size and time.
  const QDateTime tick = QDateTime::currentDateTime().addSecs(-60);
  // Each full-canvas fill gives a file of identical size, so only the content differs between
  // rounds.
  for (ColourValue colour : {255, 65280, 16711680, 0}) {
    c.fillBox(0, 0, 1023, 767, colour);
    saveBackgroundSnapshot(*s.studio);
    QFile file(s.host("TMP\\FIXEDTMP.BMP"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(tick, QFileDevice::FileModificationTime));
    file.close();
    // The canvas is wiped to the window colour so that the pixel check depends on the restore
    // alone.
    c.fillBox(0, 0, 1023, 767, kWindowColour);
    restoreBackgroundSnapshot(*s.studio);
    EXPECT_EQ(c.pixel(500, 400), colour);
  }
  EXPECT_TRUE(QFile::exists(s.host("TMP\\FIXEDTMP.BMP")));
  deleteBackgroundSnapshot(*s.studio);
  EXPECT_FALSE(QFile::exists(s.host("TMP\\FIXEDTMP.BMP")));
}

// Both restore functions are covered, once with the file absent and once with it present but empty
// or not a picture.
TEST(Snapshots, RestoringAMissingOrEmptySnapshotTellsSoAndLeavesTheCanvas) {
  struct Case {
    Outcome (*restore)(Studio&, const QString&);
    QByteArray content;  // null: no file
    QString prompt;
  } cases[] = {
      {restoreSnapshot, QByteArray(), "TMP\\SELA_DSP.BMP なし  BAIGAZO_N  (1)"},
      {restoreAndDeleteSnapshot, QByteArray(), "TMP\\SELA_DSP.BMP なし  BAIGAZO_N  (4)"},
      {restoreSnapshot, QByteArray(""), "TMP\\SELA_DSP.BMP なし  BAIGAZO_N  (1)"},
      {restoreSnapshot, QByteArray("not a picture"), "画像として読み込めません: TMP\\SELA_DSP.BMP"},
  };
  for (const Case& k : cases) {
    test::Scratch s;
    // A null array means no file is written at all, while an empty but non-null array writes a
    // zero-byte file; both are reported as missing.
    if (!k.content.isNull()) s.write(kSnap, k.content);
    // A small box makes the canvas differ from its initial state, so an unwanted clear would be
    // caught.
    s.studio->canvas.fillBox(1, 2, 3, 4, 255);
    const QImage before = s.studio->canvas.image();
    // The restore returns an Outcome and shows nothing itself; showNotice turns it into the single
    // dialog checked below.
    showNotice(s.dialogs, k.restore(*s.studio, kSnap));
    ASSERT_EQ(s.dialogs.shown().size(), 1u) << k.prompt.toStdString();
    const auto& shown = s.dialogs.shown()[0];
    EXPECT_EQ(shown.prompt, k.prompt);
    EXPECT_EQ(shown.title, kNoticeTitle);
    EXPECT_EQ(shown.icon, Icon::Exclamation);
    EXPECT_EQ(s.studio->canvas.image(), before) << k.prompt.toStdString();
  }
}

// A 4 × 3 one-entry blue indexed picture covers only columns 0 to 3 and rows 0 to 2. Pixel (3, 2)
// is its last corner and (4, 2) is just past it.
TEST(Snapshots, ASmallerPictureOfAnotherKindIsRestoredAtTheTopLeft) {
  test::Scratch s;
  QImage indexed(4, 3, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(0, 0, 255)});
  indexed.fill(0);
  ASSERT_TRUE(indexed.save(s.host(kSnap), "BMP"));
  s.studio->canvas.fillBox(0, 0, 1023, 767, 0);
  restoreSnapshot(*s.studio, kSnap);
  EXPECT_EQ(s.studio->canvas.pixel(3, 2), 16711680);
  EXPECT_NE(s.studio->canvas.pixel(4, 2), 16711680);
  EXPECT_NE(s.studio->canvas.pixel(500, 500), 0) << "nothing drawn before is left";
  EXPECT_TRUE(s.dialogs.shown().empty());
}

// The second delete finds no file and must still show no dialog.
TEST(Snapshots, DeletingNothingIsFine) {
  test::Scratch s;
  s.studio->canvas.fillBox(1, 2, 3, 4, 255);
  saveSnapshot(*s.studio, kSnap);
  deleteSnapshot(*s.studio, kSnap);
  deleteSnapshot(*s.studio, kSnap);
  EXPECT_FALSE(QFile::exists(s.host(kSnap)));
  EXPECT_TRUE(s.dialogs.shown().empty());
}

// A 640 × 480 picture stretched to 1024 × 768 scales x by 1.6, so picture column 320 lands on
// canvas x 320 × 1024 / 640 = 512. Canvas x 500 is still in the left half.
TEST(Snapshots, PaintFileStretchesAnyPictureOverTheWholeCanvas) {
  test::Scratch s;
  QImage picture(640, 480, QImage::Format_RGB32);
  picture.fill(toQRgb(255));
  for (int y = 0; y < 480; ++y)
    for (int x = 320; x < 640; ++x) picture.setPixel(x, y, toQRgb(16711680));
  ASSERT_TRUE(picture.save(s.host("BMP\\BACK.BMP"), "BMP"));
  paintPictureOverCanvas(*s.studio, "BMP\\BACK.BMP");
  const Canvas& c = s.studio->canvas;
  EXPECT_EQ(c.pixel(0, 0), 255);
  EXPECT_EQ(c.pixel(0, 767), 255);
  EXPECT_EQ(c.pixel(500, 400), 255);
  EXPECT_EQ(c.pixel(530, 0), 16711680) << "the right half starts at x 512";
  EXPECT_EQ(c.pixel(1023, 767), 16711680);
  EXPECT_TRUE(s.dialogs.shown().empty());
}

// The message names the full host path rather than the work folder's backslash name.
TEST(Snapshots, PaintFileOfAMissingPictureNamesItAndKeepsTheCanvas) {
  test::Scratch s;
  const QImage before = s.studio->canvas.image();
  showMessage(s.dialogs, paintPictureOverCanvas(*s.studio, "BMP\\GONE.BMP"));
  EXPECT_EQ(s.studio->canvas.image(), before);
  ASSERT_EQ(s.dialogs.shown().size(), 1u);
  EXPECT_TRUE(s.dialogs.shown()[0].prompt.contains(s.host("BMP\\GONE.BMP")));
}

}  // namespace
}  // namespace cc
